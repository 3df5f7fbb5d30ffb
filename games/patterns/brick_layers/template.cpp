#include "engine/assets/template.h"

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "games/patterns/brick_layers/lego_pattern.h"
#include "games/patterns/patterns.h"

namespace Zentaly::Games::Patterns {

namespace {

constexpr float BrickScale = 0.36f;
constexpr float BrickStep = 1.27f;  // one brick's width in world units
constexpr float LayerStep = 0.53f;  // one brick's height without its studs
constexpr float BaseY = -2.0f;
constexpr float ModelX = -3.5f;
constexpr float CopyX = 3.5f;
constexpr float OptionY = -3.9f;
constexpr float OptionStep = 1.8f;
constexpr int Options = 4;                // the widest layer
const engine::Vec2 BrickBox{3.2f, 1.4f};  // inside a brick's body in picture units, before its scale

enum Colour { Red, Blue, Green, Yellow, Orange, Purple };
const char* const ColourWords[] = {"red", "blue", "green", "yellow", "orange", "purple"};

struct Brick {
  float x;  // in bricks from the design's middle
  Colour colour;
};
using Design = std::vector<std::vector<Brick>>;  // layers from the bottom up

// Four designs, three of them played: a layer may repeat a colour, and layers differ in width.
const std::vector<Design>& Designs() {
  static const std::vector<Design> designs = {
      {{{-1.5f, Red}, {-0.5f, Blue}, {0.5f, Green}, {1.5f, Yellow}},
       {{-1, Orange}, {0, Red}, {1, Blue}},
       {{-0.5f, Green}, {0.5f, Green}},
       {{0, Yellow}}},
      {{{-0.5f, Blue}, {0.5f, Yellow}},
       {{-0.5f, Red}, {0.5f, Red}},
       {{-0.5f, Green}, {0.5f, Purple}},
       {{-0.5f, Orange}, {0.5f, Blue}},
       {{0, Yellow}}},
      {{{-1.5f, Red}, {-0.5f, Orange}, {0.5f, Yellow}, {1.5f, Green}},
       {{-1.5f, Blue}, {-0.5f, Purple}, {0.5f, Blue}, {1.5f, Purple}},
       {{-1.5f, Yellow}, {-0.5f, Green}, {0.5f, Red}, {1.5f, Orange}}},
      {{{-1.5f, Blue}, {1.5f, Purple}},
       {{-1.5f, Red}, {1.5f, Red}},
       {{-1.5f, Green}, {-0.5f, Yellow}, {0.5f, Yellow}, {1.5f, Green}}},
  };
  return designs;
}

std::string BrickAddress(Colour c) {
  return std::string("AllImages/Bricks/Bricks_brick_1_") + ColourWords[c] + "_rectangle_#";
}

// One design under `tray` at `middleX`: its layers, each a row of bricks. A model shows the
// bricks, a copy the dashed places, each with its box.
void BuildDesign(engine::TemplateBuilder& t, engine::TemplateNode& tray, const Design& design, int index,
                 float middleX, bool copy) {
  auto node = tray.Child((copy ? "CopyDesign_" : "Design_") + std::to_string(index));
  for (size_t l = 0; l < design.size(); ++l) {
    auto layer = node.Child("Layer_" + std::to_string(l));
    for (size_t i = 0; i < design[l].size(); ++i) {
      const Brick& b = design[l][i];
      auto brick = layer.Child("Brick_" + std::to_string(i))
                       .At(middleX + b.x * BrickStep, BaseY + LayerStep * static_cast<float>(l))
                       .Scale(BrickScale);
      // A higher layer covers the studs of the one below.
      auto& r = brick.Add<engine::SpriteRenderer>();
      r.SetSortingOrder(10 + static_cast<int>(l));
      r.sprite = t.Sprite(copy ? "AllImages/Bricks/brickplace" : BrickAddress(b.colour));
      if (copy) brick.BoxCollider(BrickBox);
    }
  }
}

// The trays sit at the world origin: a brick's local place is its world place.
void BuildLegoPattern(engine::TemplateBuilder& t) {
  auto root = t.Root("LegoPattern");
  root.Child("Bg").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  for (float x : {ModelX, CopyX})
    root.Child("Ground").Sprite("UI/Panels/Panel", "Default", -10).At(x, BaseY - 0.2f).Scale(0.85f, 0.14f);
  auto display = root.Child("DisplayTray");
  auto target = root.Child("TargetTray");
  for (size_t d = 0; d < Designs().size(); ++d) {
    BuildDesign(t, display, Designs()[d], static_cast<int>(d), ModelX, false);
    BuildDesign(t, target, Designs()[d], static_cast<int>(d), CopyX, true);
  }
  root.Child("Panel").Sprite("UI/Panels/Panel", "Default", -10).At(0, OptionY).Scale(1.25f, 0.28f);
  auto options = root.Child("OptionTray");
  for (int i = 0; i < Options; ++i) {
    auto option = options.Child("Option_" + std::to_string(i))
                      .At(OptionStep * (i - (Options - 1) / 2.0f), OptionY)
                      .Scale(BrickScale);
    option.Add<engine::SpriteRenderer>().SetSortingOrder(25);
    option.BoxCollider(BrickBox);
  }
  auto hand = root.Child("TutorialHand");
  hand.Child("Hand").Child("HandSprite").Sprite("UI/TutorialHand", "Foreground", 100).At(0, -1.28f);

  auto& game = root.Add<LegoPattern>();
  game.DisplayTray = display.Handle();
  game.TargetTray = target.Handle();
  game.OptionTray = options.Handle();
  game.TutorialHand = hand.Handle();
}

}  // namespace

void RegisterLegoPatternTemplates() {
  engine::TemplateRegistry::Global().Register("Games/Patterns/LegoPattern", {"GamePrefab"}, BuildLegoPattern);
}

}  // namespace Zentaly::Games::Patterns
