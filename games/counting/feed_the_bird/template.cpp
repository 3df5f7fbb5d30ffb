#include "engine/assets/template.h"

#include <memory>

#include "engine/animator/animator.h"
#include "engine/animator/animator_controller.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/counting/common/counting_templates.h"
#include "games/counting/counting.h"
#include "games/counting/feed_the_bird/load_objects.h"

namespace Zentaly::Games::Counting {

namespace {

constexpr const char* TemplateId = "Games/Counting/LoadObjects";
// The bird on the left, its thought cloud above it, the foods to the right. The food table's
// scale sets where it stands for each number of foods (1.2: the foods' right edge a little
// right of the middle; 1.1: the top row just above it); its holder undoes that scale.
const engine::Vec3 BirdPos{-4.6f, -1.6f, 0};
constexpr float BirdScale = 0.55f;
const engine::Vec3 CloudPos{-3.2f, 2.5f, 0};
constexpr float CloudSize = 0.62f;
const engine::Vec2 TableScale{1.2f, 1.1f};

const char* const kBird = R"json({
  "default": "Idle",
  "states": [
    { "name": "Idle", "length": 2.0, "loop": true,
      "tracks": [ { "path": "", "property": "position",
                    "keys": [[0, [0, 0, 0]], [1.0, [0, 0.08, 0]], [2.0, [0, 0, 0]]] } ] },
    { "name": "Eating", "length": 0.9, "next": "Idle",
      "tracks": [ { "path": "", "property": "rotation",
                    "keys": [[0, [0, 0, 0]], [0.15, [0, 0, -12]], [0.3, [0, 0, 0]], [0.45, [0, 0, -12]],
                             [0.6, [0, 0, 0]], [0.9, [0, 0, 0]]] } ] },
    { "name": "Wrong1", "length": 0.6, "next": "Idle",
      "tracks": [ { "path": "", "property": "rotation",
                    "keys": [[0, [0, 0, 0]], [0.15, [0, 0, 10]], [0.3, [0, 0, -10]], [0.45, [0, 0, 6]],
                             [0.6, [0, 0, 0]]] } ] },
    { "name": "Wrong2", "length": 0.6, "next": "Idle",
      "tracks": [ { "path": "", "property": "scale",
                    "keys": [[0, [1, 1, 1]], [0.3, [0.9, 1.05, 1]], [0.6, [1, 1, 1]]] } ] },
    { "name": "Right1", "length": 0.6, "next": "Idle",
      "tracks": [ { "path": "", "property": "position",
                    "keys": [[0, [0, 0, 0]], [0.3, [0, 0.5, 0]], [0.6, [0, 0, 0]]] } ] },
    { "name": "Right2", "length": 0.6, "next": "Idle",
      "tracks": [ { "path": "", "property": "scale",
                    "keys": [[0, [1, 1, 1]], [0.3, [1.12, 1.12, 1]], [0.6, [1, 1, 1]]] } ] }
  ],
  "transitions": [
    { "from": "*", "to": "Eating", "trigger": "Eating" },
    { "from": "*", "to": "Wrong1", "trigger": "Wrong1" },
    { "from": "*", "to": "Wrong2", "trigger": "Wrong2" },
    { "from": "*", "to": "Right1", "trigger": "Right1" },
    { "from": "*", "to": "Right2", "trigger": "Right2" },
    { "from": "*", "to": "Idle", "trigger": "Idle" }
  ]
})json";

std::shared_ptr<const engine::AnimatorController> FeedBirdController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto loaded = engine::AnimatorController::FromJson(nlohmann::json::parse(kBird));
    if (!loaded) engine::log::Error("Feeding bird animations: " + loaded.error);
    return loaded.controller;
  }();
  return controller;
}

void BuildLoadObjects(engine::TemplateBuilder& t) {
  auto root = t.Root("LoadObjects");
  root.Child("Background").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  // The bird's box takes the drops; its kinematic body lets the touching test see the foods,
  // which have none.
  auto bird = root.Child("BirdChar").At(BirdPos).Scale(BirdScale).BoxCollider({4.0f, 4.0f});
  bird.Add<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
  auto moving = bird.Child("Bird");
  auto& animator = moving.Add<engine::Animator>();
  animator.controller = FeedBirdController();
  // The bird faces the foods on its right.
  auto body = moving.Child("Bird_Rigg").Scale(-1, 1).Child("Body").Sprite("Characters/Bird", "Default", 5);
  body.Child("Beak").At(-1.7f, 0.4f).Child("BeakPos");

  // Two small puffs lead from the bird's head up to the cloud; each part grows on its own,
  // so the puffs' holders make them small.
  auto cloud = root.Child("ThinkCloud").At(CloudPos).Scale(CloudSize);
  cloud.Child("SmallPuff").At(-1.6f, -3.7f).Scale(0.25f).Child("Puff_1").Sprite("Common/Clouds/Cloud_3", "Default", 0);
  cloud.Child("BigPuff").At(-0.9f, -2.6f).Scale(0.4f).Child("Puff_2").Sprite("Common/Clouds/Cloud_2", "Default", 0);
  cloud.Child("Cloud").Sprite("Common/Clouds/Cloud_1", "Default", 1);
  // The thought picture grows to 0.9 of its holder: about 1.7 units inside the cloud.
  auto thought = root.Child("Thought").At(CloudPos.x, CloudPos.y + 0.1f).Scale(0.5f).Child("ThinkObj");
  thought.Add<engine::SpriteRenderer>().SetSortingLayerName("Default");

  auto table = root.Child("FoodTable").Scale(TableScale.x, TableScale.y);
  auto foods = table.Child("ObjectsPos").Scale(1 / TableScale.x, 1 / TableScale.y);
  auto hand = AddHand(root);

  auto& game = table.Add<LoadObjects>();
  game.objectsPos = foods.Handle();
  game.stars = {"Core/StarEffect"};
  game.thinkCloud = cloud.Handle();
  game.thinkObj = thought.Handle();
  game.birdchar = bird.Handle();
  game.anim = engine::Handle<engine::Animator>(&animator);
  game.TutorialHand = hand.Handle();
}

}  // namespace

void RegisterFeedTheBirdTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildLoadObjects);
}

}  // namespace Zentaly::Games::Counting
