/*
 * Builds the object tree for the fish-counting game in code and registers the builder under a
 * template id. The tank, the grid of draggable fish and the labels are created first; then the
 * game component is added to the root and given their handles. Registration only passes the
 * function on, together with the "GamePrefab" label.
 */
#include "engine/assets/template.h"

#include <string>

#include "core/touch/drag_drop_handler.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/counting/common/counting_templates.h"
#include "games/counting/count_the_fish/count_the_fish.h"
#include "games/counting/counting.h"

namespace Zentaly::Games::Counting {

namespace {

constexpr const char* TemplateId = "Games/Counting/CountTheFish";
// Two rows of four fish on the left, the tank on the right; both inside a 4:3 view.
constexpr int Columns = 4;
constexpr int Rows = 2;
constexpr float FishScale = 0.36f;
constexpr float FishBox = 3.2f;  // of the 3.84-unit picture: the fish, not its margin
const engine::Vec3 FishPos{-3.0f, -0.4f, 0};
constexpr float ColumnStep = 1.6f;
constexpr float RowStep = 2.2f;
const engine::Vec3 TankPos{3.4f, -1.4f, 0};
const engine::Vec2 TankScale{1.25f, 1.0f};
// The collider sits on the unscaled Tank node while TankScale goes to its Glass child only, so the
// box carries the scale itself: 3.84 * 1.25 = 4.8 wide and 3.84 * 1.0 = 3.84 high. Change the two
// together.
const engine::Vec2 TankBox{4.8f, 3.84f};

void BuildCountTheFish(engine::TemplateBuilder& t) {
  auto root = t.Root("CountTheFish");
  root.Child("Background").Sprite("Common/Backgrounds/Sky", "Default", -20);
  auto tank = root.Child("Tank").At(TankPos).BoxCollider(TankBox);
  auto glass = tank.Child("Glass").Sprite("UI/Frames/Frame", "Default", 1).Scale(TankScale.x, TankScale.y);
  glass.Object().GetComponent<engine::SpriteRenderer>()->color = {0.55f, 0.8f, 1.0f, 0.85f};
  auto fish = root.Child("Fish").At(FishPos);
  for (int i = 0; i < Columns * Rows; ++i) {
    // Offsets are centred on the Fish node: the columns fall at -2.4, -0.8, 0.8 and 2.4, the rows
    // at 1.1 and -1.1. Fish 5 is column 1 of row 1, so it stands at (-0.8, -1.1).
    float x = (i % Columns - (Columns - 1) * 0.5f) * ColumnStep;
    float y = (Rows - 1) * 0.5f * RowStep - (i / Columns) * RowStep;
    auto one = fish.Child("Fish_" + std::to_string(i)).At(x, y).Scale(FishScale);
    one.Add<engine::SpriteRenderer>().SetSortingLayerName("Foreground");
    one.BoxCollider({FishBox, FishBox});
    one.Add<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
    one.Add<DragDropHandler>();
  }
  auto count = root.Child("Count").At(TankPos.x, TankPos.y + 2.6f);
  AddLabel(count, "0", 12, QuestionColour, 20);
  auto question = root.Child("Question").At(QuestionPos);
  AddLabel(question, "", QuestionFont, QuestionColour, 20);
  auto hand = AddHand(root);

  auto& game = root.Add<CountTheFish>();
  game.bowl = tank.Handle();
  game.item = fish.Handle();
  game.countText = count.Handle();
  game.questiontText = question.Handle();
  game.tutorialHand = hand.Handle();
  game.spawnStar = {"Core/StarEffect"};
}

}  // namespace

void RegisterCountTheFishTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildCountTheFish);
}

}  // namespace Zentaly::Games::Counting
