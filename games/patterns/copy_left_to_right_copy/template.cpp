/*
 * Registers the copy game that has three picture sets, one template serving all of them. Each set
 * is written as JSON and turned into picture, outline and tray prefabs before the game template is
 * registered. The template's build function fills the game with all three sets and their
 * backdrops, but leaves the two backdrop renderers without a picture. Which set is played and
 * which backdrop is shown is settled later by the game type, so the sets and the backdrop lists
 * must keep one common order.
 */
#include "engine/assets/template.h"

#include "engine/render/sprite_renderer.h"
#include "games/patterns/common/copy_picture_templates.h"
#include "games/patterns/copy_left_to_right_copy/copy_left_to_right_copy.h"
#include "games/patterns/patterns.h"

namespace Zentaly::Games::Patterns {

namespace {

// Three sets of five pictures (a garden, toys, treats), each in a box 3 wide and 4.5 tall.
// A region: [shape, x, y, width, height, rotation, number]; later regions lie on top, and
// every region keeps a part that no later one covers.
const char* const kGarden = R"json([
  {"name": "Flower", "regions": [
    ["dome", 0, -2.0, 3.0, 0.5, 0, 12], ["rect", 0, -1.15, 0.22, 2.2, 0, 11],
    ["petal", 0.55, -1.25, 0.45, 1.0, 90, 12], ["petal", -0.55, -1.65, 0.45, 1.0, 90, 12],
    ["petal", 0, 1.55, 0.65, 1.1, 0, 6], ["petal", 0.52, 1.25, 0.65, 1.1, -60, 6],
    ["petal", 0.52, 0.65, 0.65, 1.1, -120, 6], ["petal", 0, 0.35, 0.65, 1.1, 180, 6],
    ["petal", -0.52, 0.65, 0.65, 1.1, 120, 6], ["petal", -0.52, 1.25, 0.65, 1.1, 60, 6],
    ["circle", 0, 0.95, 0.8, 0.8, 0, 1]]},
  {"name": "Tree", "regions": [
    ["dome", 0, -1.95, 3.0, 0.6, 0, 12], ["rect", 0, -1.3, 0.6, 1.6, 0, 5],
    ["circle", 0, 0.65, 2.8, 2.6, 0, 11], ["circle", -0.7, 0.3, 0.45, 0.45, 0, 3],
    ["circle", 0.6, 0.9, 0.45, 0.45, 0, 3], ["circle", 0.05, -0.15, 0.45, 0.45, 0, 3],
    ["circle", -0.2, 1.3, 0.45, 0.45, 0, 3], ["star", 1.15, 1.95, 0.55, 0.55, 0, 1]]},
  {"name": "Mushroom", "regions": [
    ["rect", 0, -1.95, 3.0, 0.6, 0, 11], ["rect", 0, -0.95, 1.0, 1.6, 0, 2],
    ["dome", 0, 0.45, 3.0, 1.6, 0, 4], ["circle", -0.75, 0.2, 0.5, 0.4, 0, 1],
    ["circle", 0.1, 0.75, 0.5, 0.4, 0, 1], ["circle", 0.8, 0.15, 0.45, 0.35, 0, 1],
    ["star", 1.05, 1.9, 0.6, 0.6, 0, 1]]},
  {"name": "Butterfly", "regions": [
    ["dome", 0, -2.0, 3.0, 0.5, 0, 11], ["circle", -0.75, 0.75, 1.4, 1.6, 0, 7],
    ["circle", 0.75, 0.75, 1.4, 1.6, 0, 7], ["circle", -0.6, -0.5, 1.0, 1.1, 0, 10],
    ["circle", 0.6, -0.5, 1.0, 1.1, 0, 10], ["circle", -0.8, 0.85, 0.5, 0.5, 0, 1],
    ["circle", 0.8, 0.85, 0.5, 0.5, 0, 1], ["petal", 0, 0.25, 0.45, 2.4, 0, 5],
    ["circle", 0, 1.65, 0.5, 0.5, 0, 5]]},
  {"name": "Ladybird", "regions": [
    ["petal", 0, -1.6, 1.1, 3.0, 90, 11], ["circle", 0, 1.25, 1.2, 1.1, 0, 8],
    ["circle", 0, -0.25, 2.6, 2.8, 0, 3], ["circle", -0.6, 0.2, 0.5, 0.5, 0, 8],
    ["circle", 0.6, 0.2, 0.5, 0.5, 0, 8], ["circle", -0.55, -0.8, 0.5, 0.5, 0, 8],
    ["circle", 0.55, -0.8, 0.5, 0.5, 0, 8], ["circle", -0.25, 1.45, 0.25, 0.25, 0, 1],
    ["circle", 0.25, 1.45, 0.25, 0.25, 0, 1]]}
])json";

