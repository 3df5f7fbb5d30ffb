#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

// The engine's device while the real output is still being opened. Opening a sound
// output can take from a few to several hundred milliseconds (a sound server to reach,
// drivers to try), which is not to delay the first frame: the program starts with this
// device and hands it the real one later. Until then voices are only kept: one that is
// still sounding in game time when the output arrives starts there with its volume,
// loop and pause; one that was stopped or finished before stays unheard. The listener's
// volume and mute carry over. Streams opened before play silently.
class DeferredAudioDevice : public AudioDevice {
 public:
  DeferredAudioDevice() = default;
  ~DeferredAudioDevice() override;

  // Installs a deferred device on `engine` and returns it.
  static DeferredAudioDevice& Install(Engine& engine);

  // From now on everything goes to `device`; the voices kept so far start on it.
  void Attach(std::unique_ptr<AudioDevice> device);
  // What an opening on another thread hands back: the device (null: none could be opened)
  // and what is to be logged about it, which is logged on the engine's thread.
  struct Opened {
    std::unique_ptr<AudioDevice> device;
    std::vector<std::string> warnings;
  };
  // Runs `open` on a thread of its own; the first Poll after it returns attaches what it
  // opened (a silent device when it opened none). The thread is waited for when the
  // device goes.
  void OpenInBackground(std::function<Opened()> open);
  // Attaches the device opened in the background once it is there; true once attached.
  bool Poll();
  bool attached() const { return inner_ != nullptr; }
  AudioDevice* inner() const { return inner_.get(); }
  // Called on the engine's thread once the real device is attached.
  std::function<void()> onAttached;

  VoiceId Play(const VoiceRequest& request) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetLoop(VoiceId voice, bool loop) override;
  void Finish(VoiceId voice) override;
  std::unique_ptr<AudioStream> OpenStream(const std::string& name, const std::string& source) override;
  StreamFormat streamFormat() const override;

 protected:
  void ApplyMasterVolume(float heard) override;

 private:
  struct Voice {
    VoiceId id = 0;        // ours
    VoiceId inner = 0;     // the real device's, once attached
    VoiceRequest request;  // kept until attached
    bool paused = false;
  };
  Voice* Find(VoiceId id);

  std::unique_ptr<AudioDevice> inner_;
  std::future<Opened> opening_;
  // Far above what a real device hands out, so the two kinds of id never meet.
  VoiceId next_ = VoiceId{1} << 62;
  std::vector<Voice> voices_;  // played before the attach: few
  int hook_ = 0;
  Engine* engine_ = nullptr;
};

}  // namespace engine
