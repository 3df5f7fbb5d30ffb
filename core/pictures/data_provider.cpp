/*
 * Chooses picture names by tag and loads sprites in sets. Name queries are answered directly from
 * tables built out of ImgDatabase or from the database itself. Image requests store their
 * callback, turn names into addresses and load them in two asynchronous steps, after which
 * OnSpritesLoaded deals the sprites into sets. _onComplete holds a single callback, so a request
 * should be finished before the next one begins. ReleaseAddressablesAssets gives up the provider
 * and its loads, and the next GetInstance makes a new one.
 */
#include "core/pictures/data_provider.h"

#include <algorithm>
#include <set>

#include "core/audio/audio_handler.h"
#include "core/catalogue/addressable_asset_loader.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/assets/catalogue.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"

namespace Zentaly::CommonData {
namespace {

// The lookup data behind the queries. imageTypes maps each filter to its distinct values in the
// order they were first seen.
struct Tables {
  std::vector<Core::Img> allImages;
  std::map<std::string, std::vector<std::string>> imageTypes;
  std::vector<std::string> upper, lower, numbers;

  Tables() {
    // Each filter gets its key even if no picture has a value for it, so the lookup with at() in
    // RandomValue finds an empty list instead of throwing.
    for (const char* key : Core::Img::allFilters) imageTypes[key];
    for (int n = 1; n <= 26; ++n) {
      upper.push_back("Capital_Letters_" + std::to_string(n));
      lower.push_back("Small_Letters_" + std::to_string(n));
    }
    for (int n = 0; n <= 9; ++n) numbers.push_back("Number_" + std::to_string(n));
    for (const std::string& name : Core::ImgDatabase::Instance().allImages) {
      allImages.emplace_back(name);
      for (const char* key : Core::Img::allFilters) {
        auto& values = imageTypes[key];
        // Values of red, #, red and blue over several pictures leave red and blue. Leaving # out
        // keeps RandomValue from ever drawing it.
        for (const std::string& v : allImages.back().Values(key))
          if (v != "#" && std::find(values.begin(), values.end(), v) == values.end()) values.push_back(v);
      }
    }
  }
};

const Tables& T() {
  // Built on the first call and kept for the whole process, so changes made to ImgDatabase
  // afterwards do not show up here, even for a new provider.
  static Tables t;
  return t;
}

// The provider object, kept per engine so each test starts afresh.
struct ProviderSlot {
  std::shared_ptr<DataProvider> current;
  // Held beside the provider and not inside it, so it outlives ReleaseAddressablesAssets, which
  // resets only current.
  MainAppDatabase database;
};

ProviderSlot& Slot() {
  engine::Engine& e = engine::Engine::Current();
  if (auto* s = e.Service<ProviderSlot>()) return *s;
  return e.SetService(std::make_unique<ProviderSlot>());
}

}  // namespace

DataProvider& DataProvider::GetInstance() {
  ProviderSlot& slot = Slot();
  if (!slot.current) {
    slot.current = std::make_shared<DataProvider>();
    // The load callbacks capture self_ weakly. Without this line their lock() would fail and no
    // pictures would be delivered.
    slot.current->self_ = slot.current;
  }
  return *slot.current;
}

void DataProvider::SetMainAppDatabase(MainAppDatabase mainAppDb) {
  // Stored before the audio service is told, so the new set is in place when it initialises its
  // sounds.
  Slot().database = std::move(mainAppDb);
  // A service still asleep (built in the same scene) takes the set up when it wakes.
  if (AudioHandler* audio = AudioHandler::Instance()) audio->InitMainAppDatabaseSounds();
}
const MainAppDatabase& DataProvider::mainAppDatabase() { return Slot().database; }

const std::vector<Core::Img>& DataProvider::allImages() { return T().allImages; }
const std::map<std::string, std::vector<std::string>>& DataProvider::imageTypes() { return T().imageTypes; }
const std::vector<std::string>& DataProvider::upperCaseLetters() { return T().upper; }
const std::vector<std::string>& DataProvider::lowerCaseLetters() { return T().lower; }
const std::vector<std::string>& DataProvider::numbers() { return T().numbers; }

// In strict mode filterName must be the picture's only value for that filter: one tagged red and
// blue matches red loosely but not strictly. removeDuplicates then keeps only matches whose
// variant is "1", so a picture of which only another variant matches drops out altogether. The
// result comes back shuffled.
std::vector<std::string> DataProvider::FilterImage(const std::string& filterType,
                                                   const std::string& filterName, bool strictMode,
                                                   bool removeDuplicates) {
  std::vector<std::string> out;
  std::vector<const Core::Img*> matches;
  for (const Core::Img& img : T().allImages) {
    const auto& values = img.Values(filterType);
    bool match = strictMode ? (values.size() == 1 && values[0] == filterName)
                            : std::find(values.begin(), values.end(), filterName) != values.end();
    if (!match) continue;
    engine::log::Info(img.name());
    matches.push_back(&img);
  }
  for (const Core::Img* img : matches)
    if (!removeDuplicates || img->variant == "1") out.push_back(img->name());
  engine::log::Info("After Filter");
  for (auto& n : out) engine::log::Info(n);
  ShuffleHandler::Shuffle(out);
  return out;
}

// The key has to be one of Img::allFilters, since at() throws for others. A filter without values
// gives an empty string.
std::string DataProvider::RandomValue(const char* key) {
  const auto& values = T().imageTypes.at(key);
  if (values.empty()) return "";
  return values[engine::Random::Range(0, static_cast<int>(values.size()))];
}

void DataProvider::ShuffleAndTrim(std::vector<std::string>& list, int count) {
  // Shuffling before the cut makes the names that remain a random sample. Of 10 names a count of 4
  // keeps 4, a count of 12 keeps all 10, and a negative count keeps none.
  ShuffleHandler::Shuffle(list);
  if (count < static_cast<int>(list.size())) list.resize(std::max(count, 0));
}

std::vector<std::string> DataProvider::ByTag(const char* key, int count, std::string value, bool strictMode,
                                             bool removeDuplicates) {
  // An empty value means a random one. It is drawn once per call, so the names returned all share
  // it.
  if (value.empty()) value = RandomValue(key);
  auto list = FilterImage(key, value, strictMode, removeDuplicates);
  ShuffleAndTrim(list, count);
  return list;
}

std::vector<std::string> DataProvider::GetImageNamesByCategory(int count, std::string categoryName,
                                                               bool strictMode, bool removeDuplicates) {
  return ByTag(Core::Img::Category, count, std::move(categoryName), strictMode, removeDuplicates);
}
std::vector<std::string> DataProvider::GetImageNamesByObject(int count, std::string objectName,
                                                             bool strictMode, bool removeDuplicates) {
  return ByTag(Core::Img::Object, count, std::move(objectName), strictMode, removeDuplicates);
}
std::vector<std::string> DataProvider::GetImageNamesByColor(int count, std::string colorName, bool strictMode,
                                                            bool removeDuplicates) {
  return ByTag(Core::Img::Color, count, std::move(colorName), strictMode, removeDuplicates);
}
std::vector<std::string> DataProvider::GetImageNamesByShape(int count, std::string shapeName, bool strictMode,
                                                            bool removeDuplicates) {
  return ByTag(Core::Img::Shape, count, std::move(shapeName), strictMode, removeDuplicates);
}
std::vector<std::string> DataProvider::GetImageNamesByFunction(int count, std::string functionName,
                                                               bool strictMode, bool removeDuplicates) {
  return ByTag(Core::Img::Function, count, std::move(functionName), strictMode, removeDuplicates);
}

std::vector<std::string> DataProvider::GetRandomImagesNames(int count) {
  // Works on a copy, so the shuffle leaves the database order alone. Variants are not filtered
  // here.
  std::vector<std::string> names = Core::ImgDatabase::Instance().allImages;
  ShuffleAndTrim(names, count);
  return names;
}

// Returns the names that pass every non-empty filter, shuffled. If the category gives a, b, c and
// the colour gives b, c, d, the result is b and c in random order. Empty filters are skipped, and
// with no filter at all the result is empty. The first argument is ignored, so the list is not cut
// to a count.
std::vector<std::string> DataProvider::GetImageNames(int, const std::string& categoryName,
                                                     const std::string& objectName,
                                                     const std::string& colorName,
                                                     const std::string& shapeName,
                                                     const std::string& functionName, bool strictMode) {
  std::vector<std::vector<std::string>> lists;
  const std::pair<const char*, const std::string*> filters[] = {{Core::Img::Category, &categoryName},
                                                                {Core::Img::Object, &objectName},
                                                                {Core::Img::Color, &colorName},
                                                                {Core::Img::Shape, &shapeName},
                                                                {Core::Img::Function, &functionName}};
  for (auto& [key, value] : filters)
    if (!value->empty()) lists.push_back(FilterImage(key, *value, strictMode, false));
  if (lists.empty()) return {};
  std::vector<std::string> out;
  for (auto& name : lists[0]) {
    bool everywhere = std::all_of(lists.begin() + 1, lists.end(),
                                  [&](auto& l) { return std::find(l.begin(), l.end(), name) != l.end(); });
    // The second test keeps a name that occurs twice in the first list from being returned twice.
    if (everywhere && std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
  }
  ShuffleHandler::Shuffle(out);
  return out;
}

void DataProvider::GetRandomImages(int count, int setCount, OnComplete onComplete, bool removeDuplicates) {
  _onComplete = std::move(onComplete);
  std::vector<std::string> names;
  for (const Core::Img& img : T().allImages)
    if (!removeDuplicates || img.variant == "1") names.push_back(img.name());
  // Shuffled before the load because the loader keeps names from the front of the list, which
  // would otherwise be the same pictures each time.
  ShuffleHandler::Shuffle(names);
  LoadImagesFromAddressableAssets(names, count, setCount, "");
}

void DataProvider::GetImageByCategory(int count, int setCount, OnComplete onComplete,
                                      std::string categoryName, const std::string& imgPath, bool strictMode,
                                      bool removeDuplicates) {
  _onComplete = std::move(onComplete);
  if (categoryName.empty()) categoryName = RandomValue(Core::Img::Category);
  auto names = FilterImage(Core::Img::Category, categoryName, strictMode, removeDuplicates);
  LoadImagesFromAddressableAssets(names, count, setCount, imgPath);
}

// The caller's own vector is cut to size and its names are replaced by full addresses. Passing the
// same vector again would put the path in front a second time, so callers that need the names
// should keep a copy.
void DataProvider::GetImagesByName(std::vector<std::string>& images, int count, int setCount,
                                   OnComplete onComplete, const std::string& path) {
  _onComplete = std::move(onComplete);
  LoadImagesFromAddressableAssets(images, count, setCount, path);
}

void DataProvider::GetUpperCaseLettersImages(int count, int setCount, OnComplete onComplete) {
  _onComplete = std::move(onComplete);
  // A copy, since the loader rewrites the list it is given. The order is not shuffled, so 2 sets
  // of 3 load Capital_Letters_1 to Capital_Letters_6, and only the loaded sprites are mixed.
  auto names = T().upper;
  LoadImagesFromAddressableAssets(names, count, setCount, AlphabetsPath);
}

void DataProvider::GetLowerCaseLettersImages(int count, int setCount, OnComplete onComplete) {
  _onComplete = std::move(onComplete);
  auto names = T().lower;
  LoadImagesFromAddressableAssets(names, count, setCount, AlphabetsPath);
}

void DataProvider::GetNumberImages(int count, int setCount, OnComplete onComplete) {
  _onComplete = std::move(onComplete);
  auto names = T().numbers;
  LoadImagesFromAddressableAssets(names, count, setCount, NumbersPath);
}

void DataProvider::GetRealImagesByCategory(const std::string& categoryName, int count, int setCount,
                                           OnComplete onComplete) {
  _onComplete = std::move(onComplete);
  const auto* photos = Core::ImgDatabase::Instance().RealImages(categoryName);
  // A category without photos becomes an empty list, and the request still takes the normal route
  // through the loader.
  std::vector<std::string> names = photos ? *photos : std::vector<std::string>{};
  LoadImagesFromAddressableAssets(names, count, setCount, "RealImages/" + categoryName);
}

void DataProvider::LoadImagesFromAddressableAssets(std::vector<std::string>& imagesToFetch, int count,
                                                   int setCount, const std::string& subPath) {
  int required = count * setCount;
  engine::log::Info("Before Removing = " + std::to_string(imagesToFetch.size()) +
                    " Required = " + std::to_string(required));
  // Loads no more than can be dealt: 3 sets of 4 cut 20 names to 12. A shorter list is kept whole
  // and OnSpritesLoaded makes up the difference with repeats. A count of 0 switches the cut off,
  // so the full list is loaded.
  if (count != 0 && static_cast<int>(imagesToFetch.size()) > required)
    imagesToFetch.resize(std::max(required, 0));
  engine::log::Info("After Removing Length = " + std::to_string(imagesToFetch.size()) +
                    " Required = " + std::to_string(required));
  for (auto& name : imagesToFetch)
    name = std::string(ImagePath) + (subPath.empty() ? "" : subPath + "/") + name;

  // A weak reference, so a pending load does not keep a released provider alive.
  std::weak_ptr<DataProvider> weak = self_;
  AddressableAssets::AddressableAssetLoader::Instance().GetCommonImagesIResources(
      imagesToFetch, nullptr, [weak, count, setCount](std::vector<engine::ResourceLocation> locations) {
        auto self = weak.lock();
        if (!self) return;  // released meanwhile: nothing is delivered
        std::vector<std::string> addresses;
        for (auto& l : locations) addresses.push_back(l.address);
        auto op = engine::Catalogue::Get().LoadSpritesAsync(addresses);
        self->_loadImageAsyncOperation = op;
        // _loadImageAsyncOperation holds just the latest load, while _loads collects them all for
        // ReleaseAddressablesAssets.
        self->_loads.push_back(op);
        op.Completed([weak, count, setCount](engine::AsyncOperation<engine::SpriteList> done) {
          auto provider = weak.lock();
          if (!provider) return;
          // Only a failure that brought no sprites ends here. A load that failed in part goes on
          // with the sprites it did bring.
          if (done.result().empty() && !done.succeeded()) {
            engine::log::Error("Sprite set load failed: " + done.error());
            if (provider->onLoadFailed) provider->onLoadFailed(done.error());
            return;
          }
          provider->OnSpritesLoaded(done.result(), count, setCount);
        });
      });
}

void DataProvider::OnSpritesLoaded(std::vector<SpriteRef> loadedImages, int count, int setCount) {
  // Missing sprites go first, because the size decides below how the sets are dealt and the names
  // are read without a null check.
  std::erase(loadedImages, nullptr);
  ShuffleHandler::Shuffle(loadedImages);
  engine::log::Info("Images loaded successfully!");
  SpriteSets sets;
  // A single set takes all the loaded sprites, as the loader has already cut the list. With a
  // count of 0 that is the whole list.
  if (setCount == 1) {
    sets.push_back(loadedImages);
  } else if (static_cast<int>(loadedImages.size()) < count * setCount) {
    std::string names;
    for (auto& s : loadedImages) names += s->name + "\n";
    engine::log::Info(names);
    if (loadedImages.empty() && count > 0) {
      // Nothing to deal from: report it rather than deal empty pictures.
      engine::log::Error("No pictures loaded for a set request");
      if (onLoadFailed) onLoadFailed("No pictures loaded");
      return;
    }
    // Too few sprites for separate sets, so each place is drawn at random from all of them. With 5
    // sprites for 2 sets of 4, no sprite should appear twice within a set, but the two sets must
    // share some.
    for (int s = 0; s < setCount; ++s) {
      std::vector<SpriteRef> set;
      for (int c = 0; c < count; ++c) {
        SpriteRef pick;
        int draws = 0;
        for (;;) {
          pick = loadedImages[engine::Random::Range(0, static_cast<int>(loadedImages.size()))];
          ++draws;
          if (std::find(set.begin(), set.end(), pick) == set.end()) break;
          // A set larger than the number of different sprites can never be filled without a
          // repeat. With 3 sprites and a count of 4, the fourth place runs to the limit and then
          // accepts the sprite drawn last.
          if (draws >= ErrorBreakLimit) {
            engine::log::Error("Infinite do while loop");
            break;
          }
        }
        set.push_back(pick);
      }
      sets.push_back(std::move(set));
    }
  } else {
    // Enough sprites for separate sets, so each takes its own slice: with a count of 4, set 0 gets
    // positions 0 to 3 and set 1 gets 4 to 7. The size test above keeps the last slice inside the
    // list, and sprites left over are not dealt.
    for (int s = 0; s < setCount; ++s)
      sets.emplace_back(loadedImages.begin() + s * count, loadedImages.begin() + (s + 1) * count);
  }
  if (_onComplete) _onComplete(std::move(sets));
}

void DataProvider::ReleaseAddressablesAssets() {
  ProviderSlot& slot = Slot();
  // Resetting the slot may drop the last other owner, and the members used below would then be
  // gone. References obtained from GetInstance must not be used after this call.
  std::shared_ptr<DataProvider> keep = slot.current;  // this object, until the end of the call
  slot.current.reset();
  _onComplete = nullptr;
  bool released = false;
  // Release stands on the left of the || so that it runs for every handle. The other way round,
  // the first success would skip the remaining ones.
  for (auto& h : _loads) released = engine::Catalogue::Get().Release(h) || released;
  _loads.clear();
  engine::log::Info(released ? "DataProvider: Memory released" : "DataProvider: Nothing to release!");
}

}  // namespace Zentaly::CommonData
