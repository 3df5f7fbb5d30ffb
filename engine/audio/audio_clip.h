#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A sound asset: its name, its length and format, and the encoded file (WAV or OGG
// Vorbis). Loading reads only the headers, so the length is known without an audio
// device (headless tests wait for a clip to end in game time); the device decodes the
// samples the first time it plays the clip and keeps them in the clip's device slot.
//
// Loading touches neither the engine nor a device, so it may run on a worker thread.
// The asset catalogue loads clips with Load(path, name) or FromBytes(bytes, name), naming
// each after the last segment of its catalogue key ("Audios/Game/Common/Game_3" is "Game_3").
// Clips are shared: std::shared_ptr<AudioClip>.
class AudioClip {
 public:
  // What a device keeps per clip (its decoded form). Owned by the clip, freed with it.
  struct DeviceData {
    virtual ~DeviceData() = default;
  };

  // A clip from a file. `name` defaults to the file's stem. Null, with an error logged,
  // when the file is missing or is not a WAV (PCM or float) or OGG Vorbis file.
  static std::shared_ptr<AudioClip> Load(const std::string& path, std::string name = {});
  // A clip from a file's bytes; null with an error logged when they are not readable.
  static std::shared_ptr<AudioClip> FromBytes(std::vector<uint8_t> bytes, std::string name);
  // A clip of 16-bit samples (interleaved when there are two channels), for generated sounds.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, const std::vector<int16_t>& samples,
                                                int channels, int frequency);

  const std::string& name() const { return name_; }
  float length() const { return frequency_ > 0 ? static_cast<float>(double(samples_) / frequency_) : 0.f; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Sample frames (one sample per channel) in the clip.
  int64_t samples() const { return samples_; }
  // The whole encoded file, as a device decodes it (read back from the file when the clip
  // keeps its bytes there; empty, with an error logged, when that file is gone).
  const std::vector<uint8_t>& bytes() const;

  // A long clip (a music track) need not hold its file in memory while it is not playing:
  // the app lists a dozen tracks and plays one at a time. With a path the bytes are let
  // go and read back from `path` when a device asks for them; ReleaseBytes lets them go
  // again once the device has decoded them. Clips without a path keep their bytes.
  void KeepBytesIn(std::string path);
  void ReleaseBytes() const;
  bool bytesInMemory() const { return !bytes_.empty(); }

  // The device's decoded form; `owner` tells devices apart so a second device never
  // takes another's data for its own.
  DeviceData* deviceData(const void* owner) const { return owner == dataOwner_ ? data_.get() : nullptr; }
  void SetDeviceData(const void* owner, std::unique_ptr<DeviceData> data) const {
    dataOwner_ = owner;
    data_ = std::move(data);
  }

  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip();

 private:
  AudioClip() = default;

  std::string name_;
  int channels_ = 0;
  int frequency_ = 0;
  int64_t samples_ = 0;
  mutable std::vector<uint8_t> bytes_;
  std::string path_;  // where the bytes are read back from, when they are let go
  mutable const void* dataOwner_ = nullptr;
  mutable std::unique_ptr<DeviceData> data_;
};

// The format facts of an encoded sound, read from its headers.
struct AudioFormatInfo {
  int channels = 0;
  int frequency = 0;
  int64_t samples = 0;
};
// Reads a WAV or OGG Vorbis header; false (with `error` set) when the bytes are neither.
bool ReadAudioFormat(const std::vector<uint8_t>& bytes, AudioFormatInfo& info, std::string& error);

// A 16-bit PCM WAV file of the given samples (interleaved when channels is 2).
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int channels, int frequency);

}  // namespace engine
