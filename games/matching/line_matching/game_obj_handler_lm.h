#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "engine/core/engine.h"
#include "games/matching/line_matching/line_matching_game_data.h"
#include "games/matching/line_matching/line_matching_pair_data.h"

namespace Zentaly::Games::B5::LineMatching {

// The scene registry of the line-matching template: the rows, the star, the match-point
// pictures, the themes of the thirteen game names and the cards still to be matched.
class GameObjHandlerLm : public engine::Component {
 public:
  static GameObjHandlerLm* Instance() { return instance_.Get(); }

  // Template fields.
  engine::Handle<engine::Object> bg;
  engine::Handle<engine::Object> set1;
  engine::Handle<engine::Object> set2;
  Prefab spawnStar;
  CommonData::SpriteRef whiteMatchPoint;
  LineMatchingGameData matchSimilar, matchByFunction, matchByColor, matchByClass, matchCapitalLetters,
      matchSmallLetters, matchMixedLetters, matchAssociated, matchByShadowFood, matchByShadowClothes,
      matchByShadowVehicles, matchByAngle, matchBySize;

  // The cards that can still be matched in this level: row 1's in card order, then row 2's
  // (for the angle and size games the picture child of each card).
  std::vector<engine::Handle<engine::Object>> CurrentActiveObjects;

  // Draws the run's theme of `gameName`; an empty set for a name without themes.
  MatchingGameSet GetCurrentGameSet(const std::string& gameName);

 protected:
  // The theme table is built on waking, so it is there before the game component starts.
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline engine::Handle<GameObjHandlerLm> instance_;
  std::map<std::string, LineMatchingGameData> _allMatchingGameData;
};

}  // namespace Zentaly::Games::B5::LineMatching
