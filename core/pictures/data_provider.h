#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/audio/main_app_database.h"
#include "core/pictures/img.h"
#include "engine/assets/async_operation.h"

namespace engine {
class Sprite;
}

namespace Zentaly::CommonData {

using SpriteRef = std::shared_ptr<engine::Sprite>;
using SpriteSets = std::vector<std::vector<SpriteRef>>;

// Where games get pictures: name queries answered at once, and sprite sets loaded from
// the catalogue and dealt later to one pending callback (a new request replaces it).
class DataProvider {
 public:
  using OnComplete = std::function<void(SpriteSets)>;

  static constexpr const char* ImagePath = "AllImages/";
  static constexpr const char* AlphabetsPath = "Alphabets";
  static constexpr const char* NumbersPath = "Numbers";
  static constexpr int ErrorBreakLimit = 1000;

  // The current provider, made on first use and after ReleaseAddressablesAssets.
  static DataProvider& GetInstance();

  // The built-in clip set, kept here for the audio service.
  static void SetMainAppDatabase(MainAppDatabase mainAppDb);
  static const MainAppDatabase& mainAppDatabase();

  // The tag tables, built once per run.
  static const std::vector<Core::Img>& allImages();
  static const std::map<std::string, std::vector<std::string>>& imageTypes();
  static const std::vector<std::string>& upperCaseLetters();
  static const std::vector<std::string>& lowerCaseLetters();
  static const std::vector<std::string>& numbers();

  // --- name queries ---
  std::vector<std::string> GetImageNamesByCategory(int count, std::string categoryName, bool strictMode,
                                                   bool removeDuplicates);
  std::vector<std::string> GetImageNamesByObject(int count, std::string objectName, bool strictMode,
                                                 bool removeDuplicates);
  std::vector<std::string> GetImageNamesByColor(int count, std::string colorName, bool strictMode,
                                                bool removeDuplicates);
  std::vector<std::string> GetImageNamesByShape(int count, std::string shapeName, bool strictMode,
                                                bool removeDuplicates);
  std::vector<std::string> GetImageNamesByFunction(int count, std::string functionName, bool strictMode,
                                                   bool removeDuplicates);
  std::vector<std::string> GetRandomImagesNames(int count);
  std::vector<std::string> GetImageNames(int count, const std::string& categoryName,
                                         const std::string& objectName, const std::string& colorName,
                                         const std::string& shapeName, const std::string& functionName,
                                         bool strictMode);

  // --- sprite sets ---
  void GetRandomImages(int count, int setCount, OnComplete onComplete, bool removeDuplicates);
  void GetImageByCategory(int count, int setCount, OnComplete onComplete, std::string categoryName,
                          const std::string& imgPath, bool strictMode, bool removeDuplicates);
  void GetImagesByName(std::vector<std::string>& images, int count, int setCount, OnComplete onComplete,
                       const std::string& path);
  void GetUpperCaseLettersImages(int count, int setCount, OnComplete onComplete);
  void GetLowerCaseLettersImages(int count, int setCount, OnComplete onComplete);
  void GetNumberImages(int count, int setCount, OnComplete onComplete);
  void GetRealImagesByCategory(const std::string& categoryName, int count, int setCount,
                               OnComplete onComplete);

  // Forgets this provider and releases its most recent load.
  void ReleaseAddressablesAssets();

  // A batch that failed to load entirely is reported here (with its error), so a game
  // can leave instead of waiting for pictures that never come.
  std::function<void(const std::string&)> onLoadFailed;

  // Filter of one tag key, in catalogue order, then shuffled.
  std::vector<std::string> FilterImage(const std::string& filterType, const std::string& filterName,
                                       bool strictMode, bool removeDuplicates);

 private:
  std::vector<std::string> ByTag(const char* key, int count, std::string value, bool strictMode,
                                 bool removeDuplicates);
  std::string RandomValue(const char* key);
  static void ShuffleAndTrim(std::vector<std::string>& list, int count);
  void LoadImagesFromAddressableAssets(std::vector<std::string>& imagesToFetch, int count, int setCount,
                                       const std::string& subPath);
  void OnSpritesLoaded(std::vector<SpriteRef> loadedImages, int count, int setCount);

  OnComplete _onComplete;
  engine::AsyncHandle _loadImageAsyncOperation;
  // Every batch since the last release: an earlier set a game still shows stays loaded.
  std::vector<engine::AsyncHandle> _loads;
  std::weak_ptr<DataProvider> self_;
};

}  // namespace Zentaly::CommonData
