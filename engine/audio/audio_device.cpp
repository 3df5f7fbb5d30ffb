/*
 * Keeps the master volume and mute apart and passes their combined effect to the concrete device,
 * and finds or installs the device as an engine service.
 */
#include "engine/audio/audio_device.h"

#include <algorithm>

#include "engine/audio/null_audio_device.h"
#include "engine/core/engine.h"

namespace engine {

void AudioDevice::SetMasterVolume(float volume) {
  volume = std::clamp(volume, 0.f, 1.f);
  // Compared after clamping, so asking for 1.5 at full volume changes nothing.
  if (volume == masterVolume_) return;
  masterVolume_ = volume;
  // While muted the new volume is stored but 0 is applied; unmuting then brings the stored volume
  // back.
  ApplyMasterVolume(masterMute_ ? 0.f : masterVolume_);
}

void AudioDevice::SetMasterMute(bool mute) {
  if (mute == masterMute_) return;
  masterMute_ = mute;
  ApplyMasterVolume(masterMute_ ? 0.f : masterVolume_);
}

AudioDevice* AudioDevice::TryCurrent() {
  Engine* e = Engine::TryCurrent();
  // Null covers both cases: no current engine, or an engine without a device.
  return e ? e->Service<AudioDevice>() : nullptr;
}

AudioDevice& AudioDevice::Current() {
  Engine& e = Engine::Current();
  if (auto* d = e.Service<AudioDevice>()) return *d;
  return Install(e, std::make_unique<NullAudioDevice>());
}

AudioDevice& AudioDevice::Install(Engine& engine, std::unique_ptr<AudioDevice> device) {
  return engine.SetService<AudioDevice>(std::move(device));
}

}  // namespace engine
