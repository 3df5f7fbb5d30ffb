#include "engine/assets/template.h"

#include <memory>

#include "engine/animator/animator.h"
#include "engine/animator/animator_controller.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/counting/common/counting_templates.h"
#include "games/counting/counting.h"
#include "games/counting/train_same/c46_train_game_manager.h"

namespace Zentaly::Games::Counting {

namespace {

constexpr const char* TemplateId = "Games/Counting/C46_Train_GameManager";
// A 3.84-unit picture drawn at half its design scale: four options side by side stay inside
// a 4:3 view.
constexpr float PictureScale = 0.5f;
// The train's track runs across the middle, under the question and above the options.
constexpr float TrackY = -0.2f;
constexpr float TrainScale = 0.9f;
// Where the rider sits: on the boiler between the cab and the chimney.
const engine::Vec3 SeatPos{0.3f, 1.6f, 0};
// In front of the pictures (order 1, the rider 2): a given picture sinks into the train.
constexpr int TrainOrder = 3;

const char* const kTrain = R"json({
  "default": "Idle",
  "states": [
    { "name": "Idle", "length": 1.0, "loop": true,
      "tracks": [ { "path": "", "property": "position",
                    "keys": [[0, [0, 0, 0]], [0.5, [0, 0.04, 0]], [1.0, [0, 0, 0]]] } ] },
    { "name": "Move", "length": 0.4, "loop": true,
      "tracks": [ { "path": "", "property": "position",
                    "keys": [[0, [0, 0, 0]], [0.2, [0, 0.08, 0]], [0.4, [0, 0, 0]]] } ] },
    { "name": "Right", "length": 0.6, "next": "Idle",
      "tracks": [ { "path": "", "property": "scale",
                    "keys": [[0, [1, 1, 1]], [0.3, [1.06, 1.06, 1]], [0.6, [1, 1, 1]]] } ] },
    { "name": "Wrong", "length": 0.6, "next": "Idle",
      "tracks": [ { "path": "", "property": "rotation",
                    "keys": [[0, [0, 0, 0]], [0.15, [0, 0, 4]], [0.3, [0, 0, -4]], [0.45, [0, 0, 2]],
                             [0.6, [0, 0, 0]]] } ] }
  ],
  "transitions": [
    { "from": "*", "to": "Right", "trigger": "Right" },
    { "from": "*", "to": "Move", "trigger": "Move" },
    { "from": "*", "to": "Wrong", "trigger": "Wrong" },
    { "from": "*", "to": "Idle", "trigger": "Idle" }
  ]
})json";

std::shared_ptr<const engine::AnimatorController> TrainController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto loaded = engine::AnimatorController::FromJson(nlohmann::json::parse(kTrain));
    if (!loaded) engine::log::Error("Train animations: " + loaded.error);
    return loaded.controller;
  }();
  return controller;
}

void BuildC46(engine::TemplateBuilder& t) {
  auto root = t.Root("C46_Train_GameManager");
  root.Child("Background").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto canvas = root.Child("Canvas");
  auto ques = canvas.Child("Ques").At(QuestionPos);
  AddLabel(ques, "", QuestionFont, QuestionColour, 20);

  // The moving train carries the rider; its box takes the drops, and its kinematic body lets
  // the touching test see the options, which have none. The engine faces left: the train
  // drives to the right.
  auto moving = root.Child("MovingTrain").At(0, TrackY);
  auto train = moving.Child("Train").Scale(-TrainScale, TrainScale).BoxCollider({4.6f, 4.2f});
  train.Add<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
  auto body = train.Child("Body").Sprite("Characters/Train", "Default", TrainOrder);
  auto& animator = body.Add<engine::Animator>();
  animator.controller = TrainController();
  auto seat = moving.Child("TrainObjPos").At(SeatPos);
  auto objects = root.Child("ObjectsPos");

  auto& game = root.Add<C46_Train_GameManager>();
  game.objectsPos = objects.Handle();
  game.stars = {"Core/StarEffect"};
  game.trainObj = body.Handle();
  game.trainObjPos = seat.Handle();
  game.movingtrain = moving.Handle();
  game.traincol = engine::Handle<engine::Collider2D>(train.Object().GetComponent<engine::Collider2D>());
  game.anim = engine::Handle<engine::Animator>(&animator);
  game.ques = ques.Handle();
  game.canvas = canvas.Handle();
  game.pictureScale = PictureScale;
}

}  // namespace

void RegisterTrainSameTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildC46);
}

}  // namespace Zentaly::Games::Counting
