#pragma once

#include <string>
#include <vector>

#include "core/pictures/data_provider.h"
#include "games/counting/common/counting_game.h"

namespace Zentaly::Games::Counting {

// The tank asks for a number of fish; the child drags that many into it, one at a time,
// while a counter counts them aloud. Five levels.
class CountTheFish : public CountingGame {
 public:
  using SpriteRef = CommonData::SpriteRef;

  // Template fields.
  engine::Handle<engine::Object> bowl;
  engine::Handle<engine::Object> item;
  engine::Handle<engine::Object> countText;
  engine::Handle<engine::Object> questiontText;

  static inline const std::vector<std::string> GAME_IMAGES = {
      "counting fish_0001", "counting fish_0002", "counting fish_0003", "counting fish_0004",
      "counting fish_0005", "counting fish_0006", "counting fish_0007"};
  static constexpr const char* IMG_PAth = "CountingImages/Fish";
  static constexpr int noOfLevels = 5;

  int answer() const { return noOfFishes; }
  int inTank() const { return count; }
  int level() const { return currentLevel; }
  const std::vector<engine::Handle<engine::Object>>& fish() const { return itemList; }
  // The question has been spoken and the fish can be picked up.
  bool asking() const { return inputOpen(); }

 protected:
  void Start() override;
  void ToggleCollider(bool status) override;
  void CheckAnsForTut() override;

 private:
  void OnComplete(CommonData::SpriteSets sets);
  void StartGame();
  engine::Routine FloatItems();
  void BowlEntry();
  void Animate();
  void SetQuestion();
  engine::Routine PlaySound(int number);
  engine::Routine Showtaphand(float waitTime);
  void OnDragStart(engine::Object& fish, engine::Vec3 position);
  void CheckCount(engine::Object& fish, engine::Vec3 originalPos);
  engine::Routine NextLevel();
  engine::Routine ResetItems();
  void DoReset();

  std::vector<SpriteRef> categorySprites;
  SpriteRef currentLevelSprite;
  std::vector<engine::Handle<engine::Object>> itemList;
  std::vector<engine::Vec3> itemOriginalPos;
  std::vector<engine::Vec3> itemScale_;
  engine::Vec3 itemPos;
  engine::Vec3 BOWL_ORIGINAL_POS;
  engine::Vec3 BOWL_EXIT_POS;
  int count = 0;
  int noOfFishes = 0;
  int currentLevel = 0;
  bool dragstate = false;
  engine::Vec3 startpos;
  engine::RoutineId floatRoutine;
  bool floating_ = false;
  bool resetPending_ = false;
};

}  // namespace Zentaly::Games::Counting
