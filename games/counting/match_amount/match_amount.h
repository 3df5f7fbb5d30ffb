#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/pictures/data_provider.h"
#include "games/counting/common/counting_game.h"

namespace Zentaly::Games::Counting {

// Three plates hold different numbers of one food; three number blocks show the same
// numbers in another order. The child draws a line from each plate to the block with its
// number (or from the block to the plate). Four levels.
class MatchAmount : public CountingGame {
 public:
  using SpriteRef = CommonData::SpriteRef;

  // The running game, for the plates' and blocks' line input; empty once the game goes.
  static inline MatchAmount* Instance = nullptr;

  // Template fields.
  engine::Handle<engine::Object> items;
  engine::Handle<engine::Object> plates;
  engine::Handle<engine::Object> numberBlock;

  static constexpr int GAME_REPETITION = 4;
  static constexpr int PLATE_AND_BLOCK_COUNT = 3;
  static inline const std::vector<std::string> GAME_IMAGES = {
      "vegetables_onion_1_#_#_eat", "vegetables_corn_1_#_#_eat",     "fruits_lemon_1_yellow_#_eat",
      "fruits_pear_1_green_#_eat",  "fruits_strawberry_1_red_#_eat", "fruits_coconut_1_green_#_eat"};

  // Plate 0, block 0, plate 1, block 1, plate 2, block 2: where a line can end.
  std::vector<engine::Handle<engine::Object>> CurrentActiveObjects;

  void DoRightAnimation(engine::Object& from, engine::Object& to);
  void DoWrongAnimation(engine::Object& from, engine::Object& to);
  void CheckLevelComplete();

  // For tests: the plates and blocks, the level's matches, and whether lines are taken.
  engine::Object* Plate(int i) const;
  engine::Object* Block(int i) const;
  int matches() const { return levelComplete; }
  bool asking() const { return inputOpen(); }
  static int Amount(engine::Object& obj);

 protected:
  void Start() override;
  void OnDestroy() override;
  void ToggleCollider(bool status) override;
  void CheckAnsForTut() override;

 private:
  void OnComplete(CommonData::SpriteSets sets);
  void StartGame();
  void EnterObjects();
  void SetItems();
  void EnableItems();
  void AnimateItems();
  void SetNumberBLock();
  void Ask();
  engine::Routine Showtaphand(float waitTime);
  void DestroyRenderers();
  void RemoveObjects();
  void ResetGame();
  void FinishGame();

  // This play's order of the names.
  std::vector<std::string> gameImages_;
  std::vector<engine::Handle<engine::Object>> itemList;
  CommonData::SpriteSets gameImageSets;
  SpriteRef currentLevelSprite;
  float plateXPosition = 0;
  std::vector<int> blockNumberAmount;
  // amount - 1 -> item group, in the order chosen.
  std::vector<std::pair<int, engine::Handle<engine::Object>>> itemsPerLevel;
  std::vector<engine::Handle<engine::Object>> itemsHolder;
  int noOfItems = 0;
  int levelComplete = 0;
};

}  // namespace Zentaly::Games::Counting
