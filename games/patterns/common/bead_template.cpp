/*
 * Builds the part of a bead template that does not depend on its strings, and wires the game
 * component's tray, hand and picture fields to it. The caller creates the display and target nodes
 * beforehand and passes them in. The option beads get renderers without pictures, to be filled
 * when a level is dealt.
 */
#include "games/patterns/common/bead_template.h"

#include "engine/render/sprite_renderer.h"
#include "games/patterns/common/bead_art.h"

namespace Zentaly::Games::Patterns {

namespace {
constexpr int Options = 6;
constexpr float OptionScale = 0.28f;
constexpr float OptionY = -3.75f;
constexpr float OptionStep = 1.45f;
constexpr float BeadRadius = 1.5f;  // in picture units, before the bead's scale
}  // namespace

engine::Handle<engine::Object> AddBeadOptionsAndHand(engine::TemplateBuilder& t, engine::TemplateNode& root,
                                                     BeadGame& game, engine::TemplateNode& display,
                                                     engine::TemplateNode& target) {
  auto panel =
      root.Child("Panel").Sprite("UI/Panels/Panel", "Default", -10).At(0, OptionY).Scale(1.45f, 0.3f);
  auto options = root.Child("OptionTray");
  for (int i = 0; i < Options; ++i) {
    auto option = options.Child("Option_" + std::to_string(i))
                      .At(OptionStep * (i - (Options - 1) / 2.0f), OptionY)
                      .Scale(OptionScale);
    option.Add<engine::SpriteRenderer>().SetSortingOrder(25);
    // Scaled by 0.28 the radius comes to 0.42, well under half the 1.45 step, so neighbouring
    // beads' touch areas do not overlap.
    option.CircleCollider(BeadRadius);
  }
  // The hand's fingertip is at the top of its picture: the picture hangs below the point.
  auto hand = root.Child("TutorialHand");
  hand.Child("Hand").Child("HandSprite").Sprite("UI/TutorialHand", "Foreground", 100).At(0, -1.28f);

  game.DisplayTray = display.Handle();
  game.TargetTray = target.Handle();
  game.OptionTray = options.Handle();
  game.TutorialHand = hand.Handle();
  // Keeps the order of BeadTableAddresses, on which the shape and colour indexing relies.
  game.AllPatternImages = t.Sprites(BeadTableAddresses());
  return panel.Handle();
}

}  // namespace Zentaly::Games::Patterns
