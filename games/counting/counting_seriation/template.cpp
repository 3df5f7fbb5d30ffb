/*
 * Builds the scene for the seriation game: three bowls below, five fruit groups above and the
 * component that runs them. The game finds several parts by child order or by path, so the order
 * and names used here are part of its contract. Groups must be created from smallest to largest,
 * because the game takes the group at index k to hold k + 1 fruits.
 */
#include "engine/assets/template.h"

#include <string>

#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/counting/common/counting_templates.h"
#include "games/counting/counting.h"
#include "games/counting/counting_seriation/counting_seriation.h"
#include "games/counting/counting_seriation/position_handler_counting_seriation.h"

namespace Zentaly::Games::Counting {

namespace {

constexpr const char* TemplateId = "Games/Counting/CountingSeriation";
constexpr int Groups = 5;
// Three columns that fit a 4:3 view: bowls below, fruit groups above.
constexpr float ColumnStep = 4.4f;
constexpr float BowlY = -2.9f;
constexpr float BowlScale = 0.7f;
const engine::Vec2 BowlBox{3.4f, 2.2f};
constexpr float GroupY = 1.4f;
constexpr float FruitScale = 0.3f;
constexpr float FruitStep = 1.2f;

// Lays out k + 1 fruits in rows of three, with a shorter last row centred. For k = 4 there are 5
// fruits in (5 + 2) / 3 = 2 rows: the upper at x -1.2, 0, 1.2 and the lower at -0.6, 0.6, with y
// at 0.6 and -0.6.
void BuildGroup(engine::TemplateNode fruits, int k) {
  int n = k + 1;
  int rows = (n + 2) / 3;
  auto group = fruits.Child("Group_" + std::to_string(n)).At(0, GroupY);
  // The width is always that of three fruits, 3.6, which stays below the 4.4 column step, so
  // neighbouring groups don't overlap.
  group.BoxCollider({3 * FruitStep, rows * FruitStep});
  group.Add<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
  group.Add<PositionHandler_CountingSeriation>();
  for (int i = 0; i < n; ++i) {
    int row = i / 3;
    int inRow = row < rows - 1 ? 3 : n - row * 3;
    float x = (i % 3 - (inRow - 1) * 0.5f) * FruitStep;
    float y = ((rows - 1) * 0.5f - row) * FruitStep;
    auto fruit = group.Child("Fruit_" + std::to_string(i)).At(x, y).Scale(FruitScale);
    auto& r = fruit.Add<engine::SpriteRenderer>();
    r.SetSortingLayerName("Foreground");
    r.SetSortingOrder(2);
  }
}

void BuildCountingSeriation(engine::TemplateBuilder& t) {
  auto root = t.Root("CountingSeriation");
  root.Child("Background").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto bowls = root.Child("Bowls");
  for (int i = 0; i < 3; ++i) {
    auto bowl = bowls.Child("Bowl_" + std::to_string(i)).At((i - 1) * ColumnStep, BowlY).BoxCollider(BowlBox);
    // Must stay the bowl's first child: OnRightAns reads the sprite height from child 0. The label
    // path Canvas/Panel/Count is looked up by name for the bowl's number.
    bowl.Child("Sprite").Scale(BowlScale).Sprite("Common/Tray", "Default", 2);
    AddLabel(bowl.Child("Canvas").Child("Panel").Child("Count").At(0, -0.6f), "", 9, engine::Color::White(),
             12);
  }
  auto fruits = root.Child("Fruits");
  for (int k = 0; k < Groups; ++k) BuildGroup(fruits, k);
  // Keeps the positions of the groups, while the handler on each group keeps those of its fruits;
  // ResetLevel needs both.
  fruits.Add<PositionHandler_CountingSeriation>();

  auto& game = root.Add<CountingSeriation>();
  game.allBowls = bowls.Handle();
  game.allFruits = fruits.Handle();
  auto hand = AddHand(root);
  game.tutorialHand = hand.Handle();
  game.spawnStar = {"Core/StarEffect"};
}

}  // namespace

void RegisterCountingSeriationTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildCountingSeriation);
}

}  // namespace Zentaly::Games::Counting
