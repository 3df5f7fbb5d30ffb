#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/audio/main_app_database.h"
#include "engine/core/engine.h"

namespace Zentaly::Audio {

struct AudioConst {
  static constexpr const char* ObjectSoundsPath = "ObjectSounds/";
  static constexpr const char* GameSoundsPath = "Audios/Game/";
  static constexpr const char* NuboPrefix = "_Nubo";
};

// Loads one clip by key. One pending callback per kind: a new request replaces it, and a
// load hands its clip to whatever callback is in the slot when it completes.
class AudioProvider {
 public:
  using OnClip = std::function<void(ClipRef)>;

  static AudioProvider& Instance();

  // `owner` keeps the load alive: when it is gone the answer is dropped.
  void LoadAudio(const std::string& audioPath, engine::Component* owner, OnClip onLoadComplete);
  void LoadSpecialAudio(const std::string& audioPath, engine::Component* owner,
                        OnClip onSpecialAudioLoadComplete);

 private:
  OnClip _onLoadComplete;
  OnClip _onSpecialAudioLoadComplete;
};

}  // namespace Zentaly::Audio
