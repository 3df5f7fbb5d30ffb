/*
 * Registers the template of the colour by number game and builds its scene: a sky, a white sheet
 * and the game component on the root. The builder gives the component a picture, tray and border
 * list for each of the four modes, then the handles it needs to reach the scene.
 */
#include "engine/assets/template.h"

#include "engine/render/sprite_renderer.h"
#include "games/counting/color_by_number/color_by_number.h"
#include "games/counting/common/colour_by_number_templates.h"
#include "games/counting/counting.h"

namespace Zentaly::Games::Counting {

namespace {

constexpr const char* TemplateId = "Games/Counting/ColorByNumber";
// The white sheet behind the picture of the number mode.
const engine::Vec3 FramePos{3, 0, 0};
const engine::Vec2 FrameScale{1.12f, 1.62f};

void BuildColorByNumber(engine::TemplateBuilder& t) {
  auto root = t.Root("ColorByNumber");
  // The sky at order -20 lies behind the sheet at -5, and both stay behind whatever is drawn at 0
  // or above.
  auto bg = root.Child("Bg").Sprite("Common/Backgrounds/Sky", "Default", -20);
  auto frame = root.Child("Frame")
                   .At(FramePos)
                   .Scale(FrameScale.x, FrameScale.y)
                   .Sprite("UI/Panels/Panel", "Default", -5);
  auto& game = root.Add<ColorByNumber>();
  // The three lists of a mode must keep the same order, since the shared colouring code takes
  // picture, border and tray with one index.
  game.NumberTargetObjects = ColouringPictures("Number");
  game.NumberOptionObjects = ColouringTrays("Number");
  game.NumberBorderObjects = ColouringBorders("Number");
  game.AnimalsTargetObjects = ColouringPictures("Animals");
  game.AnimalsOptionObjects = ColouringTrays("Animals");
  game.AnimalsBorderObjects = ColouringBorders("Animals");
  game.VehiclesTargetObjects = ColouringPictures("Vehicles");
  game.VehiclesOptionObjects = ColouringTrays("Vehicles");
  game.VehiclesBorderObjects = ColouringBorders("Vehicles");
  game.BirdsTargetObjects = ColouringPictures("Birds");
  game.BirdsOptionObjects = ColouringTrays("Birds");
  game.BirdsBorderObjects = ColouringBorders("Birds");
  game.BackGround = t.Sprites({"Common/Backgrounds/Sky", "Common/Backgrounds/Meadow",
                               "Common/Backgrounds/Meadow", "Common/Backgrounds/Sky"});
  // The renderer is looked up on the object that Sprite() was called on above, so this has to
  // follow it.
  game.Bg = engine::Handle<engine::SpriteRenderer>(bg.Object().GetComponent<engine::SpriteRenderer>());
  game.frame = frame.Handle();
  game.starAnim = {"Core/StarEffect"};
}

}  // namespace

void RegisterColorByNumberTemplate() {
  RegisterColouringPictureTemplates();
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildColorByNumber);
}

}  // namespace Zentaly::Games::Counting
