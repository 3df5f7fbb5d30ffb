#pragma once

// What makes a pair in the two line-matching games: per level an insertion-ordered map
// from a key picture name to its partner picture name, and the builder that deals the
// pairs of one game name into levels and loads their pictures as one sprite set.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/pictures/data_provider.h"
#include "core/tutorial/shuffle_handler.h"

namespace Zentaly::Games::B5 {

// One level: key picture name -> partner picture name, in the order the pairs were added
// (the games fill their rows in that order before shuffling them).
using LevelPairs = OrderedMap<std::string, std::string>;
// Level index (0 for the first level) -> that level's pairs.
using PairData = std::map<int, LevelPairs>;
using OnPairDataComplete = std::function<void(PairData, std::vector<CommonData::SpriteRef>)>;

// Deals `allPairs` in a random order into `repeatTimes` levels of `perLevelImageCount`
// pairs, wrapping around to the first pair when the source is shorter than the game. A
// pair whose key a level already holds is passed over, so a short source gives a level
// fewer pairs instead of a repeated key; an empty source gives empty levels.
PairData GenerateGameData(const LevelPairs& allPairs, int repeatTimes, int perLevelImageCount);

// Every picture name the pairs use, once each: levels in index order, each pair's key
// before its partner.
std::vector<std::string> CollectImageNames(const PairData& data);

// Pairs of each picture with itself (the same picture in both rows).
LevelPairs SelfPairs(const std::vector<std::string>& names);

// Loads every picture the pairs use as one sprite set (under "AllImages/" + `path`) and
// hands the sprites to `delivered`; with no picture to load it answers at once with none.
void FetchPairPictures(const PairData& data, const std::string& path,
                       std::function<void(std::vector<CommonData::SpriteRef>)> delivered);

}  // namespace Zentaly::Games::B5

namespace Zentaly::Games::B5::LineMatching {

// The visual theme of one run of the line-matching game; every picture may be empty.
struct MatchingGameSet {
  CommonData::SpriteRef Bg;          // empty when the theme's background is a plain colour
  CommonData::SpriteRef MatchPoint;  // the dot a line starts from
  CommonData::SpriteRef CardBg;      // empty when the theme has no card backgrounds
};

// The pair builder of the thirteen line-matching game names. It lives for one request:
// the picture provider's completion slot keeps it alive until the sprites arrive.
class DataSetFm : public std::enable_shared_from_this<DataSetFm> {
 public:
  static constexpr int PerLevelImageCount = 4;
  static constexpr int RepeatTimes = 5;

  // A new builder on every call; nothing is cached.
  static std::shared_ptr<DataSetFm> GetInstance();

  DataSetFm();

  // Game name -> instruction clip key.
  std::map<std::string, std::string> Instructions;

  // Builds the pairs of `gameType` at once and starts loading their pictures from the
  // sub-folder `path` ("" for none); `onComplete` gets the pairs and the sprites. A name
  // outside the thirteen logs an error and delivers empty pairs with no pictures.
  void LoadGameData(const std::string& gameType, OnPairDataComplete onComplete, const std::string& path);
  void OnSpritesLoadComplete(std::vector<CommonData::SpriteRef> sprites);

  PairData GenerateGameData(const LevelPairs& allPairs) const;

  // The pair sources, one per kind of game.
  PairData LoadSimilarDataSet(int count);
  PairData LoadMatchShadowDataSet(int count, const std::string& category);
  PairData LoadCapitalLetterDataSet();
  PairData LoadSmallLetterDataSet();
  PairData LoadMixedLetterDataSet();
  PairData LoadAssociatedDataSet();
  PairData LoadColorDataSet();
  PairData LoadFunctionDataSet();
  PairData LoadClassDataSet();

  // The word rows of the colour, function and category games (one row per level).
  using Quadruple = std::vector<std::string>;
  static const std::vector<Quadruple>& ColorTable();
  static const std::vector<Quadruple>& FunctionTable();
  static const std::vector<Quadruple>& ClassTable();

  const PairData& allGameData() const { return _allGameData; }

 private:
  using WordQuery = std::vector<std::string> (CommonData::DataProvider::*)(int, std::string, bool, bool);
  PairData LoadLetterDataSet(const std::string& keyPrefix, const std::string& partnerPrefix);
  PairData LoadWordDataSet(const std::vector<Quadruple>& table, WordQuery query);

  std::vector<int> _alphabetsIndexes;
  PairData _allGameData;
  OnPairDataComplete _onComplete;
};

}  // namespace Zentaly::Games::B5::LineMatching
