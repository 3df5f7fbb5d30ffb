#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

struct Mix_Chunk;

namespace engine {

class Engine;
class SdlAudioStream;

struct SdlAudioOptions {
  int frequency = 44100;
  int bufferFrames = 1024;  // about 23 ms at 44.1 kHz: short enough for taps to feel immediate
  int channels = 16;        // mixer channels to start with; more are added when all are busy
};

// The desktop (and Android) device: SDL_mixer. Every playing voice gets a mixer channel of
// its own, so the three sources of the audio service and any one-shots sound together.
// Clips are decoded (WAV, OGG) the first time they play and kept in the clip.
// A video's sound is a stream: a mixer channel whose output is filled from a queue.
class SdlAudioDevice : public AudioDevice {
 public:
  // Opens the audio output. When it cannot be opened (no sound card, no driver, a second
  // device in one process) it logs a warning and returns a silent device instead, so the
  // app runs on without sound.
  static std::unique_ptr<AudioDevice> Open(const SdlAudioOptions& options = {});
  // The same without the silent fallback and without logging (it may run on a thread of
  // its own): null when the output cannot be opened; what went wrong is added to `warnings`.
  static std::unique_ptr<AudioDevice> OpenQuietly(const SdlAudioOptions& options,
                                                  std::vector<std::string>& warnings);
  // Open, then install on `engine`.
  static AudioDevice& Install(Engine& engine, const SdlAudioOptions& options = {});

  ~SdlAudioDevice() override;

  VoiceId Play(const VoiceRequest& request) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  // A voice started without looping cannot be made to loop on the mixer; the flag takes
  // effect for clearing a loop (the voice is silenced when its round ends, by Finish).
  void SetLoop(VoiceId voice, bool loop) override;
  void Finish(VoiceId voice) override;
  std::unique_ptr<AudioStream> OpenStream(const std::string& name, const std::string& source) override;
  StreamFormat streamFormat() const override { return {frequency_, outputChannels_}; }

  // The output format after opening.
  int frequency() const { return frequency_; }
  int outputChannels() const { return outputChannels_; }
  // Voices the mixer is sounding now (paused ones count), streams left out.
  int soundingVoices() const;
  int mixerChannels() const { return static_cast<int>(channels_.size()); }

 protected:
  void ApplyMasterVolume(float heard) override;

 private:
  friend class SdlAudioStream;
  SdlAudioDevice() = default;

  struct Voice {
    int channel = -1;  // -1: nothing sounds (the clip could not be decoded, no channel)
    bool mixerLoops = false;
  };
  struct Channel {
    VoiceId owner = 0;                // the voice (or stream) that last took it
    std::shared_ptr<AudioClip> clip;  // kept until the channel is reused, so a tail plays out
    SdlAudioStream* stream = nullptr;
  };
  Mix_Chunk* ChunkOf(const AudioClip& clip);
  int FreeChannel();
  bool Owns(const Voice& v, VoiceId id) const;
  void ReleaseStream(SdlAudioStream* stream);

  const void* session_ = nullptr;  // tells this opening's decoded clips from another's
  int frequency_ = 0;
  int outputChannels_ = 0;
  VoiceId next_ = 1;
  std::vector<Channel> channels_;
  std::vector<std::pair<VoiceId, Voice>> voices_;  // few at a time: a flat list is enough
  std::set<SdlAudioStream*> streams_;
  std::vector<uint8_t> silence_;  // what a stream's channel plays under its filled output
  Mix_Chunk* silentChunk_ = nullptr;
};

}  // namespace engine
