/*
 * Builds the object tree for the dinosaur memory game and registers it under its template id. The
 * builder creates background, panel, dinosaur, timer and two empty parents for boxes and options,
 * then hands their handles and sprites to the game component, which creates the pictures itself
 * while playing. The dinosaur's animations are JSON text parsed on first use.
 */
#include "engine/assets/template.h"

#include <memory>

#include "engine/animator/animator.h"
#include "engine/animator/animator_controller.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "games/counting/b20_dino/b20_dino.h"
#include "games/counting/common/counting_templates.h"
#include "games/counting/counting.h"

namespace Zentaly::Games::Counting {

namespace {

constexpr const char* TemplateId = "Games/Counting/B20_Dino";
// A 3.84-unit picture drawn at half its design scale: the row of four boxes and the top
// row of options stay inside a 4:3 view and clear of the back button.
constexpr float PictureScale = 0.5f;
// The position also belongs on the parent: Right1 writes the body's position around 0, which would
// otherwise override this one.
const engine::Vec3 DinoPos{-4.1f, 0.6f, 0};
// On the parent: the animator's states write the body's own scale.
constexpr float DinoScale = 0.6f;
const engine::Vec3 TimerPos{0.4f, 0.4f, 0};
const engine::Vec2 PanelScale{2.4f, 0.6f};

// The trigger names must match the reaction names that the game code passes to React. Each
// reaction starts and ends in the rest pose and then goes to Idle, so the body is not left
// shifted, turned or scaled.
const char* const kDino = R"json({
  "default": "Idle",
  "states": [
    { "name": "Idle", "length": 2.0, "loop": true,
      "tracks": [ { "path": "", "property": "scale",
                    "keys": [[0, [1, 1, 1]], [1.0, [1.02, 0.98, 1]], [2.0, [1, 1, 1]]] } ] },
    { "name": "Wrong2", "length": 0.6, "next": "Idle",
      "tracks": [ { "path": "", "property": "rotation",
                    "keys": [[0, [0, 0, 0]], [0.15, [0, 0, 10]], [0.3, [0, 0, -10]], [0.45, [0, 0, 6]],
                             [0.6, [0, 0, 0]]] } ] },
    { "name": "Right1", "length": 0.6, "next": "Idle",
      "tracks": [ { "path": "", "property": "position",
                    "keys": [[0, [0, 0, 0]], [0.3, [0, 0.5, 0]], [0.6, [0, 0, 0]]] } ] },
    { "name": "Right2", "length": 0.6, "next": "Idle",
      "tracks": [ { "path": "", "property": "scale",
                    "keys": [[0, [1, 1, 1]], [0.3, [1.15, 1.15, 1]], [0.6, [1, 1, 1]]] } ] },
    { "name": "Right3", "length": 0.8, "next": "Idle",
      "tracks": [ { "path": "", "property": "rotation",
                    "keys": [[0, [0, 0, 0]], [0.2, [0, 0, 12]], [0.4, [0, 0, 0]], [0.6, [0, 0, -12]],
                             [0.8, [0, 0, 0]]] } ] }
  ],
  "transitions": [
    { "from": "*", "to": "Wrong2", "trigger": "Wrong2" },
    { "from": "*", "to": "Right1", "trigger": "Right1" },
    { "from": "*", "to": "Right2", "trigger": "Right2" },
    { "from": "*", "to": "Right3", "trigger": "Right3" },
    { "from": "*", "to": "Idle", "trigger": "Idle" }
  ]
})json";

// The text is parsed once and the controller is shared by later builds. A failed load is logged,
// and whatever controller the loader returned is passed on.
std::shared_ptr<const engine::AnimatorController> DinoController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto loaded = engine::AnimatorController::FromJson(nlohmann::json::parse(kDino));
    if (!loaded) engine::log::Error("Dinosaur animations: " + loaded.error);
    return loaded.controller;
  }();
  return controller;
}

// In the Default layer the orders put the panel (-10) above the background (-20) and leave room
// between panel and dinosaur (5) for the options, which the game draws at -4 with cards at -5.
void BuildB20Dino(engine::TemplateBuilder& t) {
  auto root = t.Root("B20_Dino");
  root.Child("Background").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto panel =
      root.Child("BottomPanel").Scale(PanelScale.x, PanelScale.y).Sprite("UI/Panels/Panel", "Default", -10);
  auto dino = root.Child("Dinosaur").At(DinoPos).Scale(DinoScale);
  auto body = dino.Child("Body").Sprite("Characters/Dinosaur", "Default", 5);
  auto& animator = body.Add<engine::Animator>();
  animator.controller = DinoController();
  auto timer = root.Child("Timer").At(TimerPos);
  // The label starts empty because the text is written by the game's countdown.
  AddLabel(timer, "", 24, QuestionColour, 20);
  auto objects = root.Child("ObjectsPos");
  auto options = root.Child("OptionsPos");

  // The component is added last, when the objects it refers to exist.
  auto& game = root.Add<B20_Dino>();
  game.objectsPos = objects.Handle();
  game.optionsPos = options.Handle();
  game.bottompanel = panel.Handle();
  game.timer = timer.Handle();
  game.anim = engine::Handle<engine::Animator>(&animator);
  game.cover = t.Sprite("UI/Frames/Frame");
  game.emptyoption = t.Sprite("UI/Frames/Slot");
  game.stars = {"Core/StarEffect"};
  game.pictureScale = PictureScale;
}

}  // namespace

void RegisterB20DinoTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildB20Dino);
}

}  // namespace Zentaly::Games::Counting
