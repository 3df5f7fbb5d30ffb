#include "games/matching/line_matching/line_matching_pair_data.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"

namespace Zentaly::Games::B5 {

PairData GenerateGameData(const LevelPairs& allPairs, int repeatTimes, int perLevelImageCount) {
  LevelPairs pairs = ShuffleHandler::Shuffle(allPairs);
  PairData data;
  if (!pairs.empty()) {
    engine::log::Info("Element at 0 = " + pairs[0].first);
    std::string all;
    for (auto& [key, partner] : pairs) all += "\n " + key + " " + partner;
    engine::log::Info(all);
  }
  size_t cursor = 0;
  for (int level = 0; level < repeatTimes; ++level) {
    LevelPairs& levelPairs = data[level];
    // At most one full turn of the source per level: a source shorter than a level ends
    // the level early instead of adding the same key twice.
    for (size_t taken = 0; taken < pairs.size() && static_cast<int>(levelPairs.size()) < perLevelImageCount;
         ++taken) {
      const auto& [key, partner] = pairs[cursor];
      cursor = (cursor + 1) % pairs.size();
      if (!levelPairs.ContainsKey(key)) levelPairs.Add(key, partner);
    }
  }
  return data;
}

std::vector<std::string> CollectImageNames(const PairData& data) {
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (auto& [level, pairs] : data)
    for (auto& [key, partner] : pairs) {
      if (seen.insert(key).second) names.push_back(key);
      if (seen.insert(partner).second) names.push_back(partner);
    }
  return names;
}

LevelPairs SelfPairs(const std::vector<std::string>& names) {
  LevelPairs pairs;
  for (auto& n : names) pairs.Add(n, n);
  return pairs;
}

void FetchPairPictures(const PairData& data, const std::string& path,
                       std::function<void(std::vector<CommonData::SpriteRef>)> delivered) {
  std::vector<std::string> names = CollectImageNames(data);
  engine::log::Info("Images to be fetched = " + std::to_string(names.size()));
  if (names.empty()) {
    // Nothing to load: answer at once rather than ask the provider for an empty set.
    delivered({});
    return;
  }
  int count = static_cast<int>(names.size());
  CommonData::DataProvider::GetInstance().GetImagesByName(
      names, count, 1,
      [delivered = std::move(delivered)](CommonData::SpriteSets sets) {
        delivered(sets.empty() ? std::vector<CommonData::SpriteRef>{} : sets.front());
      },
      path);
}

}  // namespace Zentaly::Games::B5

