#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "core/audio/main_app_database.h"
#include "engine/assets/async_operation.h"
#include "engine/core/engine.h"
#include "engine/core/renderable.h"

namespace engine {
class Text;
class Button;
class AudioClip;
}  // namespace engine

namespace Zentaly::MainApp::SplashScreen {

// The first scene's controller: app-wide settings, the logo animation while the built-in
// clip set loads, and the switch to the main screen once both are done.
class SplashScreenHandler : public engine::Component, public engine::AnimationEventHandler {
 public:
  static SplashScreenHandler* Instance() { return instance_.Get(); }
  static constexpr const char* PlaySplashScreenAnim = "Velomi_logo_animation";
  // The catalogue record that names every clip of the set.
  static constexpr const char* MainAppDatabaseAddress = "Data/MainAppDatabase";

  // Template fields.
  engine::Handle<engine::Object> loadingPanel;
  engine::Handle<engine::Object> doNotDestroyObject;
  engine::Handle<engine::Text> loadingText;
  // Shown when the clip set could not be loaded: a message and a button that tries again.
  // A single clip that fails does not count: it is logged and stays silent.
  engine::Handle<engine::Object> retryPanel;
  engine::Handle<engine::Button> retryButton;
  engine::Handle<engine::Text> retryMessage;

  static void InitializeApp();
  void PlaySplashScreen();
  // Completion of the clip-set load; `error` is empty on success.
  void OnAsyncComplete(const std::string& error);
  // What the retry panel says when the files the splash needs cannot be read.
  static constexpr const char* DamagedFilesMessage =
      "The app's files are damaged: the list of its pictures and sounds cannot be read.";
  static constexpr const char* DamagedClipListMessage = "The list of the app's sounds is damaged.";
  void OnAnimComplete();
  void PlaySplashScreenSound();
  void LoadingUiEnabled(bool status);
  void OpenApp();
  void RetryLoad();
  void OnAnimationEvent(std::string_view name) override;

  // The load's fraction complete, 0 to 1.
  float loadProgress() const;
  bool loadFailed() const { return _loadComplete && !loadError_.empty(); }
  bool appOpened() const { return appOpened_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartLoad();
  void OnDatabaseRecord(engine::AsyncOperation<nlohmann::json> op);
  void OnClipLoaded(const std::string& key, engine::AsyncOperation<std::shared_ptr<engine::AudioClip>> op);
  // Every clip has answered: the set goes to the audio service, missing clips silent.
  void FinishLoad();
  // The clip set cannot be loaded at all: `message` for the child's grown-up, `error` logged.
  void Fail(const std::string& message, const std::string& error);
  void ReleaseLoads();

  static inline engine::Handle<SplashScreenHandler> instance_;
  // The running load: the record, then one load per clip it names.
  engine::AsyncOperation<nlohmann::json> _loadMainAppDatabase;
  std::map<std::string, engine::AsyncOperation<std::shared_ptr<engine::AudioClip>>> clipLoads_;
  MainAppDatabase loaded_;
  int clipsPending_ = 0;
  int clipsTotal_ = 0;
  std::string loadError_;
  bool _loadingStarted = false;
  bool _loadComplete = false;
  bool _animComplete = false;
  bool appOpened_ = false;
};

}  // namespace Zentaly::MainApp::SplashScreen
