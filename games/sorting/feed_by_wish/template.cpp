/*
 * Lays out the scene for the game of two wishing children and registers it under the name
 * "Games/Sorting/FruitVegetableSortingWithCharacter". The tree is built from the back forwards:
 * background, children, options, hand. The game component goes onto the root last, because its
 * fields take handles to the trays and the hand built before it.
 */
#include "engine/assets/template.h"

#include "games/sorting/common/feeding_template.h"
#include "games/sorting/feed_by_wish/fruit_vegetable_sorting_with_character.h"
#include "games/sorting/sorting.h"

namespace Zentaly::Games::Sorting {

namespace {

constexpr float ChildX = 4.0f;
// The wish cloud floats over the child's head, the wished fruit inside it.
const engine::Vec3 CloudAt{0, 6.0f, 0};
constexpr float CloudScale = 0.55f;
const engine::Vec3 WishAt{0, 6.1f, 0};
constexpr float WishScale = 0.32f;
// The two fruits wait between the children.
const std::vector<engine::Vec2> OptionPlaces = {{0, 1.5f}, {0, -2.3f}};
constexpr float OptionScale = 0.6f;

void BuildFeedByWish(engine::TemplateBuilder& t) {
  auto root = t.Root("FruitVegetableSortingWithCharacter");
  root.Child("Bg").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto targets = root.Child("TargetTray").At(0, 0, 0);
  const char* children[][2] = {{"girl2", "blue"}, {"boy", "green"}};
  for (int i = 0; i < 2; ++i) {
    // Child 0 stands at x = -4 and child 1 at x = 4, which leaves the middle free for the options
    // at x = 0.
    auto child = AddFeedingChild(targets, children[i][0], i == 0 ? -ChildX : ChildX, children[i][1]);
    // Order 14 for the cloud and 15 for the wish keep the wished picture in front of its cloud;
    // both hang under the child and so keep their place over its head.
    child.root.Child("Cloud").At(CloudAt).Scale(CloudScale).Sprite("Common/Clouds/Cloud_1", "Default", 14);
    child.root.Child("Wish").At(WishAt).Scale(WishScale).Sprite("UI/Frames/Slot", "Default", 15);
  }
  auto options = AddFeedingOptions(root, OptionPlaces, OptionScale);
  auto hand = AddFeedingHand(root);

  auto& game = root.Add<FruitVegetableSortingWithCharacter>();
  game.TargetTray = targets.Handle();
  game.OptionTray = options.Handle();
  game.TutorialHand = hand.Handle();
}

}  // namespace

void RegisterFeedByWishTemplate() {
  engine::TemplateRegistry::Global().Register("Games/Sorting/FruitVegetableSortingWithCharacter", {"GamePrefab"},
                                              BuildFeedByWish);
}

}  // namespace Zentaly::Games::Sorting
