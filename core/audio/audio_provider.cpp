/*
 * Passes audio loads on to the addressable loader and routes each answer through a stored
 * callback. Sound and special requests have separate slots, so a clap cannot displace a phrase
 * that is still loading.
 */
#include "core/audio/audio_provider.h"

#include "core/catalogue/addressable_asset_loader.h"

namespace Zentaly::Audio {

AudioProvider& AudioProvider::Instance() {
  engine::Engine& e = engine::Engine::Current();
  // Created on first use and then owned by the current engine.
  if (auto* s = e.Service<AudioProvider>()) return *s;
  return e.SetService(std::make_unique<AudioProvider>());
}

void AudioProvider::LoadAudio(const std::string& audioPath, engine::Component* owner, OnClip onLoadComplete) {
  // Stored before the load starts, so that an answer finds its callback however soon it comes.
  _onLoadComplete = std::move(onLoadComplete);
  // The provider is an engine service, so it outlives every load it starts.
  AddressableAssets::AddressableAssetLoader::Instance().LoadAudio(audioPath, owner, [this](ClipRef clip) {
    if (_onLoadComplete) _onLoadComplete(std::move(clip));
  });
}

void AudioProvider::LoadSpecialAudio(const std::string& audioPath, engine::Component* owner,
                                     OnClip onSpecialAudioLoadComplete) {
  _onSpecialAudioLoadComplete = std::move(onSpecialAudioLoadComplete);
  AddressableAssets::AddressableAssetLoader::Instance().LoadAudio(audioPath, owner, [this](ClipRef clip) {
    if (_onSpecialAudioLoadComplete) _onSpecialAudioLoadComplete(std::move(clip));
  });
}

}  // namespace Zentaly::Audio
