/*
 * Builds the scene for the fish game: a tinted background, the question label, nine reusable fish
 * and the bubble emitters behind them. The fish start hidden and without pictures; the
 * C48_SelectFish component on the root dresses and places them level by level through the Fishes
 * handle.
 */
#include "engine/assets/template.h"

#include <string>

#include "engine/render/sprite_renderer.h"
#include "games/counting/bubbles/bubbles.h"
#include "games/counting/common/counting_templates.h"
#include "games/counting/counting.h"
#include "games/counting/select_fish/c48_select_fish.h"

namespace Zentaly::Games::Counting {

namespace {

constexpr const char* TemplateId = "Games/Counting/C48_SelectFish";
// The fish pictures are 3.84 units; the school draws them 1.6 units wide at scale 1.
constexpr float FishesScale = 1.6f / 3.84f;
// In the fish's own units: under FishesScale the box is about 1.38 by 1.17 world units for a fish
// of scale 1.
const engine::Vec2 FishBox{3.3f, 2.8f};
const engine::Color Sea{0.62f, 0.84f, 1.0f, 1};

void BuildSelectFish(engine::TemplateBuilder& t) {
  auto root = t.Root("C48_SelectFish");
  auto background = root.Child("Background").Sprite("Common/Backgrounds/Sky", "Default", -20);
  background.Object().GetComponent<engine::SpriteRenderer>()->color = Sea;
  // The game finds its label by child position, so Question must stay the root's second child,
  // with Panel and Text each first under their parent.
  auto question = root.Child("Question").At(QuestionPos);
  AddLabel(question.Child("Panel").Child("Text"), "", QuestionFont, QuestionColour, 20);
  auto fishes = root.Child("Fishes").Scale(FishesScale);
  for (int i = 0; i < 9; ++i) {
    // Parked far above the view and inactive; a level switches on as many as it needs, starting
    // with the first.
    auto fish = fishes.Child("Fish_" + std::to_string(i + 1)).At(0, 30).Active(false);
    fish.Add<engine::SpriteRenderer>().SetSortingLayerName("Foreground");
    fish.BoxCollider(FishBox);
  }
  // Bubbles rise from the sea floor behind the fish.
  for (float x : {-5.0f, 1.0f, 6.0f})
    root.Child("BubbleSpawner").At(x, -5.6f).Add<BubbleSpawner>().bubble = {FloatingBubbleTemplate};
  root.Child("BubbleSpawning").At(0, -6).Add<BubbleSpawning>().bubble = {BubbleFloatingTemplate};

  auto& game = root.Add<C48_SelectFish>();
  game.Fishes = fishes.Handle();
  game.spawnStar = {"Core/StarEffect"};
}

}  // namespace

void RegisterSelectFishTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildSelectFish);
}

}  // namespace Zentaly::Games::Counting
