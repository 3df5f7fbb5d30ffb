#pragma once

// The pair builder of the six fluent matching game names: it deals the pairs of one game
// name into levels of the template's row length and loads their pictures as one set.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/matching/line_matching/line_matching_pair_data.h"

namespace Zentaly::Games::B5::FluentMatching {

class DataSetFm : public std::enable_shared_from_this<DataSetFm> {
 public:
  // A new builder on every call; nothing is cached.
  static std::shared_ptr<DataSetFm> GetInstance();

  DataSetFm();

  // Game name -> instruction clip key.
  std::map<std::string, std::string> Instructions;

  // Builds the pairs of `gameType` at once (`repeatTimes` levels of `perLevelImageCount`
  // pairs) and starts loading their pictures from the sub-folder `path` ("" for none);
  // `onComplete` gets the pairs and the sprites. A name outside the six logs an error and
  // delivers empty pairs with no pictures.
  void LoadGameData(int perLevelImageCount, int repeatTimes, const std::string& gameType,
                    OnPairDataComplete onComplete, const std::string& path);
  void OnSpritesLoadComplete(std::vector<CommonData::SpriteRef> sprites);

  PairData GenerateGameData(const LevelPairs& allPairs) const;

  // The pair sources.
  PairData Load2DShapesDataSet(int count, const std::string& category);
  PairData LoadCategoryDataSet(int count, const std::string& category);
  PairData LoadVehiclesCategoryDataSet();
  PairData LoadNumbersDataSet();
  PairData LoadCommunityHelpersDataSet();

  static const std::vector<std::string>& VehicleImages();
  const std::vector<std::string>& prohibitedImages() const { return _prohibitedImages; }
  const PairData& allGameData() const { return _allGameData; }

 private:
  int _perLevelImageCount = 3;
  int _repeatTimes = 5;
  std::vector<std::string> _prohibitedImages;
  PairData _allGameData;
  OnPairDataComplete _onComplete;
};

}  // namespace Zentaly::Games::B5::FluentMatching
