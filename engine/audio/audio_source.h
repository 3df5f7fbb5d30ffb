#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/object.h"

namespace engine {

// Plays clips on its object. Several may sit on one object (each is a channel of its
// own). The settings are plain fields; changes reach the device at once through the
// calls below and otherwise at the end of the frame (LateUpdate, after the tweens).
//
// Game time decides what is playing: a clip that does not loop stops playing once its
// length has passed, headless or not. Disabling or destroying the source stops it, and a
// source that is disabled (or on an inactive object) refuses to play, with a warning.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float volume = 1;  // 0..1
  bool mute = false;
  bool playOnAwake = false;  // plays `clip` each time the source is enabled

  AudioSource() = default;

  // Plays `clip` from its start; whatever the source was playing stops first. On a
  // paused source that still holds the same clip it resumes instead.
  void Play();
  // Plays `oneShot` once on top of the source's clip, at volume * volumeScale. Pause,
  // UnPause and Stop apply to it too; it does not change `clip`.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
  void Pause();
  void UnPause();
  void Stop();

  // True while the clip or a one-shot is sounding; false while paused.
  bool isPlaying() const;
  // True while something was paused in the middle and not resumed or stopped.
  bool isPaused() const;
  // Seconds into the clip being played (within the current loop); 0 when stopped.
  float time() const;

  std::unique_ptr<Component> Clone() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  struct Voice {
    VoiceId id = 0;
    std::shared_ptr<AudioClip> clip;
    double startedAt = 0;  // game time at which position 0 sounded (moved on by pauses)
    bool paused = false;
    double pausedAt = 0;
    bool loop = false;
    float scale = 1;
    float heard = 1;  // volume last given to the device
  };

  bool CanPlay() const;
  double Now() const;
  double Position(const Voice& v) const;  // seconds since the start, pauses left out
  bool Ended(const Voice& v) const;
  float Heard(const Voice& v) const;
  VoiceId StartVoice(Voice& v, bool oneShot);
  void StopVoice(Voice& v);
  // Frees voices that have ended and hands setting changes to the device.
  void Sync();

  std::unique_ptr<Voice> main_;
  std::vector<Voice> oneShots_;
};

}  // namespace engine
