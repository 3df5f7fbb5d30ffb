#pragma once

#include "engine/core/object.h"

namespace engine {

// The ear of the scene (on the main camera). Its statics are the volume and mute over
// everything the current engine's audio device plays.
class AudioListener : public Clonable<AudioListener> {
 public:
  static float volume();
  static void SetVolume(float volume);  // clamped to 0..1
  static bool mute();
  static void SetMute(bool mute);
};

}  // namespace engine
