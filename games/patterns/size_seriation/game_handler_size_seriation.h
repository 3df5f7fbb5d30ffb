#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "games/patterns/common/ordering_game.h"

namespace Zentaly::Games::Patterns {

// Size ordering: three rows of toy silhouettes, a big, a medium and a small row; each deal
// brings one toy at its three sizes, and each goes onto the row of its size, where it settles
// on its own silhouette and colours it in. Three deals make a level, three levels the game.
class GameHandlerSizeSeriation : public OrderingGame {
 public:
  using SpriteRef = std::shared_ptr<engine::Sprite>;
  using Pair = std::pair<SpriteRef, engine::Vec3>;  // a picture and the world scale of its row

  // Template fields.
  engine::Handle<engine::Object> setBig, setMedium, setSmall, options;

  static constexpr int PerLevelImageCount = 3;
  static constexpr int RepeatTimes = 3;
  static constexpr const char* CategoryType = "toys";
  static constexpr const char* Instruction = "Instructions/sort their picture by their size_Nubo";
  // A picture of the category that the game never shows.
  static constexpr const char* Excluded = "toys_balloon_3_orange_#_play";

  // The slots of the big row, then of the medium row, then of the small row.
  const std::vector<engine::Handle<engine::Object>>& Slots() const { return _setAllObjs; }
  // Whether two scales count as one size.
  static bool SameScale(engine::Vec3 a, engine::Vec3 b);
  static bool SortByName(const Pair& obj1, const Pair& obj2);

 protected:
  void Start() override;

 private:
  void OnComplete(std::vector<std::vector<SpriteRef>> gameImageSets);
  void StartGame();
  void FillRow(const std::vector<engine::Handle<engine::Object>>& row, engine::Vec3 globalScale);
  void AnimateObjects();
  void AnimateOptions();
  void OnOptionPlaced(engine::Object& currentOption, engine::Vec3 orgPos);
  void OnCorrect(engine::Handle<engine::Object> obj, engine::Handle<engine::Object> currentOption, engine::Vec3 orgPos);
  void OnWrong(engine::Handle<engine::Object> currentOption, engine::Vec3 orgPos);
  void AfterPunch();
  void RestartGame();
  bool AllOptionsHidden() const;

  engine::Vec3 _bigScale, _mediumScale, _smallScale;
  engine::Vec3 _bigGlobalScale, _mediumGlobalScale, _smallGlobalScale;
  std::vector<engine::Handle<engine::Object>> _setBigObjs, _setMediumObjs, _setSmallObjs, _optionsSet, _setAllObjs;
  std::vector<std::vector<SpriteRef>> _gameImageSets;
  std::vector<SpriteRef> _levelImages;
  std::vector<Pair> _optionsList;
  bool _isGamePaused = false;
};

}  // namespace Zentaly::Games::Patterns