namespace Zentaly::Games::B5::LineMatching {

namespace {

// Two digits, as the associated pictures are numbered.
std::string TwoDigits(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }

}  // namespace

std::shared_ptr<DataSetFm> DataSetFm::GetInstance() { return std::make_shared<DataSetFm>(); }

DataSetFm::DataSetFm() {
  Instructions = {
      {"Match_Associated", "Instructions/match the associated pictures_Nubo"},
      {"Match_By_Color", "Instructions/match the objects with the same color_Nubo"},
      {"Match_By_Function", "Instructions/match the related pictures_Nubo"},
      {"Match_By_Class", "Instructions/match the pictures which belong to the same group_Nubo"},
      {"Match_Similar", "Instructions/match the same pictures_Nubo"},
      {"Match_Capital_Letters", "Instructions/match the same letters_Nubo"},
      {"Match_Small_Letters", "Instructions/match the same letters_Nubo"},
      {"Match_Mixed_Letters", "Instructions/match the same letters_Nubo"},
      {"Match_By_Shadow_Food", "Instructions/match the objects to its shadow_Nubo"},
      {"Match_By_Shadow_Vehicles", "Instructions/match the objects to its shadow_Nubo"},
      {"Match_By_Shadow_Clothes", "Instructions/match the objects to its shadow_Nubo"},
      {"Match_By_Angle", "Instructions/match the objects_Nubo"},
      {"Match_By_Size", "Instructions/match the objects by their size_Nubo"},
  };
  for (int n = 1; n <= 26; ++n) _alphabetsIndexes.push_back(n);
}

const std::vector<DataSetFm::Quadruple>& DataSetFm::ColorTable() {
  static const std::vector<Quadruple> table = {{"blue", "brown", "green", "red"},
                                               {"yellow", "pink", "white", "purple"},
                                               {"green", "red", "yellow", "pink"},
                                               {"blue", "green", "pink", "purple"},
                                               {"brown", "red", "white", "orange"}};
  return table;
}

const std::vector<DataSetFm::Quadruple>& DataSetFm::FunctionTable() {
  static const std::vector<Quadruple> table = {{"eat", "ride", "wear", "sit"},
                                               {"store", "swim", "sleep", "write"},
                                               {"eat", "sit", "swim", "play"},
                                               {"ride", "store", "sleep", "wear"},
                                               {"swim", "write", "play", "sit"}};
  return table;
}

const std::vector<DataSetFm::Quadruple>& DataSetFm::ClassTable() {
  static const std::vector<Quadruple> table = {{"bathroom", "fruits", "clothes", "furniture"},
                                               {"fish", "birds", "music-instruments", "kitchen"},
                                               {"furniture", "vegetables", "vehicles", "bathroom"},
                                               {"clothes", "fruits", "birds", "vehicles"},
                                               {"vehicles", "food", "furniture", "clothes"}};
  return table;
}

void DataSetFm::LoadGameData(const std::string& gameType, OnPairDataComplete onComplete,
                             const std::string& path) {
  _onComplete = std::move(onComplete);
  if (gameType == "Match_Similar" || gameType == "Match_By_Angle" || gameType == "Match_By_Size")
    _allGameData = LoadSimilarDataSet(20);
  else if (gameType == "Match_By_Shadow_Food")
    _allGameData = LoadMatchShadowDataSet(20, "food");
  else if (gameType == "Match_By_Shadow_Clothes")
    _allGameData = LoadMatchShadowDataSet(20, "clothes");
  else if (gameType == "Match_By_Shadow_Vehicles")
    _allGameData = LoadMatchShadowDataSet(20, "vehicles");
  else if (gameType == "Match_Capital_Letters")
    _allGameData = LoadCapitalLetterDataSet();
  else if (gameType == "Match_Small_Letters")
    _allGameData = LoadSmallLetterDataSet();
  else if (gameType == "Match_Mixed_Letters")
    _allGameData = LoadMixedLetterDataSet();
  else if (gameType == "Match_Associated")
    _allGameData = LoadAssociatedDataSet();
  else if (gameType == "Match_By_Color")
    _allGameData = LoadColorDataSet();
  else if (gameType == "Match_By_Function")
    _allGameData = LoadFunctionDataSet();
  else if (gameType == "Match_By_Class")
    _allGameData = LoadClassDataSet();
  else
    engine::log::Error("No pair data for game: " + gameType);

  std::shared_ptr<DataSetFm> self = shared_from_this();
  FetchPairPictures(_allGameData, path, [self](std::vector<CommonData::SpriteRef> sprites) {
    self->OnSpritesLoadComplete(std::move(sprites));
  });
}

void DataSetFm::OnSpritesLoadComplete(std::vector<CommonData::SpriteRef> sprites) {
  if (!_onComplete) return;
  // The callback may start a new request that replaces this builder in the provider's slot.
  OnPairDataComplete onComplete = _onComplete;
  onComplete(_allGameData, std::move(sprites));
}

PairData DataSetFm::GenerateGameData(const LevelPairs& allPairs) const {
  return B5::GenerateGameData(allPairs, RepeatTimes, PerLevelImageCount);
}

PairData DataSetFm::LoadSimilarDataSet(int count) {
  return GenerateGameData(SelfPairs(CommonData::DataProvider::GetInstance().GetRandomImagesNames(count)));
}

PairData DataSetFm::LoadMatchShadowDataSet(int count, const std::string& category) {
  return GenerateGameData(SelfPairs(
      CommonData::DataProvider::GetInstance().GetImageNamesByCategory(count, category, false, false)));
}

PairData DataSetFm::LoadLetterDataSet(const std::string& keyPrefix, const std::string& partnerPrefix) {
  ShuffleHandler::Shuffle(_alphabetsIndexes);
  LevelPairs pairs;
  for (int n : _alphabetsIndexes) pairs.Add(keyPrefix + std::to_string(n), partnerPrefix + std::to_string(n));
  return GenerateGameData(pairs);
}

PairData DataSetFm::LoadCapitalLetterDataSet() {
  return LoadLetterDataSet("Capital_Letters_", "Capital_Letters_");
}
PairData DataSetFm::LoadSmallLetterDataSet() { return LoadLetterDataSet("Small_Letters_", "Small_Letters_"); }
PairData DataSetFm::LoadMixedLetterDataSet() {
  return LoadLetterDataSet("Capital_Letters_", "Small_Letters_");
}

PairData DataSetFm::LoadAssociatedDataSet() {
  LevelPairs pairs;
  for (int i = 1; i <= 61; i += 2)
    pairs.Add("associated picture_00" + TwoDigits(i), "associated picture_00" + TwoDigits(i + 1));
  return GenerateGameData(pairs);
}

PairData DataSetFm::LoadColorDataSet() {
  return LoadWordDataSet(ColorTable(), &CommonData::DataProvider::GetImageNamesByColor);
}
PairData DataSetFm::LoadFunctionDataSet() {
  return LoadWordDataSet(FunctionTable(), &CommonData::DataProvider::GetImageNamesByFunction);
}
PairData DataSetFm::LoadClassDataSet() {
  return LoadWordDataSet(ClassTable(), &CommonData::DataProvider::GetImageNamesByCategory);
}

PairData DataSetFm::LoadWordDataSet(const std::vector<Quadruple>& table, WordQuery query) {
  std::vector<Quadruple> rows = table;
  ShuffleHandler::Shuffle(rows);
  PairData data;
  auto& provider = CommonData::DataProvider::GetInstance();
  for (int level = 0; level < static_cast<int>(rows.size()); ++level) {
    ShuffleHandler::Shuffle(rows);
    LevelPairs& pairs = data[level];
    std::set<std::string> used;
    for (const std::string& word : rows[level]) {
      // Every picture of the word in random order; the first two that this level does not
      // show yet become the pair, so a picture with two colours (or two categories) can
      // not stand in two pairs of one level.
      std::vector<std::string> names =
          (provider.*query)(CommonData::DataProvider::ErrorBreakLimit, word, false, false);
      std::vector<std::string> fresh;
      for (auto& n : names)
        if (!used.contains(n) && std::find(fresh.begin(), fresh.end(), n) == fresh.end()) {
          fresh.push_back(n);
          if (fresh.size() == 2) break;
        }
      if (fresh.size() < 2) {
        engine::log::Error("Null on ->" + word);
        continue;
      }
      used.insert(fresh[0]);
      used.insert(fresh[1]);
      pairs.Add(fresh[0], fresh[1]);
    }
  }
  return data;
}

}  // namespace Zentaly::Games::B5::LineMatching
