#pragma once

#include <string>
#include <vector>

#include "games/counting/common/counting_game.h"

namespace Zentaly::Games::Counting {

// Three bowls numbered with three consecutive numbers; fruit groups of those sizes drop in
// from the top in another order, and the child drags each group onto the bowl with its
// number. Three levels.
class CountingSeriation : public CountingGame {
 public:
  using SpriteRef = CommonData::SpriteRef;

  // Template fields.
  engine::Handle<engine::Object> allBowls;
  engine::Handle<engine::Object> allFruits;

  static constexpr int GAME_REPETITION = 3;
  static inline const std::vector<std::string> GAME_IMAGES = {
      "fruits_apple_2_red_#_eat", "fruits_mango_1_yellow_#_eat", "fruits_strawberry_2_red_#_eat",
      "fruits_watermelon_2_#_#_eat", "fruits_pomegranate_1_red_#_eat"};

  // For tests: the bowls, the level's groups, the placed count, and whether input is open.
  const std::vector<engine::Handle<engine::Object>>& bowls() const { return bowlSet; }
  std::vector<engine::Handle<engine::Object>> levelGroups() const;
  int placed() const { return correctAnsCount; }
  bool asking() const { return inputOpen(); }
  static int BowlNumber(engine::Object& bowl);

 protected:
  void Start() override;
  void ToggleCollider(bool status) override { SetListeners(status); }

 private:
  void OnComplete(CommonData::SpriteSets sets);
  void StartGame();
  void AnimateObjects();
  void Ask();
  void SetListeners(bool status);
  void OnBeginDrag(engine::Object& group, engine::Vec3 position);
  void OnCompleteDrag(engine::Object& group, engine::Vec3 originalPos);
  void OnRightAns(engine::Object& bowl, engine::Object& group);
  void Settled(engine::Handle<engine::Object> bowl, engine::Handle<engine::Object> group);
  void OnWrongAns(engine::Object& group, engine::Vec3 originalPos);
  void RemoveObjects();
  void ResetLevel();

  std::vector<engine::Handle<engine::Object>> bowlSet;
  std::vector<engine::Handle<engine::Object>> fruitSet;
  std::vector<float> xPositions;
  CommonData::SpriteSets gameImageSets;
  bool isGamePaused = false;
  int correctAnsCount = 0;
  std::vector<engine::Vec3> tempFruitsPos;
  std::vector<engine::Handle<engine::Object>> placed_;
  int first_ = 0;
};

}  // namespace Zentaly::Games::Counting
