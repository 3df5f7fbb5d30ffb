/*
 * Resolves content names to catalogue locations through one list per label, held in lists_. The
 * public getters choose a label and go through Single, Many or LoadAudio, which hand WithLabel a
 * callback that searches that label's list. WithLabel answers from the stored list on the next
 * frame, or starts a catalogue fetch and stores its result before answering. A failed fetch
 * reaches the callback as a null list, which is treated like a list that lacks the name: the miss
 * is logged and reported to the catalogue.
 */
#include "core/catalogue/addressable_asset_loader.h"

#include "engine/assets/catalogue.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace Zentaly::AddressableAssets {

AddressableAssetLoader& AddressableAssetLoader::Instance() {
  engine::Engine& e = engine::Engine::Current();
  // The first call on an engine creates and registers the service; later calls find it there and
  // return the same object.
  if (auto* s = e.Service<AddressableAssetLoader>()) return *s;
  return e.SetService(std::make_unique<AddressableAssetLoader>());
}

void AddressableAssetLoader::LogMessage(const std::string& message) { engine::log::Info(message); }

int AddressableAssetLoader::fetchCount(const std::string& label) const {
  // A lookup with find adds no zero entry for a label that was never requested.
  auto it = fetches_.find(label);
  return it == fetches_.end() ? 0 : it->second;
}

void AddressableAssetLoader::WithLabel(const std::string& label, engine::Component* owner, ListFn fn) {
  auto cached = lists_.find(label);
  if (cached != lists_.end()) {
    // Answered on the next frame like a fetch, so callers never see a same-frame reply.
    engine::Handle<engine::Component> self(owner);
    // The flag tells two null handles apart: a request made without an owner is still answered,
    // while one whose owner was destroyed before the next frame is dropped. The label and callback
    // are copied because the caller's arguments are gone by then.
    engine::Engine::Current().PostNextFrame([this, self, bound = owner != nullptr, label, fn] {
      if (!bound || self) fn(&lists_[label]);
    });
    return;
  }
  // Counted when the fetch starts, so a failed one counts too, and two requests made before the
  // first answer bring the count to 2.
  ++fetches_[label];
  // The loader is a service of the engine, so it outlives every answer it waits for.
  auto answer = [this, label, fn](engine::AsyncOperation<std::vector<Location>> op) {
    // Nothing is stored on failure, so the next request for this label fetches again instead of
    // finding an empty list.
    if (!op.succeeded()) {
      engine::log::Error("Catalogue locations failed for " + label + ": " + op.error());
      fn(nullptr);
      return;
    }
    // Two fetches that overlap both answer; the one that completes last is kept.
    lists_[label] = op.result();
    fn(&lists_[label]);
  };
  auto op = engine::Catalogue::Get().LoadResourceLocationsAsync(label);
  if (owner)
    op.Completed(*owner, answer);
  else
    op.Completed(answer);
}

void AddressableAssetLoader::Single(const std::string& label, const std::string& name,
                                    engine::Component* owner, OnLocation done) {
  WithLabel(label, owner, [name, done](const std::vector<Location>* list) {
    const Location* hit = list ? engine::FindByName(*list, name) : nullptr;
    if (hit)
      LogMessage(hit->id);
    else {
      engine::log::Error("Loading failed => " + name);
      engine::Catalogue::Get().ReportMissing(name);
    }
    // The location points into the stored list. A callback that needs it later should copy it,
    // since an overlapping fetch of the same label replaces the list's elements.
    if (done) done(hit);
  });
}

void AddressableAssetLoader::Many(const std::string& label, std::vector<std::string> names,
                                  engine::Component* owner, OnLocations done) {
  WithLabel(label, owner, [names = std::move(names), done](const std::vector<Location>* list) {
    // Found locations keep the order of the names, but a missing one leaves no gap: asking for a,
    // b and c when b is absent gives two entries, so a result can't be matched to its request by
    // index.
    std::vector<Location> out;
    for (auto& n : names) {
      const Location* hit = list ? engine::FindByName(*list, n) : nullptr;
      if (hit)
        out.push_back(*hit);
      else {
        engine::log::Error("Image location missing = " + n);
        engine::Catalogue::Get().ReportMissing(n);
      }
    }
    if (done) done(std::move(out));
  });
}

void AddressableAssetLoader::GetJsonIResourcesLocation(const std::string& jsonName, engine::Component* owner,
                                                       OnLocation done) {
  Single(Json, jsonName, owner, std::move(done));
}

void AddressableAssetLoader::GetGamePrefabIResourcesLocation(const std::string& prefabName,
                                                             engine::Component* owner, OnLocation done) {
  Single(GamePrefabs, prefabName, owner, std::move(done));
}

void AddressableAssetLoader::GetButtonSpritesIResources(std::vector<std::string> imagesList,
                                                        engine::Component* owner, OnLocations done) {
  Many(ButtonSprite, std::move(imagesList), owner, std::move(done));
}

void AddressableAssetLoader::GetCommonImagesIResources(std::vector<std::string> imagesList,
                                                       engine::Component* owner, OnLocations done) {
  Many(AllImages, std::move(imagesList), owner, std::move(done));
}

void AddressableAssetLoader::LoadAudio(const std::string& audioName, engine::Component* owner,
                                       std::function<void(std::shared_ptr<engine::AudioClip>)> done) {
  // The clip load is attached only when the label's list has arrived, possibly frames later, so
  // the owner is kept as a handle and checked again at that point.
  engine::Handle<engine::Component> self(owner);
  bool bound = owner != nullptr;
  WithLabel(Audios, owner, [audioName, done, self, bound](const std::vector<Location>* list) {
    const Location* hit = list ? engine::FindByName(*list, audioName) : nullptr;
    if (!hit) {
      engine::log::Warning("Missing sound = " + audioName);
      engine::Catalogue::Get().ReportMissing(audioName);
      if (done) done(nullptr);
      return;
    }
    auto arrived = [done](engine::AsyncOperation<std::shared_ptr<engine::AudioClip>> op) {
      // A failed load ends without an answer, like the catalogue's own failure.
      if (!op.succeeded()) {
        engine::log::Error("Sound load failed: " + op.error());
        return;
      }
      // The clip stays alive while a source holds it; the catalogue keeps no copy, so
      // every word a game speaks does not pile up in memory.
      std::shared_ptr<engine::AudioClip> clip = op.result();
      // Released only after `clip` has taken its own reference, which keeps the sound alive while
      // it is handed on.
      engine::Catalogue::Get().Release(op);
      if (done) done(std::move(clip));
    };
    auto op = engine::Catalogue::Get().LoadClipAsync(hit->address);
    if (!bound)
      op.Completed(arrived);
    else if (engine::Component* c = self.Get())
      op.Completed(*c, arrived);
  });
}

}  // namespace Zentaly::AddressableAssets