const char* const kToys = R"json([
  {"name": "Rocket", "regions": [
    ["triangle", -0.85, -0.85, 0.7, 0.9, 0, 3], ["triangle", 0.85, -0.85, 0.7, 0.9, 0, 3],
    ["triangle", 0, -1.75, 0.8, 0.9, 180, 2], ["rect", 0, -0.05, 1.2, 2.5, 0, 10],
    ["triangle", 0, 1.7, 1.2, 1.0, 0, 3], ["circle", 0, 0.45, 0.7, 0.7, 0, 1],
    ["star", -1.1, 1.6, 0.55, 0.55, 0, 1], ["star", 1.1, 0.9, 0.55, 0.55, 0, 1]]},
  {"name": "Boat", "regions": [
    ["rect", 0, -1.85, 3.0, 0.8, 0, 9], ["dome", 0, -1.05, 3.0, 1.0, 180, 5],
    ["rect", 0, 0.55, 0.2, 2.2, 0, 5], ["triangle", 0.75, 0.65, 1.3, 2.0, 0, 1],
    ["triangle", -0.65, 0.45, 1.0, 1.6, 0, 6], ["triangle", 0.3, 1.85, 0.4, 0.5, -90, 3]]},
  {"name": "Robot", "regions": [
    ["rect", -0.55, -2.05, 0.8, 0.35, 0, 2], ["rect", 0.55, -2.05, 0.8, 0.35, 0, 2],
    ["rect", -0.5, -1.4, 0.45, 1.0, 0, 5], ["rect", 0.5, -1.4, 0.45, 1.0, 0, 5],
    ["rect", -1.25, 0.05, 0.4, 1.5, 0, 10], ["rect", 1.25, 0.05, 0.4, 1.5, 0, 10],
    ["rect", 0, 0, 2.0, 1.8, 0, 9], ["heart", 0, 0.05, 0.7, 0.6, 0, 3],
    ["rect", 0, 0.95, 0.4, 0.3, 0, 5], ["rect", 0, 1.55, 1.4, 1.1, 0, 10],
    ["circle", 0, 2.15, 0.25, 0.25, 0, 3], ["circle", -0.3, 1.6, 0.35, 0.35, 0, 1],
    ["circle", 0.3, 1.6, 0.35, 0.35, 0, 1]]},
  {"name": "Balloon", "regions": [
    ["rect", 0, -1.85, 0.9, 0.7, 0, 5], ["triangle", 0, -0.95, 1.3, 1.1, 180, 2],
    ["circle", 0, 0.8, 2.7, 2.8, 0, 3], ["petal", 0, 0.8, 1.0, 2.8, 0, 1],
    ["circle", -1.05, -1.0, 0.8, 0.5, 0, 10], ["circle", 1.05, -1.3, 0.8, 0.5, 0, 10]]},
  {"name": "Drum", "regions": [
    ["rect", 0, -2.05, 2.0, 0.4, 0, 5], ["rect", 0, -0.75, 2.6, 2.0, 0, 3],
    ["rect", 0, -1.6, 2.6, 0.3, 0, 1], ["diamond", -0.8, -0.7, 0.6, 0.8, 0, 9],
    ["diamond", 0, -0.7, 0.6, 0.8, 0, 9], ["diamond", 0.8, -0.7, 0.6, 0.8, 0, 9],
    ["circle", 0, 0.25, 2.6, 0.8, 0, 1], ["rect", -0.8, 1.45, 0.2, 1.8, 35, 5],
    ["rect", 0.8, 1.45, 0.2, 1.8, -35, 5], ["circle", -0.28, 0.71, 0.35, 0.35, 0, 2],
    ["circle", 0.28, 0.71, 0.35, 0.35, 0, 2]]}
])json";

