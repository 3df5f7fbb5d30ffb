#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

class Engine;

// One sounding clip on a device. 0 is never issued.
using VoiceId = uint64_t;

struct VoiceRequest {
  std::shared_ptr<AudioClip> clip;  // the device holds it while the voice sounds
  bool loop = false;
  bool oneShot = false;
  float volume = 1;    // what is heard, 0..1: the source's volume (0 when muted) times a one-shot's scale
  std::string source;  // the name of the source's object, for the record and the log
};

// Samples pushed by a decoder as it goes (the sound of a video). Destroying it stops it.
class AudioStream {
 public:
  virtual ~AudioStream() = default;
  // The format Push takes: interleaved signed 16-bit samples at this rate and channel count.
  virtual int frequency() const = 0;
  virtual int channels() const = 0;
  virtual void Push(const int16_t* samples, size_t frames) = 0;
  // Drops what was pushed and not yet heard (after a seek).
  virtual void Clear() = 0;
  virtual void SetPaused(bool paused) = 0;
  virtual void SetVolume(float volume) = 0;
  // Seconds of pushed sound not yet heard.
  virtual double queuedSeconds() const = 0;
};

// The engine's sound output, a service of the engine. AudioSource and VideoPlayer are
// its clients; game code never calls it. Two implementations: SdlAudioDevice (the
// mixer, engine/backend/sdl/audio) and NullAudioDevice (headless: records what played).
// Game time, not the device, decides when a clip has ended: the source tells the device
// with Finish, so headless and desktop runs agree on what is playing.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual VoiceId Play(const VoiceRequest& request) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetLoop(VoiceId voice, bool loop) = 0;
  // The voice reached the end of its clip in game time: the device frees it (and
  // silences it if it is still looping after its loop flag was cleared).
  virtual void Finish(VoiceId voice) = 0;
  // A stream that starts sounding at once; `name` names it in the record (the video file).
  virtual std::unique_ptr<AudioStream> OpenStream(const std::string& name, const std::string& source) = 0;
  // The rate and channel count that streams of this device take, known before one is
  // opened (a decoder sets up its resampler while it prepares).
  struct StreamFormat {
    int frequency = 44100;
    int channels = 2;
  };
  virtual StreamFormat streamFormat() const { return {}; }

  // The listener's volume and mute (AudioListener), over everything the device plays.
  float masterVolume() const { return masterVolume_; }
  bool masterMute() const { return masterMute_; }
  void SetMasterVolume(float volume);
  void SetMasterMute(bool mute);

  // The current engine's device. When none was installed a NullAudioDevice is, so a
  // headless engine always has one.
  static AudioDevice& Current();
  // The current engine's device, or null; installs nothing.
  static AudioDevice* TryCurrent();
  // Makes `device` the engine's device (replacing one installed before).
  static AudioDevice& Install(Engine& engine, std::unique_ptr<AudioDevice> device);

 protected:
  // Called with what is heard over everything: volume, or 0 when muted.
  virtual void ApplyMasterVolume(float heard) = 0;

 private:
  float masterVolume_ = 1;
  bool masterMute_ = false;
};

}  // namespace engine
