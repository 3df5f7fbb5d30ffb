#include "engine/assets/template.h"

#include <string>

#include "games/counting/color_by_number_and_sight_words/color_by_number_and_sight_words.h"
#include "games/counting/common/colour_by_number_templates.h"
#include "games/counting/counting.h"

namespace Zentaly::Games::Counting {

namespace {

// The panel beside the left edge is the card the swatch column stands on: the game puts
// its holder on the edge, so the card sits right of it, under the swatches (at 0.8 of their
// design size, 2.8 units in) and the step a picked one takes; short enough to stay clear of
// the back button above it.
const engine::Vec3 SideCardPos{4.0f, -1.0f, 0};
const engine::Vec2 SideScale{0.44f, 1.38f};

// One template per word mode: the frame first (its parent's second child is the side panel).
void BuildSightWords(engine::TemplateBuilder& t, const std::string& mode) {
  auto root = t.Root("ColorByNumberAndSightWords_" + mode);
  auto frame = root.Child("Frame").At(3, 0).Scale(1.12f, 1.62f).Sprite("UI/Panels/Panel", "Default", -5);
  root.Child("Side").Child("Card").At(SideCardPos).Scale(SideScale.x, SideScale.y).Sprite("UI/Panels/Panel", "Default",
                                                                                       -4);
  root.Child("Background").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto& game = root.Add<ColorByNumberAndSightWords>();
  game.ColorTargetObjects = ColouringPictures(mode);
  game.ColorOptionObjects = ColouringTrays(mode);
  game.BorderObjects = ColouringBorders(mode);
  game.frame = frame.Handle();
  game.starAnim = {"Core/StarEffect"};
}

}  // namespace

void RegisterColorByNumberAndSightWordsTemplates() {
  auto& registry = engine::TemplateRegistry::Global();
  for (const char* mode : {"Animals", "Vehicles", "Birds"})
    registry.Register(std::string("Games/Counting/ColorByNumberAndSightWords_") + mode, {"GamePrefab"},
                      [mode = std::string(mode)](engine::TemplateBuilder& t) { BuildSightWords(t, mode); });
}

}  // namespace Zentaly::Games::Counting
