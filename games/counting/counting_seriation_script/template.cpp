/*
 * Builds the object tree that the seriation game plays on and registers it as a template. The
 * order of the root's children matters, because the game finds the bowls, the outlines, the
 * question and the copy at indices 0 to 3; the background therefore comes last. Counted bowls and
 * the empty copy come from the same builder, so they share their shape and their child order.
 */
#include "engine/assets/template.h"

#include <string>

#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/counting/common/counting_templates.h"
#include "games/counting/counting.h"
#include "games/counting/counting_seriation_script/counting_seriation_script.h"

namespace Zentaly::Games::Counting {

namespace {

constexpr const char* TemplateId = "Games/Counting/CountingSeriationScript";
// The game lays its row out at x -7.5 to 7.5 and its bowls at y -5: drawn at this scale
// the row fits a 4:3 view and stays clear of the back button.
constexpr float LayoutScale = 0.65f;
constexpr float ItemScale = 0.4f;
// Under the root's scale the box is 4.2 * 0.65 = 2.73 units wide.
const engine::Vec2 BowlBox{4.2f, 2.6f};
const engine::Vec2 BowlBoxOffset{0, 0.8f};
const engine::Vec3 Parked{30, 0, 0};
const engine::Color FrontTint{1.0f, 0.92f, 0.85f, 1};
const engine::Color BackTint{0.75f, 0.62f, 0.5f, 1};
const engine::Color OutlineTint{1, 1, 1, 0.75f};

// The picture must stay the first child and the food must follow it, because the game takes a
// bowl's count as its children minus one. Any other child added here would change that count.
engine::TemplateNode BuildBowl(engine::TemplateNode parent, const std::string& name, int items) {
  auto bowl = parent.Child(name).At(Parked).BoxCollider(BowlBox, BowlBoxOffset);
  bowl.Add<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
  auto picture = bowl.Child("Bowl");
  // The front rim first: it is drawn over the food, the back behind it.
  picture.Child("Front").At(0, 0.25f).Scale(0.8f, 0.45f).Sprite("Common/Tray", "Overlay", 40);
  picture.Object().GetChild(0)->GetComponent<engine::SpriteRenderer>()->color = FrontTint;
  picture.Child("Back").At(0, 0.7f).Scale(0.8f).Sprite("Common/Tray", "Overlay", 30);
  picture.Object().GetChild(1)->GetComponent<engine::SpriteRenderer>()->color = BackTint;
  using Game = CountingSeriationScript;
  for (int k = 0; k < items; ++k) {
    // A single item keeps this middle place. The position tables cover two to four items; a larger
    // count would pile everything up here.
    engine::Vec3 at{0, 1, 0};
    if (items == 2) at = {Game::CountNum2X[k], Game::CountNum2Y[k], 0};
    if (items == 3) at = {Game::CountNum3X[k], Game::CountNum3Y[k], 0};
    if (items == 4) at = {Game::CountNum4X[k], Game::CountNum4Y[k], 0};
    auto item = bowl.Child("Item_" + std::to_string(k)).At(at).Scale(ItemScale);
    auto& r = item.Add<engine::SpriteRenderer>();
    r.SetSortingLayerName("Overlay");
    // Lies between the back at 30 and the rim at 40, so the food appears to sit inside the bowl.
    r.SetSortingOrder(31);
  }
  return bowl;
}

void BuildCountingSeriationScript(engine::TemplateBuilder& t) {
  auto root = t.Root("CountingSeriationScript").Scale(LayoutScale);
  auto bowls = root.Child("Bowls");
  for (int n = 1; n <= 4; ++n) BuildBowl(bowls, "Bowl_" + std::to_string(n), n);
  auto dotted = root.Child("Dotted");
  for (int i = 0; i < 2; ++i) {
    auto outline = dotted.Child("Dotted_" + std::to_string(i)).At(Parked).BoxCollider(BowlBox, BowlBoxOffset);
    auto shape =
        outline.Child("Outline").At(0, 0.8f).Scale(1.05f, 0.65f).Sprite("UI/Frames/Slot", "Overlay", 20);
    shape.Object().GetComponent<engine::SpriteRenderer>()->color = OutlineTint;
  }
  // Dividing by the root's scale cancels it, which leaves the question at its usual place and
  // size.
  auto question = root.Child("Question").At(QuestionPos.x / LayoutScale, QuestionPos.y / LayoutScale);
  AddLabel(question.Child("Canvas").Child("Label"), "", QuestionFont / LayoutScale, QuestionColour, 20);
  // With no items the copy has only its picture, so its count is 0 until food is added.
  BuildBowl(root, "Copy", 0);
  root.Child("Background").Scale(1 / LayoutScale).Sprite("Common/Backgrounds/Meadow", "Default", -20);

  auto& game = root.Add<CountingSeriationScript>();
  // Replaces the default of 0.5, so the game works with the same scale as the items built above.
  game.itemScale = ItemScale;
  game.spawnStar = {"Core/StarEffect"};
}

}  // namespace

void RegisterCountingSeriationScriptTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildCountingSeriationScript);
}

}  // namespace Zentaly::Games::Counting
