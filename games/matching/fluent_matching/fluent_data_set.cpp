/*
 * Turns a game name into levels of picture pairs and delivers them together with their sprites. A
 * load picks one pair source by name, and the source gathers names, pairs them and deals them into
 * levels using the stored row length and level count. The pairs stay in the builder while the
 * pictures are fetched, and both then go to the stored callback. Counts must therefore be set
 * before a source runs, which the load does first.
 */
#include "games/matching/fluent_matching/fluent_data_set.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Zentaly::Games::B5::FluentMatching {

// Shared ownership is required for LoadGameData, since shared_from_this throws on a builder that
// no shared_ptr owns. The pair sources alone also work on a plain local builder.
std::shared_ptr<DataSetFm> DataSetFm::GetInstance() { return std::make_shared<DataSetFm>(); }

DataSetFm::DataSetFm() {
  Instructions = {
      {"FluentMatching_Match2DShapes", "Instructions/match the same shapes_Nubo"},
      {"FluentMatching_Match3DShapes", "Instructions/match the same shapes_Nubo"},
      {"FluentMatching_MatchAnimals", "Instructions/match the same animals_Nubo"},
      {"FluentMatching_MatchNumbers", "Instructions/match the same numbers_Nubo"},
      {"FluentMatching_MatchVehicles", "Instructions/match the same vehicles_Nubo"},
      {"FluentMatching_CommunityHelpers", "Instructions/complete the puzzle_Nubo"},
  };
  // Compared as whole names, so another picture of the same animal with a different number or
  // colour still gets through.
  _prohibitedImages = {"wildanimals_tiger_2_#_#_#", "wildanimals_monkey_2_#_#_#", "wildanimals_lion_2_#_#_#",
                       "wildanimals_elephant_2_#_#_#", "wildanimals_deer_2_brown_#_#"};
}

// The list is built on the first call and shared by all builders afterwards, so the returned
// reference stays valid.
const std::vector<std::string>& DataSetFm::VehicleImages() {
  static const std::vector<std::string> names = {"vehicles$construction$land_bulldozer_1_#_#_#",
                                                 "vehicles$construction$land_cement-mixer_1_#_#_#",
                                                 "vehicles$construction$land_crane_2_#_#_#",
                                                 "vehicles$construction$land_dump-truck_1_#_#_#",
                                                 "vehicles$construction$land_truck_2_#_#_#",
                                                 "vehicles$construction$land_jcb_1_#_#_#",
                                                 "vehicles$construction$land_road-roller_1_#_#_#",
                                                 "vehicles$land_bicycle_1_#_#_ride",
                                                 "vehicles$land_bus_2_yellow_#_ride",
                                                 "vehicles$land_car_2_red_#_ride",
                                                 "vehicles$land_fire-truck_1_red_#_ride",
                                                 "vehicles$land_motorcycle_1_blue_#_ride"};
  return names;
}

void DataSetFm::LoadGameData(int perLevelImageCount, int repeatTimes, const std::string& gameType,
                             OnPairDataComplete onComplete, const std::string& path) {
  _onComplete = std::move(onComplete);
  _perLevelImageCount = perLevelImageCount;
  _repeatTimes = repeatTimes;
  // Four cards a row over five levels asks for 20 names. Only the shape and animal sources take
  // this count; the others deal from fixed lists.
  const int count = _perLevelImageCount * _repeatTimes;
  // Clearing first means an unknown name leaves no pairs from an earlier load behind.
  _allGameData = {};
  if (gameType == "FluentMatching_Match2DShapes")
    _allGameData = Load2DShapesDataSet(count, "2DShapes");
  else if (gameType == "FluentMatching_Match3DShapes")
    _allGameData = Load2DShapesDataSet(count, "3DShapes");
  else if (gameType == "FluentMatching_MatchAnimals")
    _allGameData = LoadCategoryDataSet(count, "wildanimals");
  else if (gameType == "FluentMatching_MatchVehicles")
    _allGameData = LoadVehiclesCategoryDataSet();
  else if (gameType == "FluentMatching_MatchNumbers")
    _allGameData = LoadNumbersDataSet();
  else if (gameType == "FluentMatching_CommunityHelpers")
    _allGameData = LoadCommunityHelpersDataSet();
  else
    engine::log::Error("No pair data for game: " + gameType);

  // The lambda's shared pointer keeps this builder alive until the pictures arrive, even if the
  // caller has dropped its own.
  std::shared_ptr<DataSetFm> self = shared_from_this();
  FetchPairPictures(_allGameData, path, [self](std::vector<CommonData::SpriteRef> sprites) {
    self->OnSpritesLoadComplete(std::move(sprites));
  });
}

void DataSetFm::OnSpritesLoadComplete(std::vector<CommonData::SpriteRef> sprites) {
  // An empty std::function would throw when called, so a load without a callback ends here.
  if (!_onComplete) return;
  // The callback may start a new request that replaces this builder in the provider's slot.
  OnPairDataComplete onComplete = _onComplete;
  onComplete(_allGameData, std::move(sprites));
}

// The level count goes before the row length here, the reverse of LoadGameData. Both are ints, so
// a swap would compile and deal five cards on three levels instead of three on five. The B5
// qualifier is needed because this method hides the free function of the same name.
PairData DataSetFm::GenerateGameData(const LevelPairs& allPairs) const {
  return B5::GenerateGameData(allPairs, _repeatTimes, _perLevelImageCount);
}

// Serves both shape games; only the category tells them apart.
PairData DataSetFm::Load2DShapesDataSet(int count, const std::string& category) {
  auto names = CommonData::DataProvider::GetInstance().GetImageNamesByCategory(count, category, false, false);
  return GenerateGameData(SelfPairs(names));
}

PairData DataSetFm::LoadCategoryDataSet(int count, const std::string& category) {
  auto names = CommonData::DataProvider::GetInstance().GetImageNamesByCategory(count, category, false, false);
  // The filter runs after the names are fetched, so fewer than `count` may remain: 16 animals less
  // five leave 11. A game of 20 pairs then has to use some animals again.
  std::erase_if(names, [&](const std::string& n) {
    return std::find(_prohibitedImages.begin(), _prohibitedImages.end(), n) != _prohibitedImages.end();
  });
  return GenerateGameData(SelfPairs(names));
}

PairData DataSetFm::LoadVehiclesCategoryDataSet() { return GenerateGameData(SelfPairs(VehicleImages())); }

PairData DataSetFm::LoadNumbersDataSet() {
  std::vector<std::string> names;
  // Ten names, Number_0 to Number_9, fewer than the 15 pairs of a game with three cards on five
  // levels, so some numbers return in later levels.
  for (int n = 0; n <= 9; ++n) names.push_back("Number_" + std::to_string(n));
  return GenerateGameData(SelfPairs(names));
}

PairData DataSetFm::LoadCommunityHelpersDataSet() {
  LevelPairs pairs;
  // The even picture is the key and the odd one before it the partner: k = 1 joins 2 with 1, and k
  // = 16 joins 32 with 31.
  for (int k = 1; k <= 16; ++k)
    pairs.Add("Community_helpers_" + std::to_string(2 * k), "Community_helpers_" + std::to_string(2 * k - 1));
  return GenerateGameData(pairs);
}

}  // namespace Zentaly::Games::B5::FluentMatching
