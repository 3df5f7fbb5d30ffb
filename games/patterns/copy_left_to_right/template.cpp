/*
 * Registers the copy game that has a single picture set. Five shape pictures, written as JSON,
 * first become a set of picture, outline and tray prefabs; one game template is then registered
 * whose build function carries that set. Building the template lays down the backdrop and the
 * frames, adds the game component and fills in its fields, from which the game later chooses its
 * set.
 */
#include "engine/assets/template.h"

#include "engine/render/sprite_renderer.h"
#include "games/patterns/common/copy_picture_templates.h"
#include "games/patterns/copy_left_to_right/copy_left_to_right.h"
#include "games/patterns/patterns.h"

namespace Zentaly::Games::Patterns {

namespace {

// Five pictures of plain shapes, each in a box 3 wide and 4.5 tall. A region: [shape, x, y,
// width, height, rotation, number]; later regions lie on top, and every region keeps a part
// that no later one covers.
const char* const kShapes = R"json([
  {"name": "Target", "regions": [
    ["rect", 0, -1.65, 0.3, 1.2, 0, 5], ["dome", 0, -2.0, 1.6, 0.5, 0, 5],
    ["circle", 0, 0.45, 3.0, 3.0, 0, 9], ["circle", 0, 0.45, 2.2, 2.2, 0, 1],
    ["circle", 0, 0.45, 1.4, 1.4, 0, 4], ["circle", 0, 0.45, 0.6, 0.6, 0, 11]]},
  {"name": "Blocks", "regions": [
    ["rect", 0, -1.65, 3.0, 1.2, 0, 3], ["rect", 0, -0.45, 2.2, 1.2, 0, 10],
    ["rect", 0, 0.75, 1.4, 1.2, 0, 1], ["triangle", 0, 1.8, 1.6, 0.9, 0, 6],
    ["star", 0, -0.45, 0.8, 0.8, 0, 1], ["heart", 0, -1.65, 0.8, 0.7, 0, 6]]},
  {"name": "Kite", "regions": [
    ["diamond", 0, 0.55, 2.8, 3.4, 0, 7], ["diamond", 0, 0.55, 1.4, 1.7, 0, 1],
    ["circle", 0, 0.55, 0.5, 0.5, 0, 3], ["diamond", 0.35, -1.45, 0.55, 0.55, 0, 11],
    ["diamond", -0.2, -1.95, 0.55, 0.55, 0, 11]]},
  {"name": "Flag", "regions": [
    ["dome", -1.0, -2.0, 1.0, 0.5, 0, 5], ["rect", -1.0, 0.0, 0.22, 4.0, 0, 5],
    ["circle", -1.0, 2.05, 0.4, 0.4, 0, 1], ["rect", 0.3, 1.1, 2.4, 1.8, 0, 9],
    ["rect", 0.3, 0.45, 2.4, 0.5, 0, 4], ["star", 0.3, 1.3, 1.0, 1.0, 0, 1]]},
  {"name": "Rainbow", "regions": [
    ["rect", 0, -1.75, 3.0, 1.0, 0, 12], ["dome", 0, -0.5, 3.0, 1.5, 0, 4],
    ["dome", 0, -0.65, 2.4, 1.2, 0, 2], ["dome", 0, -0.8, 1.8, 0.9, 0, 1],
    ["dome", 0, -0.95, 1.2, 0.6, 0, 11], ["dome", 0, -1.1, 0.6, 0.3, 0, 10],
    ["circle", 0.6, 1.35, 1.3, 1.3, 0, 1], ["circle", -0.75, 1.0, 1.0, 0.7, 0, 10]]}
])json";

}  // namespace

// The pictures are registered first, because the game template below needs the prefabs that this
// gives back.
void RegisterCopyLeftToRightTemplates() {
  const CopyPictureSet shapes = RegisterCopyPictures("Shapes", kShapes);
  // The set is captured by value: the build function outlives this call, and a reference to the
  // local would dangle.
  engine::TemplateRegistry::Global().Register(
      "Games/Patterns/CopyLeftToRight", {"GamePrefab"}, [shapes](engine::TemplateBuilder& t) {
        auto root = t.Root("CopyLeftToRight");
        root.Child("Bg").Sprite("Common/Backgrounds/Sky", "Default", -20);
        auto frames = AddCopyFrames(root);
        auto& game = root.Add<CopyLeftToRight>();
        // All three lists come from one set and are passed on unsorted, since the game expects
        // them in matching order; reordering one alone would pair a picture with another's outline
        // or tray.
        game.ColorTargetObjects = shapes.pictures;
        game.BorderObjects = shapes.borders;
        game.ColorOptionObjects = shapes.trays;
        game.starAnim = {"Core/StarEffect"};
        game.frame = frames.frame;
        game.frame_Colored = frames.frame_Colored;
      });
}

}  // namespace Zentaly::Games::Patterns
