#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/pictures/data_provider.h"
#include "games/counting/common/counting_game.h"

namespace Zentaly::Games::Counting {

// A row of four slots in count order; two hold bowls of food, two are dotted outlines.
// Three bowls wait below: the two missing ones and a copy of one in the row. The child
// drags the missing bowls into their slots. Five levels.
//
// The component's object holds the bowls (child 0), the dotted outlines (child 1), the
// question (child 2, its label at child 0 of its child 0) and the copy bowl (child 3). A
// bowl's child 0 is its picture of layered parts; its further children are its food.
class CountingSeriationScript : public CountingGame {
 public:
  using SpriteRef = CommonData::SpriteRef;

  static inline const std::vector<std::string> ImgNames = {
      "fruits_apple_2_red_#_eat", "fruits_strawberry_1_red_#_eat", "food_candy_1_#_#_eat",
      "fruits_watermelon_1_green_circle_eat", "fruits_pomegranate_1_red_#_eat"};
  static constexpr int gameLevels = 5;
  static constexpr std::array<float, 2> CountNum2X = {-0.8f, 0.7f};
  static constexpr std::array<float, 2> CountNum2Y = {1.0f, 0.8f};
  static constexpr std::array<float, 3> CountNum3X = {-1.0f, 0.7f, -0.5f};
  static constexpr std::array<float, 3> CountNum3Y = {1.5f, 1.0f, 0.5f};
  static constexpr std::array<float, 4> CountNum4X = {0.8f, -0.8f, 0.6f, -0.6f};
  static constexpr std::array<float, 4> CountNum4Y = {1.3f, 1.5f, 0.6f, 0.6f};
  // Our food pictures are drawn larger than the bowls were laid out for.
  float itemScale = 0.5f;

  // For tests: the row, the waiting bowls, levels done, bowls placed in this level.
  const std::vector<engine::Handle<engine::Object>>& row() const { return FinalItems; }
  const std::vector<engine::Handle<engine::Object>>& options() const { return AllOptions; }
  engine::Object* copy() const { return object().GetChild(3); }
  int levels() const { return levelCount; }
  int placed() const { return ansCount; }
  bool asking() const { return inputOpen(); }
  static int Items(engine::Object& bowl) { return bowl.childCount() - 1; }

 protected:
  void Start() override;
  void ToggleCollider(bool status) override { ColliderChange(status); }

 private:
  void OnComplete(CommonData::SpriteSets sets);
  void InitializeGame();
  void SetText();
  void MoveInItems();
  void OptionsMoveIn();
  void CheckDrag(engine::Object& option, engine::Vec3 position);
  void CheckAns(engine::Object& option, engine::Vec3 originalPos);
  void Right(engine::Object& option, engine::Object& slot);
  void Wrong(engine::Object& option, engine::Vec3 originalPos);
  void ColliderChange(bool status);
  void SortLayerBacktToNormal();
  void AllMoveOut();
  void DestroyCreatedObjects();
  void endGame();
  static void SetOrders(engine::Object& bowl, int partsFrom, int items);
  engine::Object* Question() const;

  std::vector<SpriteRef> localGameImageSets;
  std::vector<engine::Handle<engine::Object>> AllBowls;
  std::vector<engine::Handle<engine::Object>> AllDotted;
  std::vector<engine::Handle<engine::Object>> FinalItems;
  std::vector<engine::Handle<engine::Object>> AllOptions;
  engine::Handle<engine::Object> foodItem;
  int levelCount = 0;
  int ansCount = 0;
};

}  // namespace Zentaly::Games::Counting
