#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/location.h"
#include "engine/core/engine.h"

namespace engine {
class AudioClip;
}

namespace Zentaly::AddressableAssets {

// Turns a short content name into a catalogue location. Each label's location list is
// fetched once and kept for the run; every answer comes on a later frame, to a callback
// bound to the asking component (or unbound when `owner` is null, for plain services).
class AddressableAssetLoader {
 public:
  static constexpr const char* Json = "Json";
  static constexpr const char* ButtonSprite = "ButtonImage";
  static constexpr const char* GamePrefabs = "GamePrefab";
  static constexpr const char* AllImages = "CommonImage";
  static constexpr const char* Audios = "Audio";

  using Location = engine::ResourceLocation;
  using OnLocation = std::function<void(const Location*)>;
  using OnLocations = std::function<void(std::vector<Location>)>;

  // One per engine (a new engine, as in each test, starts with empty lists).
  static AddressableAssetLoader& Instance();

  void GetJsonIResourcesLocation(const std::string& jsonName, engine::Component* owner, OnLocation done);
  void GetGamePrefabIResourcesLocation(const std::string& prefabName, engine::Component* owner,
                                       OnLocation done);
  void GetButtonSpritesIResources(std::vector<std::string> imagesList, engine::Component* owner,
                                  OnLocations done);
  void GetCommonImagesIResources(std::vector<std::string> imagesList, engine::Component* owner,
                                 OnLocations done);
  // The clip, or null (logged "Missing sound = ...") when no location matches or the load fails.
  void LoadAudio(const std::string& audioName, engine::Component* owner,
                 std::function<void(std::shared_ptr<engine::AudioClip>)> done);

  static void LogMessage(const std::string& message);

  // How often a label's list was fetched from the catalogue (once per run).
  int fetchCount(const std::string& label) const;

 private:
  using ListFn = std::function<void(const std::vector<Location>*)>;
  void WithLabel(const std::string& label, engine::Component* owner, ListFn fn);
  void Single(const std::string& label, const std::string& name, engine::Component* owner, OnLocation done);
  void Many(const std::string& label, std::vector<std::string> names, engine::Component* owner,
            OnLocations done);

  std::map<std::string, std::vector<Location>> lists_;
  std::map<std::string, int> fetches_;
};

}  // namespace Zentaly::AddressableAssets
