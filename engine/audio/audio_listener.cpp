/*
 * Forwards to the current engine's audio device, which holds both values; even a read installs a
 * silent device when there is none.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_device.h"

namespace engine {

float AudioListener::volume() { return AudioDevice::Current().masterVolume(); }
void AudioListener::SetVolume(float volume) { AudioDevice::Current().SetMasterVolume(volume); }
bool AudioListener::mute() { return AudioDevice::Current().masterMute(); }
void AudioListener::SetMute(bool mute) { AudioDevice::Current().SetMasterMute(mute); }

}  // namespace engine
