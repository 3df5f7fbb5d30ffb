/*
 * Builds the object tree of the game and registers that builder under its template id. The
 * background, trays and hidden hand are made first, because the Gen_Sorting component added at the
 * end is wired to them through handles.
 */
#include "engine/assets/template.h"

#include "games/sorting/common/tray_layout.h"
#include "games/sorting/sorting.h"
#include "games/sorting/tray_sorting/gen_sorting.h"

namespace Zentaly::Games::Sorting {

namespace {

constexpr const char* TemplateId = "Games/Sorting/Gen_Sorting";

// Both boxes fit a 4:3 view beside each other; the second drop slot of each, its last
// child, is the one the game moves towards the screen's edge.
constexpr float BoxX = 3.6f;
// With the centres at -3.6 and 3.6, a width of 5.8 puts the outer edges at 6.5 and leaves a gap of
// 1.4 between the boxes.
constexpr float BoxWidth = 5.8f;
constexpr float DropX = 1.3f;
constexpr float RaisedSampleY = 1.3f;

void BuildGenSorting(engine::TemplateBuilder& t) {
  auto root = t.Root("Gen_Sorting");
  auto bg = root.Child("Bg").Sprite("Common/Backgrounds/Sky", "Default", -20);
  auto options = AddOptionTray(root);
  auto targets = root.Child("TargetTray").At(0, 0, 0);
  AddTrayBox(targets, "Box_0", {-BoxX, BoxWidth, DropX, false});
  AddTrayBox(targets, "Box_1", {BoxX, BoxWidth, DropX, false});
  auto hand = root.Child("TutorialHand").Active(false);
  hand.Child("Hand").Child("Sprite").Sprite("UI/TutorialHand", "Foreground", 100);

  auto& game = root.Add<Gen_Sorting>();
  game.OptionTray = options.Handle();
  game.TargetTray = targets.Handle();
  game.TutorialHand = hand.Handle();
  game.starAnim = {"Core/StarEffect"};
  game.DefaultOptionSprite = t.Sprite("UI/Frames/Slot");
  game.Bg = bg.Handle();
  game.AllBg = t.Sprites({"Common/Backgrounds/Meadow", "Common/Backgrounds/Meadow", "Common/Backgrounds/Sky",
                          "Common/Backgrounds/Sky"});
  // Replaces the default of 1.6 that the class gives this field.
  game.raisedSampleY = RaisedSampleY;
}

}  // namespace

void RegisterTraySortingTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildGenSorting);
}

}  // namespace Zentaly::Games::Sorting
