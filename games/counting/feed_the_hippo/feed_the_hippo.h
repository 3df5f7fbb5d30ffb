#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/pictures/data_provider.h"
#include "games/counting/common/counting_game.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace Zentaly::Games::Counting {

// The hippo thinks of a number; three stacks of food of different heights stand on
// plates, and the child drags the stack with that many pieces into its mouth. Three
// levels.
class FeedTheHippo : public CountingGame {
 public:
  using SpriteRef = CommonData::SpriteRef;

  // Template fields.
  engine::Handle<engine::Animator> hippoAnim;
  engine::Handle<engine::Object> hippoMouth;
  engine::Handle<engine::Object> foodStackGameObj;
  engine::Handle<engine::Object> plateGameObj;
  engine::Handle<engine::SpriteRenderer> cloud;
  engine::Handle<engine::Object> cloudNumberText;

  static constexpr const char* eatAnims = "Count by matching_403__eating";
  static constexpr const char* wrongAnims = "Count by matching_403__Wrong";
  static constexpr const char* rightAnims = "Count by matching_403__Right";
  static constexpr int foodMaxCount = 4;
  static constexpr int GAME_REPETITION = 3;
  static inline const std::vector<std::string> GAME_IMAGES = {
      "Count by matching_food_0001", "Count by matching_food_0004", "Count by matching_food_0006",
      "Count by matching_food_0007", "Count by matching_food_0008"};
  static constexpr const char* IMG_PAth = "CountingImages/Food";

  // For tests: the asked number, the level's stacks and the one to feed.
  int asked() const { return foodNumber; }
  bool asking() const { return inputOpen(); }
  std::vector<engine::Handle<engine::Object>> levelStacks() const { return tempfoodHolder; }
  engine::Object* RightStack() const;
  static int Pieces(engine::Object& stack) { return stack.childCount(); }

 protected:
  void Start() override;
  void ToggleCollider(bool status) override;
  void CheckAnsForTut() override;

 private:
  void OnComplete(CommonData::SpriteSets sets);
  void StartDue();
  void EnterObjects();
  void RemoveObjects();
  void ResetGame();
  void StartGame();
  void EnableFoodStack();
  void AnimatedFoodStack();
  void AnimateCloud();
  void Ask();
  void HideCloud();
  engine::Routine Showtaphand(float waitTime);
  void SetHandlers();
  void OnBeginDrag(engine::Object& stack, engine::Vec3 position);
  void OnCompleteDrag(engine::Object& stack, engine::Vec3 originalPos);
  void Fed(engine::Handle<engine::Object> stack, engine::Vec3 originalPos);
  void ResetFoodItemsPos(engine::Handle<engine::Object> stack, engine::Vec3 originalPos);
  void End();
  void PlayHippo(const char* state);

  std::vector<engine::Handle<engine::Object>> foodList;
  int foodNumber = 0;
  // amount - 1 -> stack, the right one first.
  std::vector<std::pair<int, engine::Handle<engine::Object>>> foodStackPerLevel;
  std::vector<engine::Handle<engine::Object>> tempfoodHolder;
  int noOfFoodStack = 0;
  std::vector<engine::Vec3> tempFoodPos;
  float spriteOffSet = 0;
  float plateXPosition = 0;
  engine::Vec3 foodGOPosition;
  CommonData::SpriteSets gameImageSets;
  SpriteRef currentLevelSprite;
  // The first level waits for both the start delay and the pictures.
  bool picturesArrived_ = false;
  bool startDue_ = false;
  // The right stack is fed once, though it stays in sight while it shrinks.
  bool fed_ = false;
};

}  // namespace Zentaly::Games::Counting
