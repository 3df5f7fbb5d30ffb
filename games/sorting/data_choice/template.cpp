/*
 * Builds the scene of the hot-or-cold choice game in code and registers the builder under the path
 * it is loaded by. The builder first makes the background, the question panel, the two options and
 * the panda, then adds the game component and gives it handles to them. The content record and the
 * panda's animations come from separate functions that meet only through state names. A name in
 * the record therefore has to match a state in the controller.
 */
#include "engine/assets/template.h"

#include <nlohmann/json.hpp>

#include "core/touch/click_handler.h"
#include "engine/animator/animator.h"
#include "engine/animator/animator_controller.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/sorting/data_choice/sorting_game_handler.h"
#include "games/sorting/sorting.h"

namespace Zentaly::Games::SortingGames {

namespace {

using Json = nlohmann::json;
using Ease = engine::tween::Ease;

// Side of an option's square tap area. Drawn at the end scale of 0.75 it measures 2.88 units, so
// options centred at -3.2 and 3.2 leave 3.52 units between them.
constexpr float PictureSize = 3.84f;

// Hot things have odd numbers, the cold thing of each pair the next even number.
SortingGameData HotAndCold() {
  SortingGameData d;
  d.imagePrefix = "HotCold_";
  // Twelve pictures make six pairs, one more than the five levels of RepeatTimes, so no pair has
  // to come twice.
  d.noOfImages = 12;
  d.imagePath = "HotAndCold";
  // The values fill AnimDetails by position: start and end place, start and end scale, ease,
  // seconds. The panel drops from 7.5 to 3.4 while it grows; the options below mirror each other
  // from -11 and 11.
  d.panelAnim = {{0, 7.5f, 0}, {0, 3.4f, 0}, {0.3f, 0.3f, 1}, {1, 1, 1}, Ease::OutCubic, 0.6f};
  d.option1Anim = {{-11, -0.5f, 0}, {-3.2f, -0.5f, 0}, {0.3f, 0.3f, 1}, {0.75f, 0.75f, 1}, Ease::OutCubic, 0.6f};
  d.option2Anim = {{11, -0.5f, 0}, {3.2f, -0.5f, 0}, {0.3f, 0.3f, 1}, {0.75f, 0.75f, 1}, Ease::OutCubic, 0.6f};
  d.startDelay = 1.0f;
  d.pointingAnim = "Point";
  // The order matters: the first question belongs to the odd, hot picture of a pair, the second to
  // the even, cold one.
  d.questions = {"Which one is hot?", "Which one is cold?"};
  d.rightAnims = {"Happy", "Jump"};
  d.wrongAnims = {"Sad"};
  return d;
}

// The path must stay the name of the panda's child in BuildHotAndCold. Moving that child leaves
// the place and the 0.32 scale of the panda itself alone.
Json Track(const char* property, Json keys) {
  return {{"path", "Body"}, {"property", property}, {"keys", std::move(keys)}};
}

// The panda beside the question: it breathes, leans towards the pictures when a level is
// ready, hops or jumps at a right answer and droops at a wrong one.
std::shared_ptr<const engine::AnimatorController> PandaAnimations() {
  // A braced list of pairs that start with a string becomes a JSON object, other lists become
  // arrays: {"length", 2.0} is a field, {0.3, {0, 0, 8}} a time with its value. Each state's last
  // key falls on its length and is the rest pose, so going on to Idle shows no jump.
  Json states = {
      {{"name", "Idle"},
       {"length", 2.0},
       {"loop", true},
       {"tracks", {Track("scale", {{0, {1, 1, 1}}, {1.0, {1.03, 0.97, 1}}, {2.0, {1, 1, 1}}})}}},
      {{"name", "Point"},
       {"length", 1.0},
       {"next", "Idle"},
       {"tracks", {Track("rotation", {{0, {0, 0, 0}}, {0.3, {0, 0, 8}}, {0.6, {0, 0, -8}}, {1.0, {0, 0, 0}}})}}},
      {{"name", "Happy"},
       {"length", 1.0},
       {"next", "Idle"},
       {"tracks", {Track("position", {{0, {0, 0, 0}}, {0.25, {0, 0.6, 0}}, {0.5, {0, 0, 0}}, {0.75, {0, 0.4, 0}},
                                      {1.0, {0, 0, 0}}})}}},
      {{"name", "Jump"},
       {"length", 0.8},
       {"next", "Idle"},
       {"tracks", {Track("position", {{0, {0, 0, 0}}, {0.4, {0, 1.0, 0}}, {0.8, {0, 0, 0}}}),
                   Track("scale", {{0, {1, 1, 1}}, {0.4, {0.95, 1.08, 1}}, {0.8, {1, 1, 1}}})}}},
      {{"name", "Sad"},
       {"length", 1.2},
       {"next", "Idle"},
       {"tracks", {Track("scale", {{0, {1, 1, 1}}, {0.4, {1.05, 0.9, 1}}, {1.2, {1, 1, 1}}})}}},
  };
  // A failed load is logged and the build goes on with whatever controller came back.
  auto loaded = engine::AnimatorController::FromJson({{"default", "Idle"}, {"states", states}});
  if (!loaded) engine::log::Error("Two-option choice panda: " + loaded.error);
  return loaded.controller;
}

void BuildHotAndCold(engine::TemplateBuilder& t) {
  auto root = t.Root("SortingGameHandler_HotAndCold");
  root.Child("Bg").Sprite("Common/Backgrounds/Sky", "Default", -20);
  auto panel = root.Child("Panel").Sprite("UI/Panels/Panel", "Default", 5);
  auto* panelSprite = panel.Object().GetComponent<engine::SpriteRenderer>();
  panelSprite->drawMode = engine::SpriteDrawMode::Sliced;
  panelSprite->size = {6.4f, 1.8f};
  auto label = panel.Child("Question");
  auto& text = label.Add<engine::TextMesh>();
  text.fontSize = 6.0f;
  text.color = engine::Color::Black();
  // One above the panel's order of 5, so the panel does not cover the words.
  text.SetSortingOrder(6);
  engine::TemplateNode options[2] = {root.Child("Option1"), root.Child("Option2")};
  for (auto& option : options) {
    option.Sprite("UI/Frames/Slot", "Default", 10).BoxCollider({PictureSize, PictureSize});
    option.Add<ClickHandler>();
  }
  auto panda = root.Child("Panda").At(0, -3.7f).Scale(0.32f);
  panda.Child("Body").Sprite("Characters/Panda", "Default", 8);
  auto& animator = panda.Add<engine::Animator>();
  animator.controller = PandaAnimations();

  auto& game = root.Add<SortingGameHandler>();
  game.gameData = HotAndCold();
  game.panel = panel.Handle();
  game.option1 = options[0].Handle();
  game.option2 = options[1].Handle();
  game.panelText = engine::Handle<engine::TextMesh>(&text);
  game.characterAnimator = engine::Handle<engine::Animator>(&animator);
  // Bound last because Bind needs the game component. Both options share one action, which learns
  // from its argument which one was tapped.
  for (auto& option : options)
    option.Object().GetComponent<ClickHandler>()->SetAction(game.Bind(&SortingGameHandler::OnObjTapped));
}

}  // namespace

}  // namespace Zentaly::Games::SortingGames

namespace Zentaly::Games::Sorting {

void RegisterDataChoiceTemplate() {
  engine::TemplateRegistry::Global().Register("Games/Sorting/SortingGameHandler_HotAndCold", {"GamePrefab"},
                                              SortingGames::BuildHotAndCold);
}

}  // namespace Zentaly::Games::Sorting
