#include "engine/backend/sdl/audio/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

#include "engine/audio/null_audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// The mixer is one per process; a second device in the same process stays silent.
std::atomic<bool> g_mixerOpen{false};
uintptr_t g_sessions = 0;
constexpr int kMaxChannels = 64;
constexpr double kStreamCapacitySeconds = 2.0;

int MixVolume(float v) { return static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }

struct ChunkData : AudioClip::DeviceData {
  Mix_Chunk* chunk = nullptr;
  ~ChunkData() override {
    // Freeing halts any channel still playing it, so the mixer never reads freed memory.
    if (chunk) Mix_FreeChunk(chunk);
  }
};

}  // namespace

// A mixer channel that plays silence in a loop; an effect on it replaces each block of
// that silence with the queued samples, so the mixer applies the channel's volume, pause
// and the master volume to the stream like to any voice.
class SdlAudioStream : public AudioStream {
 public:
  SdlAudioStream(SdlAudioDevice& device, int channel, std::string name)
      : device_(&device), channel_(channel), name_(std::move(name)) {
    frequency_ = device.frequency();
    channels_ = device.outputChannels();
    ring_.resize(static_cast<size_t>(kStreamCapacitySeconds * frequency_) * static_cast<size_t>(channels_));
  }
  ~SdlAudioStream() override {
    if (device_) device_->ReleaseStream(this);
  }

  bool Start() {
    Mix_Volume(channel_, MIX_MAX_VOLUME);
    if (Mix_PlayChannel(channel_, device_->silentChunk_, -1) < 0 ||
        Mix_RegisterEffect(channel_, &SdlAudioStream::Fill, nullptr, this) == 0) {
      log::Error("Cannot start the sound of " + name_ + ": " + Mix_GetError());
      Mix_HaltChannel(channel_);
      return false;
    }
    return true;
  }
  // The device is closing: stop feeding the mixer and forget it.
  void Detach() {
    if (!device_) return;
    // Unregistering takes the audio lock, so no Fill runs after it returns.
    Mix_UnregisterEffect(channel_, &SdlAudioStream::Fill);
    Mix_HaltChannel(channel_);
    device_ = nullptr;
  }

  int frequency() const override { return frequency_; }
  int channels() const override { return channels_; }
  void Push(const int16_t* samples, size_t frames) override {
    std::lock_guard lock(mutex_);
    size_t count = frames * static_cast<size_t>(channels_);
    size_t room = ring_.size() - size_;
    if (count > room) {
      // The decoder ran too far ahead: keep what fits rather than grow without end.
      if (!warnedFull_) log::Warning("Sound of " + name_ + " is queued too far ahead; dropping some");
      warnedFull_ = true;
      count = room;
    }
    for (size_t i = 0; i < count; ++i) ring_[(head_ + size_ + i) % ring_.size()] = samples[i];
    size_ += count;
  }
  void Clear() override {
    std::lock_guard lock(mutex_);
    size_ = 0;
  }
  void SetPaused(bool paused) override {
    if (!device_) return;
    if (paused)
      Mix_Pause(channel_);
    else
      Mix_Resume(channel_);
  }
  void SetVolume(float volume) override {
    if (device_) Mix_Volume(channel_, MixVolume(volume));
  }
  double queuedSeconds() const override {
    std::lock_guard lock(mutex_);
    return double(size_) / (double(frequency_) * channels_);
  }

  int channel() const { return channel_; }

 private:
  // Runs on the audio thread with the mixer locked.
  static void SDLCALL Fill(int, void* stream, int len, void* self) {
    auto* s = static_cast<SdlAudioStream*>(self);
    auto* out = static_cast<int16_t*>(stream);
    size_t want = static_cast<size_t>(len) / sizeof(int16_t);
    std::lock_guard lock(s->mutex_);
    size_t have = std::min(want, s->size_);
    for (size_t i = 0; i < have; ++i) out[i] = s->ring_[(s->head_ + i) % s->ring_.size()];
    if (have > 0) s->head_ = (s->head_ + have) % s->ring_.size();
    s->size_ -= have;
    std::fill(out + have, out + want, int16_t{0});  // an empty queue sounds as silence
  }

