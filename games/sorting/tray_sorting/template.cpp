#include "engine/assets/template.h"

#include "engine/render/sprite_renderer.h"
#include "games/sorting/sorting.h"
#include "games/sorting/tray_sorting/gen_sorting.h"

namespace Zentaly::Games::Sorting {

namespace {

constexpr const char* TemplateId = "Games/Sorting/Gen_Sorting";

// A 384-pixel picture at scale 1, in world units of the game camera (10 high).
constexpr float PictureSize = 3.84f;
constexpr float OptionScale = 0.35f;
constexpr float SampleScale = 0.4f;
constexpr float OptionRowY = 2.4f;
const float OptionXs[] = {-4.5f, -1.5f, 1.5f, 4.5f};
// Both boxes fit a 4:3 view (13.3 wide) beside each other.
constexpr float BoxX = 3.6f;
constexpr float BoxY = -2.3f;
const engine::Vec2 BoxSize{5.8f, 4.4f};
constexpr float SampleY = 1.0f;
constexpr float RaisedSampleY = 1.3f;
constexpr float DropY = -0.9f;
constexpr float DropX = 1.3f;

void AddBox(engine::TemplateNode& tray, const char* name, float x) {
  auto box = tray.Child(name).At(x, BoxY).Sprite("UI/Panels/Panel", "Default", 5).BoxCollider(BoxSize);
  auto* panel = box.Object().GetComponent<engine::SpriteRenderer>();
  panel->drawMode = engine::SpriteDrawMode::Sliced;
  panel->size = BoxSize;
  // The sample on top; the second drop slot is the last child, which the game moves
  // towards the screen's edge.
  box.Child("DisplayImage").At(0, SampleY).Scale(SampleScale).Sprite("UI/Frames/Slot", "Default", 10);
  float outward = x < 0 ? -1.0f : 1.0f;
  box.Child("Slot_1").At(-outward * DropX, DropY).Scale(OptionScale).Sprite("UI/Frames/Slot", "Default", 10);
  box.Child("Slot_2").At(outward * DropX, DropY).Scale(OptionScale).Sprite("UI/Frames/Slot", "Default", 10);
}

void BuildGenSorting(engine::TemplateBuilder& t) {
  auto root = t.Root("Gen_Sorting");
  auto bg = root.Child("Bg").Sprite("Common/Backgrounds/Sky", "Default", -20);
  auto options = root.Child("OptionTray").At(0, 0, 0);
  for (int i = 0; i < 4; ++i)
    options.Child("Option_" + std::to_string(i))
        .At(OptionXs[i], OptionRowY)
        .Scale(OptionScale)
        .Sprite("UI/Frames/Slot", "Default", 25)
        .BoxCollider({PictureSize, PictureSize});
  auto targets = root.Child("TargetTray").At(0, 0, 0);
  AddBox(targets, "Box_0", -BoxX);
  AddBox(targets, "Box_1", BoxX);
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
  game.raisedSampleY = RaisedSampleY;
}

}  // namespace

void RegisterTraySortingTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildGenSorting);
}

}  // namespace Zentaly::Games::Sorting
