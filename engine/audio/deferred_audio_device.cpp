/*
 * Stands between the sources and an output that may not be there yet. As long as inner_ is null,
 * voices_ holds each request and later calls edit it in place; Attach then plays what is left on
 * the real device, and from there calls are forwarded. Install hooks Poll into the frame, and Poll
 * takes the result of OpenInBackground and hands it to Attach. Once set, inner_ is never replaced.
 * No lock guards this state, as the future is all that passes between the threads.
 */
#include "engine/audio/deferred_audio_device.h"

#include <algorithm>
#include <chrono>

#include "engine/audio/null_audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

DeferredAudioDevice::~DeferredAudioDevice() {
  // The hook refers to this device and must not outlive it. The engine is compared by address
  // first and only touched if it is still the current one.
  if (engine_ && Engine::TryCurrent() == engine_) engine_->RemoveHook(hook_);
  // A thread still opening the output is waited for; what it opened closes with it.
  if (opening_.valid()) opening_.wait();
}

DeferredAudioDevice& DeferredAudioDevice::Install(Engine& engine) {
  auto device = std::make_unique<DeferredAudioDevice>();
  // Taken before the move, since the pointer is empty once the engine owns the device.
  DeferredAudioDevice& d = *device;
  AudioDevice::Install(engine, std::move(device));
  d.engine_ = &engine;
  // Looked at at the start of every frame, so the output is taken on the engine's thread.
  d.hook_ = engine.AddHook(Phase::Poll, [&d] { d.Poll(); });
  return d;
}

void DeferredAudioDevice::OpenInBackground(std::function<Opened()> open) {
  if (inner_ || opening_.valid()) return;
  // The async policy is needed: a deferred task would never report ready to the zero wait in Poll,
  // and nothing would be attached.
  opening_ = std::async(std::launch::async, std::move(open));
}

bool DeferredAudioDevice::Poll() {
  if (inner_) return true;
  // A wait of zero only asks and does not hold up the frame.
  if (!opening_.valid() || opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    return false;
  Opened opened = opening_.get();
  for (const std::string& w : opened.warnings) log::Warning(w);
  Attach(opened.device ? std::move(opened.device) : std::make_unique<NullAudioDevice>(false));
  return true;
}

void DeferredAudioDevice::Attach(std::unique_ptr<AudioDevice> device) {
  if (inner_ || !device) return;
  inner_ = std::move(device);
  // Volume and mute go first, so that no voice starts at the wrong loudness.
  inner_->SetMasterVolume(masterVolume());
  inner_->SetMasterMute(masterMute());
  // In the order they were played.
  std::sort(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) { return a.id < b.id; });
  for (Voice& v : voices_) {
    v.inner = inner_->Play(v.request);
    // Play starts the voice sounding, so a kept pause has to be applied after it.
    if (v.paused) inner_->Pause(v.inner);
    v.request = {};
  }
  // Last, so that the callback finds the kept voices already mapped and playing.
  if (onAttached) onAttached();
}

// The pointer leads into voices_ and is good only until that vector changes.
DeferredAudioDevice::Voice* DeferredAudioDevice::Find(VoiceId id) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
  return it == voices_.end() ? nullptr : &*it;
}

VoiceId DeferredAudioDevice::Play(const VoiceRequest& request) {
  // Once attached the real device's ids are handed out as they are: nothing to map.
  if (inner_) return inner_->Play(request);
  Voice v;
  v.id = next_++;
  v.request = request;
  voices_.push_back(std::move(v));
  return voices_.back().id;
}

// A voice of before the attach is ours and mapped; any other id is the real device's.
void DeferredAudioDevice::Stop(VoiceId id) {
  if (Voice* v = Find(id)) {
    // Before the erase, which invalidates v. With no output yet the erase is all there is, and
    // Attach never sees the voice.
    if (inner_) inner_->Stop(v->inner);
    std::erase_if(voices_, [id](const Voice& x) { return x.id == id; });
  } else if (inner_) {
    inner_->Stop(id);
  }
}

void DeferredAudioDevice::Finish(VoiceId id) {
  if (Voice* v = Find(id)) {
    if (inner_) inner_->Finish(v->inner);
    std::erase_if(voices_, [id](const Voice& x) { return x.id == id; });
  } else if (inner_) {
    inner_->Finish(id);
  }
}

void DeferredAudioDevice::Pause(VoiceId id) {
  if (Voice* v = Find(id)) {
    if (inner_)
      inner_->Pause(v->inner);
    else
      v->paused = true;
  } else if (inner_) {
    inner_->Pause(id);
  }
}

void DeferredAudioDevice::Resume(VoiceId id) {
  if (Voice* v = Find(id)) {
    if (inner_)
      inner_->Resume(v->inner);
    else
      v->paused = false;
  } else if (inner_) {
    inner_->Resume(id);
  }
}

void DeferredAudioDevice::SetVolume(VoiceId id, float volume) {
  if (Voice* v = Find(id)) {
    if (inner_)
      inner_->SetVolume(v->inner, volume);
    else
      v->request.volume = volume;
  } else if (inner_) {
    inner_->SetVolume(id, volume);
  }
}

void DeferredAudioDevice::SetLoop(VoiceId id, bool loop) {
  if (Voice* v = Find(id)) {
    if (inner_)
      inner_->SetLoop(v->inner, loop);
    else
      v->request.loop = loop;
  } else if (inner_) {
    inner_->SetLoop(id, loop);
  }
}

std::unique_ptr<AudioStream> DeferredAudioDevice::OpenStream(const std::string& name,
                                                             const std::string& source) {
  if (inner_) return inner_->OpenStream(name, source);
  // The temporary device is gone when this returns. The stream can outlive it because it holds the
  // device's record only weakly.
  return NullAudioDevice(false).OpenStream(name, source);
}

AudioDevice::StreamFormat DeferredAudioDevice::streamFormat() const {
  return inner_ ? inner_->streamFormat() : StreamFormat{};
}

// The combined value is ignored and the two settings are passed on apart. At volume 0.8 and muted,
// the inner device gets 0.8 and mute, not a bare 0, and so can unmute by itself.
void DeferredAudioDevice::ApplyMasterVolume(float) {
  if (!inner_) return;
  inner_->SetMasterVolume(masterVolume());
  inner_->SetMasterMute(masterMute());
}

}  // namespace engine
