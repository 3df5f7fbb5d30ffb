/*
 * Builds the two object trees that SortingIsFun runs on and registers each under its own path: two
 * trays with a sample and four drop slots each, or three baskets with a colour box below each.
 * Both builders share the helpers for background, option tray and hand. AddGame then gives the
 * component handles to those nodes, so it has to come after they are built. The picture scale and
 * the settings that differ between the layouts are set last.
 */
#include "engine/assets/template.h"

#include <string>

#include "engine/render/sprite_renderer.h"
#include "games/sorting/common/tray_layout.h"
#include "games/sorting/sorting.h"
#include "games/sorting/sorting_is_fun/sorting_is_fun.h"

namespace Zentaly::Games::Sorting {

namespace {

// Two trays side by side inside a 4:3 view, each a sample above a row of four drop slots;
// the design's option scale 0.75 shows our pictures at the tray games' option size.
constexpr float TrayX = 3.35f;
// With the height of 4.4 a tray reaches from -4.6 to -0.2, clear of the shelf, whose lower edge is
// at 1.3.
constexpr float TrayY = -2.4f;
// Around x = 3.35 this width reaches from 0.2 to 6.5, which leaves a gap of 0.4 between the trays;
// a wider tray needs a larger TrayX.
constexpr engine::Vec2 TraySize{6.3f, 4.4f};
constexpr float TraySampleY = 1.0f;
constexpr float TrayDropY = -1.0f;
// Four slots centred on the tray stand at -2.25, -0.75, 0.75 and 2.25.
constexpr float TrayDropSpacing = 1.5f;
constexpr float TrayPictureScale = OptionScale / 0.75f;

// Three baskets of four places under a row of bigger fruit.
constexpr float BasketX = 4.4f;
constexpr float BasketY = -1.9f;
// The middle basket ends at 1.95 and the right one begins at 2.45, so 0.5 stays free between
// neighbours.
constexpr engine::Vec2 BasketSize{3.9f, 3.6f};
constexpr float BasketPlaceX = 0.85f;
constexpr float BasketPlaceYs[] = {0.7f, -0.9f};
// The box spans -4.8 to -4.0, just under the basket's lower edge at -3.7.
constexpr float ColourBoxY = -4.4f;
constexpr engine::Vec2 ColourBoxSize{3.6f, 0.8f};
constexpr float BasketPictureScale = 0.5f;

const engine::Vec2 ShelfSize{11.4f, 2.2f};
constexpr float ShelfY = 2.4f;

// The node must already have its sprite, because the renderer is used without a null check.
engine::TemplateNode& Sliced(engine::TemplateNode& node, engine::Vec2 size) {
  auto* r = node.Object().GetComponent<engine::SpriteRenderer>();
  r->drawMode = engine::SpriteDrawMode::Sliced;
  r->size = size;
  return node;
}

engine::TemplateNode AddBackground(engine::TemplateNode& root) {
  auto bg = root.Child("BgTray").At(0, 0, 0);
  bg.Child("Bg").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto shelf = bg.Child("Shelf").At(0, ShelfY).Sprite("UI/Panels/Panel", "Default", 2);
  Sliced(shelf, ShelfSize);
  return bg;
}

engine::TemplateNode AddHand(engine::TemplateNode& root) {
  auto hand = root.Child("TutorialHand").Active(false);
  hand.Child("Hand").Child("Sprite").Sprite("UI/TutorialHand", "Foreground", 100);
  return hand;
}

SortingIsFun& AddGame(engine::TemplateBuilder& t, engine::TemplateNode& root, engine::TemplateNode& bg,
                      engine::TemplateNode& options, engine::TemplateNode& targets, engine::TemplateNode& hand) {
  auto& game = root.Add<SortingIsFun>();
  game.BgTray = bg.Handle();
  game.OptionTray = options.Handle();
  game.TargetTray = targets.Handle();
  game.TutorialHand = hand.Handle();
  game.starAnim = {"Core/StarEffect"};
  game.DefaultOptionSprite = t.Sprite("UI/Frames/Slot");
  return game;
}

// The sample has to stay the first child of its tray, since it is read as child 0. Colliders sit
// on the slots and not on the tray, so a drop on the tray's free area counts as a miss.
void BuildTrays(engine::TemplateBuilder& t) {
  auto root = t.Root("SortingIsFun");
  auto bg = AddBackground(root);
  auto options = AddOptionTray(root);
  auto targets = root.Child("TargetTray").At(0, 0, 0);
  for (int k = 0; k < 2; ++k) {
    float x = k == 0 ? -TrayX : TrayX;
    auto tray = targets.Child("OptionTray" + std::to_string(k + 1)).At(x, TrayY).Sprite("UI/Panels/Panel", "Default", 5);
    Sliced(tray, TraySize);
    tray.Child("DisplayImage").At(0, TraySampleY).Scale(SampleScale).Sprite("UI/Frames/Slot", "Default", 10);
    for (int i = 0; i < 4; ++i) {
      float slotX = (static_cast<float>(i) - 1.5f) * TrayDropSpacing;
      tray.Child("Slot_" + std::to_string(i + 1))
          .At(slotX, TrayDropY)
          .Scale(OptionScale)
          .Sprite("UI/Frames/Slot", "Default", 10)
          .BoxCollider({PictureSize, PictureSize});
      // The display box behind the slot lights up when the slot is filled.
      bg.Child("DisplayBox_" + std::to_string(k * 4 + i))
          .At(x + slotX, TrayY + TrayDropY)
          .Scale(0)
          .Sprite("UI/Frames/Frame", "Default", 8);
    }
  }
  auto hand = AddHand(root);
  auto& game = AddGame(t, root, bg, options, targets, hand);
  game.pictureScale = TrayPictureScale;
  // TrayDropY is negative and the offset is a distance downwards, so the sign is turned: -1
  // becomes 1.
  game.handOffsetY = -TrayDropY;
}

// The collider covers the whole basket and its four places have none, so a fruit may be dropped
// anywhere on it. The places start at scale 0.
void BuildBaskets(engine::TemplateBuilder& t) {
  auto root = t.Root("SortingIsFun_Feature");
  auto bg = AddBackground(root);
  auto options = AddOptionTray(root);
  auto colours = root.Child("BoxTray").At(0, 0, 0);
  colours.Child("Ground").At(0, ColourBoxY);
  auto targets = root.Child("TargetTray").At(0, 0, 0);
  const char* names[] = {"red", "yellow", "green"};
  const engine::Color tints[] = {{0.93f, 0.33f, 0.31f, 1}, {0.98f, 0.82f, 0.25f, 1}, {0.42f, 0.75f, 0.35f, 1}};
  // k ties a colour's name, tint, box and basket together, at x = -4.4, 0 and 4.4.
  for (int k = 0; k < 3; ++k) {
    float x = (static_cast<float>(k) - 1) * BasketX;
    auto box = colours.Child(names[k]).At(x, ColourBoxY).Sprite("UI/Panels/Panel", "Default", 4);
    Sliced(box, ColourBoxSize);
    box.Object().GetComponent<engine::SpriteRenderer>()->color = tints[k];
    auto basket = targets.Child("Basket_" + std::to_string(k))
                      .At(x, BasketY)
                      .Sprite("UI/Panels/Panel", "Default", 5)
                      .BoxCollider(BasketSize);
    Sliced(basket, BasketSize);
    // A pale wash of its colour, so the basket reads as the red, yellow or green one.
    engine::Color pale = tints[k];
    // Each channel is lifted into the range 0.55 to 1: a green of 0.33 becomes about 0.70.
    basket.Object().GetComponent<engine::SpriteRenderer>()->color = {0.55f + pale.r * 0.45f, 0.55f + pale.g * 0.45f, 0.55f + pale.b * 0.45f, 1};
    // The places fill two rows: i = 0 and 1 are the upper left and right, 2 and 3 the lower ones.
    for (int i = 0; i < 4; ++i)
      basket.Child(i == 0 ? "Option3" : "Slot_" + std::to_string(i))
          .At((i % 2 == 0 ? -1.0f : 1.0f) * BasketPlaceX, BasketPlaceYs[i / 2])
          .Scale(0)
          .Sprite("UI/Frames/Slot", "Default", 10);
  }
  auto hand = AddHand(root);
  auto& game = AddGame(t, root, bg, options, targets, hand);
  game.BoxTray = colours.Handle();
  game.pictureScale = BasketPictureScale;
  // Type 2 is the one baskets() tests for, so this layout plays as the basket game even without a
  // known game name.
  game.defaultGameType = 2;
}

}  // namespace

void RegisterSortingIsFunTemplates() {
  auto& registry = engine::TemplateRegistry::Global();
  registry.Register("Games/Sorting/SortingIsFun", {"GamePrefab"}, BuildTrays);
  registry.Register("Games/Sorting/SortingIsFun_Feature", {"GamePrefab"}, BuildBaskets);
}

}  // namespace Zentaly::Games::Sorting