// Regions around one centre must go from large to small. The lollipop's circles measure 2.7, 1.9,
// 1.1 and 0.4, which leaves rings 0.4, 0.4 and 0.35 wide; in the opposite order the largest would
// hide the rest. The juice likewise lies inside its glass, 1.6 wide against 1.8, so 0.1 of the
// glass shows on each side.
const char* const kTreats = R"json([
  {"name": "IceCream", "regions": [
    ["triangle", 0, -1.1, 1.4, 2.2, 180, 2], ["circle", 0, 0.3, 1.6, 1.4, 0, 6],
    ["circle", 0, 1.2, 1.3, 1.2, 0, 5], ["circle", 0, 1.95, 0.45, 0.45, 0, 3]]},
  {"name": "Cupcake", "regions": [
    ["rect", 0, -1.4, 2.0, 1.6, 0, 10], ["rect", -0.5, -1.4, 0.3, 1.6, 0, 9],
    ["rect", 0.5, -1.4, 0.3, 1.6, 0, 9], ["dome", 0, -0.1, 2.8, 1.4, 0, 6],
    ["dome", 0, 0.8, 2.0, 1.1, 0, 1], ["circle", 0, 1.65, 0.7, 0.7, 0, 3]]},
  {"name": "Lollipop", "regions": [
    ["rect", 0, -1.2, 0.25, 2.1, 0, 5], ["circle", 0, 0.85, 2.7, 2.7, 0, 7],
    ["circle", 0, 0.85, 1.9, 1.9, 0, 6], ["circle", 0, 0.85, 1.1, 1.1, 0, 1],
    ["circle", 0, 0.85, 0.4, 0.4, 0, 7], ["triangle", -0.35, -0.75, 0.5, 0.6, -90, 11],
    ["triangle", 0.35, -0.75, 0.5, 0.6, 90, 11]]},
  {"name": "Apple", "regions": [
    ["dome", 0, -1.9, 3.0, 0.7, 180, 10], ["circle", 0, -0.35, 2.6, 2.4, 0, 3],
    ["rect", 0.05, 1.1, 0.2, 0.7, 0, 5], ["petal", 0.5, 1.3, 0.45, 0.9, -60, 11],
    ["petal", -0.65, 0.0, 0.3, 0.7, 20, 1]]},
  {"name": "Juice", "regions": [
    ["rect", 0, -0.75, 1.8, 3.0, 0, 10], ["rect", 0, -1.2, 1.6, 1.9, 0, 2],
    ["rect", 0.45, 1.0, 0.2, 2.0, -15, 6], ["circle", -0.8, 1.1, 0.9, 0.9, 0, 2],
    ["circle", -0.8, 1.1, 0.6, 0.6, 0, 1], ["circle", -0.3, -0.9, 0.3, 0.3, 0, 1]]}
])json";

// Adds the folder shared by the backdrop pictures, so callers give the bare name. It needs the
// builder and so is called while the template is being built.
std::shared_ptr<engine::Sprite> Backdrop(engine::TemplateBuilder& t, const char* name) {
  return t.Sprite(std::string("AllImages/CopyPicture/") + name);
}

}  // namespace

// All three sets are registered up front, whichever one a game will play, because the one template
// carries them all.
void RegisterCopyLeftToRightCopyTemplates() {
  const CopyPictureSet garden = RegisterCopyPictures("Garden", kGarden);
  const CopyPictureSet toys = RegisterCopyPictures("Toys", kToys);
  const CopyPictureSet treats = RegisterCopyPictures("Treats", kTreats);
  // Captured by value, as the build function runs after the three local sets are gone.
  engine::TemplateRegistry::Global().Register(
      "Games/Patterns/CopyLeftToRightCopy", {"GamePrefab"}, [=](engine::TemplateBuilder& t) {
        auto root = t.Root("CopyLeftToRightCopy");
        // No picture is set here: the game puts one in when it chooses its set. Background and
        // foreground share one scale, so that pictures drawn to the same size line up.
        auto bg = root.Child("Bg").Scale(CopyBackdropScaleX, CopyBackdropScaleY);
        auto& bgRenderer = bg.Add<engine::SpriteRenderer>();
        bgRenderer.SetSortingOrder(-20);
        auto fg = root.Child("Fg").Scale(CopyBackdropScaleX, CopyBackdropScaleY);
        auto& fgRenderer = fg.Add<engine::SpriteRenderer>();
        // Higher than the background's -20, so the foreground is drawn over it.
        fgRenderer.SetSortingOrder(-15);
        auto frames = AddCopyFrames(root);
        auto& game = root.Add<CopyLeftToRightCopy>();
        // The field numbers start at 1 but the game types at 0: garden is type 0, toys type 1 and
        // treats type 2. Swapping two sets here changes what a list entry plays.
        game.Game1TargetObjects = garden.pictures;
        game.Game1BorderObjects = garden.borders;
        game.Game1OptionObjects = garden.trays;
        game.Game2TargetObjects = toys.pictures;
        game.Game2BorderObjects = toys.borders;
        game.Game2OptionObjects = toys.trays;
        game.Game3TargetObjects = treats.pictures;
        game.Game3BorderObjects = treats.borders;
        game.Game3OptionObjects = treats.trays;
        // Indexed by game type, so the order must follow the sets above: type 1 plays the toys in
        // front of the sea. A fourth set would need an entry in both lists as well as a case of
        // its own in ChooseSet.
        game.BackGround = {Backdrop(t, "copy-backdrop-garden"), Backdrop(t, "copy-backdrop-sea"),
                           Backdrop(t, "copy-backdrop-party")};
        game.ForeGround = {Backdrop(t, "copy-foreground-garden"), Backdrop(t, "copy-foreground-sea"),
                           Backdrop(t, "copy-foreground-party")};
        // These handles are how the game reaches the two renderers to change their pictures; when
        // one is empty, ChooseSet passes over that layer.
        game.Bg = engine::Handle<engine::SpriteRenderer>(&bgRenderer);
        game.Fg = engine::Handle<engine::SpriteRenderer>(&fgRenderer);
        game.starAnim = {"Core/StarEffect"};
        game.frame = frames.frame;
        game.frame_Colored = frames.frame_Colored;
      });
}

}  // namespace Zentaly::Games::Patterns
