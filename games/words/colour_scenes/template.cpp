/*
 * Builds three colour scene games as object trees in code and registers each under its path. A
 * registered lambda runs a build function over one constant scene record, which adds the items,
 * question, mascot, hand and background to the root. The game script is added last, because it is
 * handed handles to pieces that must already exist. The order of the direct Child calls on the
 * root fixes the child indices, so moving one changes what the script finds at an index.
 */
#include "engine/assets/template.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/touch/drag_drop_handler.h"
#include "engine/animator/animator.h"
#include "engine/animator/animator_controller.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/words/colour_scenes/game_script.h"
#include "games/words/words.h"

namespace Zentaly::Games::Words {

namespace {

using Json = nlohmann::json;

constexpr float ItemScale = 0.6f;
// 3.84 * 0.8 is 3.072, which under the item's 0.6 scale makes a touch square of about 1.84 units a
// side in the scene.
constexpr float ItemBox = 3.84f * 0.8f;  // the picture's ink, in its own units
const engine::Vec3 QuestionPos{0.4f, 4.2f, 0};
constexpr float QuestionFont = 4.6f;
constexpr float MascotScale = 0.35f;

// The mascot's states: an idle sway, a hop for the right answer, a shake for the wrong one.
std::shared_ptr<const engine::AnimatorController> MascotController(const std::string& idle, const std::string& right,
                                                                   const std::string& wrong) {
  // Makes one state with a single track on the child "Body". With an empty `next` the state loops,
  // otherwise it names the state that follows, which is how the hop and the shake fall back to
  // idle.
  auto motion = [](const std::string& name, float length, const std::string& next, const char* property, Json keys) {
    Json s = {{"name", name},
              {"length", length},
              {"tracks", Json::array({{{"path", "Body"}, {"property", property}, {"keys", std::move(keys)}}})}};
    if (next.empty())
      s["loop"] = true;
    else
      s["next"] = next;
    return s;
  };
  // In each state the last key falls on the state's length and repeats the first key, so neither
  // the loop nor the return to idle jumps. Keep both in step when changing a length.
  Json states = Json::array(
      {motion(idle, 2.0f, "", "scale", Json::array({{0, {1, 1, 1}}, {1.0, {1.04, 0.96, 1}}, {2.0, {1, 1, 1}}})),
       motion(right, 1.4f, idle, "position",
              Json::array({{0, {0, 0, 0}}, {0.35, {0, 0.8, 0}}, {0.7, {0, 0, 0}}, {1.05, {0, 0.5, 0}}, {1.4, {0, 0, 0}}})),
       motion(wrong, 1.2f, idle, "rotation",
              Json::array({{0, {0, 0, 0}}, {0.3, {0, 0, 12}}, {0.6, {0, 0, -12}}, {1.2, {0, 0, 0}}}))});
  auto loaded = engine::AnimatorController::FromJson({{"default", idle}, {"states", states}});
  if (!loaded) engine::log::Error("Colour scene mascot " + idle + ": " + loaded.error);
  return loaded.controller;
}

// What differs between the scenes. The three motion strings become the state names of the mascot's
// controller, so they must differ from one another within a scene.
struct Scene {
  const char* id;
  const char* background;
  const char* mascot;
  const char* idle;
  const char* right;
  const char* wrong;
  engine::Vec3 mascotPos;
};

engine::TemplateNode Items(engine::TemplateNode& root, bool school) {
  auto items = root.Child("Items");
  for (int i = 0; i < ColourSceneGame::ItemCount; ++i) {
    // The school's items slide in from their template place, off the right edge.
    auto item = items.Child("Item" + std::to_string(i)).At(school ? 12.0f : 0, school ? 0 : -12.0f).Scale(ItemScale);
    item.Add<engine::SpriteRenderer>().SetSortingOrder(5);
    item.BoxCollider({ItemBox, ItemBox});
    item.Add<DragDropHandler>();
  }
  return items;
}

void Question(engine::TemplateNode& root) {
  auto holder = root.Child("Question").At(QuestionPos);
  auto& text = holder.Child("Label").Add<engine::TextMesh>();
  text.fontSize = QuestionFont;
  text.color = engine::Color::Black();
  text.SetSortingLayerName("Foreground");
  text.SetSortingOrder(10);
}

// The animator sits on the outer object while the tracks move only "Body". The keys are therefore
// offsets that leave mascotPos and the 0.35 scale alone: a hop of 0.8 rises 0.28 units in the
// scene.
engine::Animator& Mascot(engine::TemplateNode& root, const Scene& s) {
  auto m = root.Child("Mascot").At(s.mascotPos).Scale(MascotScale);
  m.Child("Body").Sprite(std::string("Characters/") + s.mascot, "Default", 2);
  auto& animator = m.Add<engine::Animator>();
  animator.controller = MascotController(s.idle, s.right, s.wrong);
  return animator;
}

void Hand(engine::TemplateNode& root) {
  root.Child("TutorialHand").Active(false).Child("Hand").Child("Sprite").At(0.3f, -0.6f).Sprite("UI/TutorialHand", "Foreground", 100);
}

// A template because each game script is its own type with the same field names. Hand must have
// run on this root first, as the tutorial hand is looked up by name.
template <class Game>
void Fill(Game& game, engine::TemplateNode& items, engine::TemplateNode& root, engine::Animator& mascot) {
  game.Items = items.Handle();
  game.PlayerAnim = engine::Handle<engine::Animator>(&mascot);
  game.spawnStar = {"Core/StarEffect"};
  game.TutorialHand = engine::Handle<engine::Object>(root.Object().Find("TutorialHand"));
}

// Children by index are the games' contract: 0 the items, 1 the question's holder.
template <class Game>
void BuildTapScene(engine::TemplateBuilder& t, const Scene& s) {
  auto root = t.Root(s.id);
  auto items = Items(root, false);
  Question(root);
  auto& mascot = Mascot(root, s);
  Hand(root);
  // Depth comes from the sorting order, not from the child order, so the background can be added
  // late and still lie behind.
  root.Child("BG").Sprite(s.background, "Default", -20);
  auto& game = root.Add<Game>();
  Fill(game, items, root, mascot);
}

// 0 the items, 1 the box, 5 the question's holder.
void BuildSchool(engine::TemplateBuilder& t, const Scene& s) {
  auto root = t.Root(s.id);
  auto items = Items(root, true);
  auto box = root.Child("Box").At(-5, -2).Scale(0.7f);
  box.Sprite("AllImages/ColourScenes/cs-box", "Default", 1);
  // Under the box's 0.7 scale this drop area is 2.1 by 1.82 units.
  box.BoxCollider({3.0f, 2.6f}, {0, -0.2f});
  auto& mascot = Mascot(root, s);
  Hand(root);
  root.Child("BG").Sprite(s.background, "Default", -20);
  // Added only now so that it lands at index 5, after Items 0, Box 1, Mascot 2, TutorialHand 3 and
  // BG 4.
  Question(root);
  auto& game = root.Add<SchoolGameScript>();
  Fill(game, items, root, mascot);
}

const Scene Playground{"ColourScene_Playground", "Common/Backgrounds/Meadow", "Crocodile", "Crocodile_Idle",
                       "Crocodile_Right", "Crocodile_Wrong", {4.6f, 1.4f, 0}};
const Scene Home{"ColourScene_Home", "Common/Backgrounds/Sky", "Panda", "Panda_idle", "Panda_happy", "Panda_sad",
                 {-4.6f, -1.6f, 0}};
const Scene School{"ColourScene_School", "Common/Backgrounds/Sky", "Bird", "Bird_Idle_01", "Bird_Right_01",
                   "Bird_Wrong_01", {-4.4f, 1.6f, 0}};

}  // namespace

// The lambdas need no capture: the scene records have static storage, so a builder can run long
// after this function has returned.
void RegisterColourSceneTemplates() {
  auto& r = engine::TemplateRegistry::Global();
  r.Register("Games/Words/ColourScene_Playground", {"GamePrefab"},
             [](engine::TemplateBuilder& t) { BuildTapScene<GameScript>(t, Playground); });
  r.Register("Games/Words/ColourScene_Home", {"GamePrefab"},
             [](engine::TemplateBuilder& t) { BuildTapScene<HomeScript>(t, Home); });
  r.Register("Games/Words/ColourScene_School", {"GamePrefab"}, [](engine::TemplateBuilder& t) { BuildSchool(t, School); });
}

}  // namespace Zentaly::Games::Words
