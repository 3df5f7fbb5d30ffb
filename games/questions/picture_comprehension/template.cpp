/*
 * Builds the game's object tree from a table of scenes. Scenes() holds fixed data;
 * BuildPictureComprehension walks it once, making for each scene a decoration node under BGExtra
 * and a node of tap targets under DisplayTray, and BuildTarget turns one table row into a picture
 * with its parts and one tap box. Once the nodes exist, the game component is added to the root
 * and given handles to them. The function at the end registers this builder under TemplateId.
 */
#include "engine/assets/template.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/touch/drag_drop_handler.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/questions/picture_comprehension/picture_comprehension.h"
#include "games/questions/questions.h"

namespace Zentaly::Games::Questions {

namespace {

constexpr const char* TemplateId = "Games/Questions/PictureComprehension";
constexpr const char* Folder = "AllImages/PictureComprehension/";
const engine::Vec3 QuestionPos{0.4f, 4.1f, 0};
constexpr float QuestionFont = 4.2f;
constexpr float Side = 3.84f;  // a picture's side at scale 1

// A part of a target drawn beside its own picture, placed in the target's own units (its
// picture is `Side` across).
struct Part {
  const char* picture;
  // Offsets and scale are multiplied by the target's scale. The cap at y 1.31 with scale 0.5 on a
  // girl of scale 0.45 lands about 0.59 above her centre and is drawn at 0.225.
  float x, y, scale;
  int order;  // above (positive) or behind (negative) the target's own picture
};

// One tap target: its picture, where it stands, its scale, its tap box (a fraction of its
// picture, which has a margin; widened over its parts) and the pictures it is made of
// besides its own.
struct Target {
  const char* name;
  const char* picture;
  float x, y, scale;
  // Fractions of Side before the target's scale: 0.8 gives 3.072 units, which on a target of scale
  // 0.5 is about 1.54 in the scene. A row that lists parts must write both fractions first,
  // because aggregate fields are filled in order.
  float boxW = 0.8f, boxH = 0.8f;
  std::vector<Part> parts = {};
};

// A decoration of a scene: drawn, never tapped.
struct Decor {
  // Placed in the scene's own units, not relative to a figure. That is why the blue cap on the
  // beach works out by hand what a Part gets from its parent: y is -3.3 + 1.31 * 0.45, about
  // -2.71, and the scale is 0.5 * 0.45 = 0.225.
  const char* picture;
  float x, y, scaleX, scaleY;
  int order;
};

struct Scene {
  const char* name;
  std::vector<Target> targets;  // in question order
  std::vector<Decor> decor;
};

// A cap sits on a figure's head: its brim at the forehead.
Part Cap(const char* picture) { return {picture, 0, 1.31f, 0.5f, 1}; }

// Each question has one answer only: the two things a "not" question tells apart differ in
// the asked colour alone, and the decoration holds the things the negation leaves out.
const std::vector<Scene>& Scenes() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const std::vector<Scene> scenes = {
      {"Park",
       {
           {"BoyOnBench", "park-boy-sitting", -3.8f, -3.3f, 0.42f, 0.7f, 0.9f,
            {{"park-bench-green", 0, -0.5f, 1.5f, -1}}},
           {"GirlRedDress", "park-girl-red", -0.6f, -3.3f, 0.5f, 0.6f},
           {"GirlPinkDress", "park-girl-pink", 1.4f, -3.3f, 0.5f, 0.6f},
           {"Pond", "park-pond", -4.4f, -0.7f, 0.62f, 0.9f, 0.55f},
           {"Ball", "park-ball", -2.2f, -1.1f, 0.3f},
           {"BrownBench", "park-bench-brown", 4.6f, -1.0f, 0.55f, 0.9f, 0.6f},
           {"PinkSlide", "park-slide", 0.6f, -0.6f, 0.58f},
           {"TubeSlide", "park-tube-slide", 5.0f, 1.6f, 0.55f},
           {"MerryGoRound", "park-merry-go-round", 0.9f, 1.9f, 0.5f},
           {"Swings", "park-swings", -3.6f, 1.8f, 0.58f},
           {"TreeBySwings", "park-tree-round", -1.6f, 1.9f, 0.55f},
           {"TreeBySlide", "park-tree-pine", 2.6f, -0.6f, 0.55f},
           {"SpringRide", "park-spring-ride", 2.9f, 1.9f, 0.45f},
       },
       {}},
      {"Beach",
       {
           {"ShovelGreen", "beach-shovel-green", -5.4f, -3.6f, 0.38f, 0.5f},
           {"ShovelBlue", "beach-shovel-blue", -4.3f, -3.6f, 0.38f, 0.5f},
           {"ChairPink", "beach-chair-pink", -1.0f, -1.4f, 0.45f},
           {"ChairGreen", "beach-chair-green", 1.6f, -1.4f, 0.45f},
           {"BoatInWater", "beach-sailboat", -3.6f, 2.0f, 0.5f},
           {"UmbrellaOrange", "beach-umbrella-orange", -2.6f, -0.1f, 0.55f},
           {"UmbrellaYellow", "beach-umbrella-yellow", 3.6f, -0.1f, 0.55f},
           {"ShellPurple", "beach-shell-purple", 3.8f, -3.9f, 0.3f},
           {"ShellGreen", "beach-shell-green", 5.0f, -3.9f, 0.3f},
           {"BallOnSand", "beach-ball", 5.4f, -1.6f, 0.3f},
           {"BoyWithoutCap", "beach-boy-orange", -2.6f, -3.3f, 0.45f, 0.6f},
           {"GirlRedCap", "beach-girl-yellow", 0.6f, -3.3f, 0.45f, 0.6f, 0.85f, {Cap("cap-red")}},
           {"GirlPinkCap", "beach-girl-purple", 2.2f, -3.3f, 0.45f, 0.6f, 0.85f, {Cap("cap-pink")}},
       },
       {
           {"beach-ground", 0, 0, 5.0f, 2.9f, -15},
           {"beach-rowboat", -5.0f, -0.9f, 0.45f, 0.45f, 0},
           {"beach-ball", 0.6f, 1.5f, 0.3f, 0.3f, 0},
           {"beach-boy-green", -1.0f, -3.3f, 0.45f, 0.45f, 0},
           {"cap-blue", -1.0f, -3.3f + 1.31f * 0.45f, 0.5f * 0.45f, 0.5f * 0.45f, 1},
       }},
      {"Farm",
       {
           {"BoyWithPitchfork", "farm-boy-red", -3.8f, -3.5f, 0.45f, 0.9f, 0.85f,
            {{"farm-pitchfork", 1.7f, 0.1f, 0.8f, -1}}},
           {"GirlWithShovel", "farm-girl-green", -0.8f, -3.5f, 0.45f, 0.9f, 0.85f,
            {{"farm-shovel", 1.6f, -0.4f, 0.6f, -1}}},
           {"Barn", "farm-barn", -4.3f, 1.1f, 0.72f},
           {"Cow", "farm-cow", -1.4f, 0.5f, 0.45f},
           {"Buffalo", "farm-buffalo", 0.8f, 0.5f, 0.45f},
           {"Pig", "farm-pig", -5.0f, -1.6f, 0.38f},
           {"Sheep", "farm-sheep", -3.0f, -1.6f, 0.38f},
           {"Goat", "farm-goat", -1.0f, -1.6f, 0.38f},
           {"Chickens", "farm-chicken", 2.9f, -0.4f, 0.26f, 0.8f, 0.8f,
            {{"farm-chicken", -3.6f, 0, 1, 0}, {"farm-chicken", 3.6f, 0, 1, 0}}},
           {"DuckInLake", "farm-duck", 2.9f, -2.8f, 0.3f},
           {"SwanInLake", "farm-swan", 4.5f, -2.7f, 0.35f},
           {"Sun", "farm-sun", 4.8f, 2.5f, 0.45f},
           {"Clouds", "farm-cloud", -1.4f, 2.8f, 0.38f, 0.8f, 0.6f, {{"farm-cloud", 4.2f, 0.3f, 0.8f, 0}}},
       },
       {
           {"farm-lake", 3.7f, -2.7f, 0.95f, 0.55f, -5},
       }},
      {"Party",
       {
           {"SmallPresent", "party-present-red", -4.8f, -3.6f, 0.3f},
           {"BigPresent", "party-present-blue", -2.9f, -3.0f, 0.6f},
           {"GirlGreenCap", "party-girl-pink", -0.8f, -2.6f, 0.5f, 0.6f, 0.85f, {Cap("cap-green")}},
           {"GirlBlueCap", "party-girl-orange", 1.1f, -2.6f, 0.5f, 0.6f, 0.85f, {Cap("cap-blue")}},
           {"BoyBlueShirt", "party-boy-blue", 3.1f, -2.6f, 0.5f, 0.6f},
           {"BoyGreenShirt", "party-boy-green", 5.0f, -2.6f, 0.5f, 0.6f},
           {"BalloonsRedPink", "balloon-red", -4.2f, 0.2f, 0.45f, 0.6f, 0.9f, {{"balloon-pink", 2.4f, 0.4f, 1, 0}}},
           {"BalloonsYellowPurple", "balloon-yellow", 2.4f, 0.2f, 0.45f, 0.6f, 0.9f,
            {{"balloon-purple", 2.4f, 0.4f, 1, 0}}},
       },
       {
           {"party-bunting", 0, 2.1f, 3.4f, 0.6f, -15},
       }},
  };
  return scenes;
}

std::string Picture(const char* name) { return std::string(Folder) + name; }

void BuildTarget(engine::TemplateNode& scene, const Target& t) {
  // Position and scale sit on the target's node, so the parts and the tap box below inherit them
  // and move with it.
  auto node = scene.Child(t.name).At(t.x, t.y).Scale(t.scale);
  node.Sprite(Picture(t.picture), "Default", 0);
  // Both ends start at 0, the centre of the target's own picture, so the span includes it even
  // when the parts lie to one side. The clouds give lo 0 and hi 4.2, so their box is 3.072 + 4.2 =
  // 7.272 wide and centred at x 2.1.
  float lo = 0, hi = 0;
  for (size_t i = 0; i < t.parts.size(); ++i) {
    const Part& p = t.parts[i];
    node.Child("Part" + std::to_string(i)).At(p.x, p.y).Scale(p.scale).Sprite(Picture(p.picture), "Default", p.order);
    // The span runs between the centres of the pictures and ignores y. A part at x 0, such as a
    // cap or the boy's bench, does not widen the box, so its row has to allow for it in boxW and
    // boxH.
    lo = std::min(lo, p.x);
    hi = std::max(hi, p.x);
  }
  // One box over the target and its parts, so a tap on any of it is a tap on the target.
  node.BoxCollider({t.boxW * Side + (hi - lo), t.boxH * Side}, {(lo + hi) * 0.5f, 0});
  node.Add<DragDropHandler>();
}

void BuildPictureComprehension(engine::TemplateBuilder& t) {
  auto root = t.Root("PictureComprehension");
  // Order -20 keeps the backdrop behind the lowest decorations, the beach ground and the party
  // bunting at -15.
  auto bg = root.Child("BG").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto extra = root.Child("BGExtra");
  auto tray = root.Child("DisplayTray");
  for (const Scene& s : Scenes()) {
    // Made even when the scene has no decoration, as in the park, so BGExtra and DisplayTray have
    // children with the same names in the same order.
    auto decor = extra.Child(s.name);
    for (size_t i = 0; i < s.decor.size(); ++i) {
      const Decor& d = s.decor[i];
      decor.Child("Decor" + std::to_string(i)).At(d.x, d.y).Scale(d.scaleX, d.scaleY).Sprite(Picture(d.picture), "Default", d.order);
    }
    auto scene = tray.Child(s.name);
    for (const Target& target : s.targets) BuildTarget(scene, target);
  }
  auto label = root.Child("Question").At(QuestionPos);
  auto& text = label.Add<engine::TextMesh>();
  text.fontSize = QuestionFont;
  text.color = engine::Color::Black();
  // Above the pictures of the scenes, whose orders go no higher than 1.
  text.SetSortingOrder(10);
  auto hand = root.Child("TutorialHand").Active(false);
  hand.Child("Hand").Child("Sprite").Sprite("UI/TutorialHand", "Foreground", 100);

  // Added after the nodes because the fields below take handles to them.
  auto& game = root.Add<PictureComprehension>();
  game.displayTray = tray.Handle();
  game.BGExtra = extra.Handle();
  game.BG = engine::Handle<engine::SpriteRenderer>(bg.Object().GetComponent<engine::SpriteRenderer>());
  // Four entries for four scenes, with two addresses used twice.
  game.AllBG = t.Sprites({"Common/Backgrounds/Meadow", "Common/Backgrounds/Sky", "Common/Backgrounds/Meadow",
                          "Common/Backgrounds/Sky"});
  game.textField = engine::Handle<engine::TextMesh>(&text);
  game.starAnim = {"Core/StarEffect"};
  game.TutorialHand = hand.Handle();
}

}  // namespace

void RegisterPictureComprehensionTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildPictureComprehension);
}

}  // namespace Zentaly::Games::Questions