  SdlAudioDevice* device_;
  int channel_;
  std::string name_;
  int frequency_ = 0;
  int channels_ = 0;
  mutable std::mutex mutex_;
  std::vector<int16_t> ring_;  // queued samples: size_ of them from head_, wrapping
  size_t head_ = 0;
  size_t size_ = 0;
  bool warnedFull_ = false;
};

std::unique_ptr<AudioDevice> SdlAudioDevice::Open(const SdlAudioOptions& options) {
  std::vector<std::string> warnings;
  std::unique_ptr<AudioDevice> device = OpenQuietly(options, warnings);
  for (const std::string& w : warnings) log::Warning(w);
  return device ? std::move(device) : std::make_unique<NullAudioDevice>(false);
}

std::unique_ptr<AudioDevice> SdlAudioDevice::OpenQuietly(const SdlAudioOptions& options,
                                                         std::vector<std::string>& warnings) {
  auto silent = [&](const std::string& why) {
    warnings.push_back("Audio output is not available, playing silently: " + why);
    return nullptr;
  };
  if (g_mixerOpen) return silent("the mixer is already open in this process");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silent(SDL_GetError());
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    warnings.push_back(std::string("OGG clips cannot be decoded: ") + Mix_GetError());
  if (Mix_OpenAudio(options.frequency, AUDIO_S16SYS, 2, options.bufferFrames) != 0) {
    std::string why = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return silent(why);
  }
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
  g_mixerOpen = true;
  device->session_ = reinterpret_cast<const void*>(++g_sessions);
  Uint16 format = 0;
  Mix_QuerySpec(&device->frequency_, &format, &device->outputChannels_);
  int count = Mix_AllocateChannels(std::clamp(options.channels, 1, kMaxChannels));
  device->channels_.resize(static_cast<size_t>(count));
  // Whole frames of the output format, so the loop never splits a frame.
  device->silence_.assign(1024 * sizeof(int16_t) * static_cast<size_t>(device->outputChannels_), 0);
  device->silentChunk_ =
      Mix_QuickLoad_RAW(device->silence_.data(), static_cast<Uint32>(device->silence_.size()));
  return device;
}

AudioDevice& SdlAudioDevice::Install(Engine& engine, const SdlAudioOptions& options) {
  return AudioDevice::Install(engine, Open(options));
}

SdlAudioDevice::~SdlAudioDevice() {
  for (SdlAudioStream* s : streams_) s->Detach();
  streams_.clear();
  Mix_HaltChannel(-1);
  voices_.clear();
  channels_.clear();  // drops the clips; their chunks are freed when the clips go
  if (silentChunk_) Mix_FreeChunk(silentChunk_);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_mixerOpen = false;
}

Mix_Chunk* SdlAudioDevice::ChunkOf(const AudioClip& clip) {
  if (auto* data = static_cast<ChunkData*>(clip.deviceData(session_))) return data->chunk;
  auto data = std::make_unique<ChunkData>();
  const auto& bytes = clip.bytes();
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  data->chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  // A clip that cannot be decoded is remembered as silent, so it is reported once.
  if (!data->chunk) log::Error("Cannot decode audio clip " + clip.name() + ": " + Mix_GetError());
  // The mixer holds the decoded samples now; a clip kept on disk lets its file go again.
  clip.ReleaseBytes();
  Mix_Chunk* chunk = data->chunk;
  clip.SetDeviceData(session_, std::move(data));
  return chunk;
}

int SdlAudioDevice::FreeChannel() {
  for (size_t i = 0; i < channels_.size(); ++i) {
    int ch = static_cast<int>(i);
    if (!channels_[i].stream && !Mix_Playing(ch)) return ch;
  }
  if (channels_.size() >= kMaxChannels) return -1;
  size_t old = channels_.size();
  int count = Mix_AllocateChannels(static_cast<int>(std::min<size_t>(old * 2, kMaxChannels)));
  channels_.resize(static_cast<size_t>(count));
  return count > static_cast<int>(old) ? static_cast<int>(old) : -1;
}

