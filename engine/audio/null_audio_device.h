#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

enum class AudioEventKind {
  Play,
  PlayOneShot,
  Stop,
  Pause,
  Resume,
  Loop,          // the loop flag of a sounding voice changed
  Volume,        // the heard volume of a sounding voice changed
  MasterVolume,  // the listener's volume or mute changed
  StreamStart,   // "video audio started"
  StreamPause,
  StreamResume,
  StreamStop,
};

// One thing the device was told, with the game time at which it was told.
struct AudioEvent {
  AudioEventKind kind;
  double time = 0;
  std::string clip;    // clip name, or the stream's name
  std::string source;  // name of the source's object
  bool loop = false;   // Play and Loop: the loop flag
  // Play, PlayOneShot, Volume: the voice's volume (the source's, 0 when muted, times a
  // one-shot's scale); MasterVolume: the listener's (0 when muted), which applies on top.
  float volume = 1;
  // "1.50 play Game_3 on Sound loop volume 1.00", for test messages.
  std::string ToString() const;
};

const char* ToString(AudioEventKind kind);

// The headless device: plays nothing and records every request in order, so tests can
// assert what a child would hear. It is also the silent fallback of the mixer device,
// with the record switched off.
class NullAudioDevice : public AudioDevice {
 public:
  explicit NullAudioDevice(bool recording = true);

  // Installs a fresh recording device on `engine` and returns it.
  static NullAudioDevice& Install(Engine& engine);

  const std::vector<AudioEvent>& events() const { return record_->events; }
  std::vector<AudioEvent> events(AudioEventKind kind) const;
  void ClearRecord() { record_->events.clear(); }
  // Clips started (plays and one-shots) in order, by name.
  std::vector<std::string> PlayedClips() const;
  // Clips started on the sources of one object.
  std::vector<std::string> PlayedClips(const std::string& source) const;
  // Clips sounding now (started, not stopped, paused or finished), in the order started.
  std::vector<std::string> SoundingClips() const;
  // The whole record, one event a line.
  std::string Dump() const;

  VoiceId Play(const VoiceRequest& request) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetLoop(VoiceId voice, bool loop) override;
  void Finish(VoiceId voice) override;
  std::unique_ptr<AudioStream> OpenStream(const std::string& name, const std::string& source) override;

 protected:
  void ApplyMasterVolume(float heard) override;

 private:
  struct Voice {
    std::string clip;
    std::string source;
    bool loop = false;
    float volume = 1;
    bool paused = false;
  };
  // Shared with the streams, which may be closed after the device is gone.
  struct Record {
    bool recording = true;
    std::vector<AudioEvent> events;
    void Add(AudioEventKind kind, const std::string& clip, const std::string& source, bool loop,
             float volume);
  };

  std::shared_ptr<Record> record_;
  VoiceId next_ = 1;
  std::map<VoiceId, Voice> voices_;
};

}  // namespace engine
