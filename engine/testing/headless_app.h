#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine {
class NullAudioDevice;
}

namespace engine::testing {

struct HeadlessOptions {
  uint32_t seed = 12345;
  int width = 1920;
  int height = 1080;
  // The catalogue to open; empty: $ZENTALY_BUILD_DIR/catalogue when it exists.
  std::string catalogueDir;
  bool openCatalogue = true;
  // Any request for an asset the catalogue lacks is recorded (end-to-end tests fail on it).
  bool strictAssets = true;
  // Reuse a data folder (a restart of the app); empty: a fresh temporary one.
  std::filesystem::path dataDir;
};

// The app without a window: a manual clock (1/60 s a frame unless told otherwise), the
// engine's random generator seeded, a temporary data folder, a recording audio device,
// an offscreen renderer, and pointer gestures as a child would make them.
class HeadlessApp {
 public:
  explicit HeadlessApp(HeadlessOptions options = {});
  ~HeadlessApp();
  HeadlessApp(const HeadlessApp&) = delete;
  HeadlessApp& operator=(const HeadlessApp&) = delete;

  Engine& engine() { return *engine_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  // Keeps the data folder when the app ends, for a second app that restarts on it.
  void KeepDataDir() { keepData_ = true; }

  // --- clock ---
  static constexpr float kFrame = 1.0f / 60.0f;
  void Step(int frames = 1, float dt = kFrame);
  void StepSeconds(float seconds);
  // Steps until `done` holds; false when it still does not after `maxSeconds`.
  bool RunUntil(const std::function<bool()>& done, float maxSeconds = 30.0f);

  // --- finding things (active objects of the loaded scenes) ---
  // By name, or by a path from a top-level object ("Canvas/Panel/Button").
  Object* Find(std::string_view nameOrPath) const;
  Object* FindAny(std::string_view nameOrPath) const;  // inactive ones too
  std::vector<Object*> FindAll(std::string_view name) const;
  template <class T>
  T* FindComponent(bool includeInactive = false) const {
    return engine_->FindComponent<T>(includeInactive);
  }
  std::string activeSceneName() const { return engine_->activeScene().name(); }

  // --- where things are on screen (pixels, origin bottom left) ---
  // The centre of a UI element (its rect) or of a world object (its collider, renderer or
  // position) as the pointer would reach it.
  Vec2 ScreenPointOf(const Object& obj) const;
  Vec2 WorldToScreen(Vec3 world) const;

  // --- gestures: each one steps the clock while it happens ---
  void Press(Vec2 screen);
  void MoveTo(Vec2 screen);
  void Release(Vec2 screen);
  void Tap(Vec2 screen);
  void Tap(const Object& obj) { Tap(ScreenPointOf(obj)); }
  void TapWorld(Vec3 world) { Tap(WorldToScreen(world)); }
  void PressHoldRelease(Vec2 screen, float seconds);
  // Press at the first point, move along the path in `seconds`, release at the last.
  void Drag(const std::vector<Vec2>& path, float seconds = 0.5f);
  void DragWorld(Vec3 from, Vec3 to, float seconds = 0.5f);
  void Drag(const Object& obj, Vec3 toWorld, float seconds = 0.5f);
  void PressBack();

  // --- what a child would hear and see ---
  NullAudioDevice& audio();
  bool Screenshot(const std::string& path);
  // Requests for assets the catalogue lacks (strict mode).
  std::vector<std::string> missingAssets() const;

 private:
  HeadlessOptions options_;
  std::filesystem::path dataDir_;
  bool keepData_ = false;
  std::unique_ptr<Engine> engine_;
  NullAudioDevice* audio_ = nullptr;
};

// A folder for test files, removed at the end of the test that made it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// $ZENTALY_BUILD_DIR/catalogue, where the build generates the app's assets.
std::filesystem::path BuiltCatalogueDir();

}  // namespace engine::testing