bool SdlAudioDevice::Owns(const Voice& v, VoiceId id) const {
  return v.channel >= 0 && channels_[static_cast<size_t>(v.channel)].owner == id;
}

VoiceId SdlAudioDevice::Play(const VoiceRequest& r) {
  VoiceId id = next_++;
  Voice voice;
  voice.mixerLoops = r.loop;
  Mix_Chunk* chunk = r.clip ? ChunkOf(*r.clip) : nullptr;
  if (chunk) {
    int ch = FreeChannel();
    if (ch < 0) {
      log::Warning("All sound channels are busy; " + r.clip->name() + " is not heard");
    } else {
      Mix_Volume(ch, MixVolume(r.volume));  // before starting, so it never blares for a block
      if (Mix_PlayChannel(ch, chunk, r.loop ? -1 : 0) < 0) {
        log::Error("Cannot play audio clip " + r.clip->name() + ": " + Mix_GetError());
      } else {
        voice.channel = ch;
        channels_[static_cast<size_t>(ch)].owner = id;
        channels_[static_cast<size_t>(ch)].clip = r.clip;
      }
    }
  }
  voices_.push_back({id, voice});
  return id;
}

void SdlAudioDevice::Stop(VoiceId id) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [id](auto& p) { return p.first == id; });
  if (it == voices_.end()) return;
  if (Owns(it->second, id)) Mix_HaltChannel(it->second.channel);
  voices_.erase(it);
}

void SdlAudioDevice::Finish(VoiceId id) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [id](auto& p) { return p.first == id; });
  if (it == voices_.end()) return;
  // A voice that still loops on the mixer had its loop cleared: its round is over. A
  // voice that plays once is left to finish its last block by itself.
  if (it->second.mixerLoops && Owns(it->second, id)) Mix_HaltChannel(it->second.channel);
  voices_.erase(it);
}

void SdlAudioDevice::Pause(VoiceId id) {
  for (auto& [vid, v] : voices_)
    if (vid == id && Owns(v, id)) Mix_Pause(v.channel);
}

void SdlAudioDevice::Resume(VoiceId id) {
  for (auto& [vid, v] : voices_)
    if (vid == id && Owns(v, id)) Mix_Resume(v.channel);
}

void SdlAudioDevice::SetVolume(VoiceId id, float volume) {
  for (auto& [vid, v] : voices_)
    if (vid == id && Owns(v, id)) Mix_Volume(v.channel, MixVolume(volume));
}

void SdlAudioDevice::SetLoop(VoiceId, bool) {
  // The mixer keeps the loop count a voice was started with; Finish silences a voice
  // that was started looping once the source says its last round is over.
}

int SdlAudioDevice::soundingVoices() const {
  int n = 0;
  for (auto& [id, v] : voices_)
    if (Owns(v, id) && Mix_Playing(v.channel)) ++n;
  return n;
}

std::unique_ptr<AudioStream> SdlAudioDevice::OpenStream(const std::string& name, const std::string&) {
  int ch = FreeChannel();
  if (ch < 0) {
    log::Warning("All sound channels are busy; the sound of " + name + " is not heard");
    return NullAudioDevice(false).OpenStream(name, {});
  }
  auto stream = std::make_unique<SdlAudioStream>(*this, ch, name);
  Channel& c = channels_[static_cast<size_t>(ch)];
  c.owner = next_++;
  c.clip.reset();
  c.stream = stream.get();
  streams_.insert(stream.get());
  if (!stream->Start()) {
    ReleaseStream(stream.get());
    return NullAudioDevice(false).OpenStream(name, {});
  }
  return stream;
}

void SdlAudioDevice::ReleaseStream(SdlAudioStream* stream) {
  if (!streams_.erase(stream)) return;
  stream->Detach();
  for (auto& c : channels_)
    if (c.stream == stream) c.stream = nullptr;
}

void SdlAudioDevice::ApplyMasterVolume(float heard) { Mix_MasterVolume(MixVolume(heard)); }

}  // namespace engine
