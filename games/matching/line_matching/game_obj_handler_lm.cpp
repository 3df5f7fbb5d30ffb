#include "games/matching/line_matching/game_obj_handler_lm.h"

#include "core/game_host/game_loader.h"
#include "engine/core/log.h"

namespace Zentaly::Games::B5::LineMatching {

void GameObjHandlerLm::Awake() {
  instance_ = engine::Handle<GameObjHandlerLm>(this);
  _allMatchingGameData = {
      {"Match_Similar", matchSimilar},
      {"Match_By_Function", matchByFunction},
      {"Match_By_Color", matchByColor},
      {"Match_By_Class", matchByClass},
      {"Match_Capital_Letters", matchCapitalLetters},
      {"Match_Small_Letters", matchSmallLetters},
      {"Match_Mixed_Letters", matchMixedLetters},
      {"Match_Associated", matchAssociated},
      {"Match_By_Shadow_Food", matchByShadowFood},
      {"Match_By_Shadow_Clothes", matchByShadowClothes},
      {"Match_By_Shadow_Vehicles", matchByShadowVehicles},
      {"Match_By_Angle", matchByAngle},
      {"Match_By_Size", matchBySize},
  };
}

void GameObjHandlerLm::OnDestroy() {
  if (instance_.Get() == this) instance_ = {};
}

MatchingGameSet GameObjHandlerLm::GetCurrentGameSet(const std::string& gameName) {
  MatchingGameSet set;
  auto it = _allMatchingGameData.find(gameName);
  if (it == _allMatchingGameData.end()) {
    engine::log::Error("No game data found:" + gameName);
    return set;
  }
  const LineMatchingGameData& data = it->second;
  int index = data.bgs.empty() ? 0 : engine::Random::Range(0, static_cast<int>(data.bgs.size()));
  auto at = [index](const auto& list) {
    return index < static_cast<int>(list.size()) ? list[index]
                                                 : typename std::decay_t<decltype(list)>::value_type{};
  };
  if (data.bgType == BgType::Sprite)
    set.Bg = at(data.bgs);
  else if (index < static_cast<int>(data.bgColors.size()))
    MainApp::GamePlay::GameLoader::SetBgColor(data.bgColors[index]);
  set.MatchPoint = at(data.matchPoints);
  if (!data.cardBgs.empty()) set.CardBg = at(data.cardBgs);
  return set;
}

}  // namespace Zentaly::Games::B5::LineMatching
