/*
 * Describes the two looping bird states as JSON and turns them into one controller, built on the
 * first call and shared by later ones.
 */
#include "games/counting/common/bird_animations.h"

#include "engine/animator/animator_controller.h"
#include "engine/core/log.h"

namespace Zentaly::Games::Counting {

namespace {
// Each track ends on the value it starts with, such as -6 degrees at 0 and at 0.3, so the loops do
// not jump.
const char* const kBird = R"json({
  "default": "Bird_Idle",
  "states": [
    { "name": "Bird_Idle", "length": 1.6, "loop": true,
      "tracks": [ { "path": "", "property": "position",
                    "keys": [[0, [0, 0, 0]], [0.8, [0, 0.06, 0]], [1.6, [0, 0, 0]]] } ] },
    { "name": "Bird_Flying", "length": 0.3, "loop": true,
      "tracks": [ { "path": "", "property": "scale",
                    "keys": [[0, [1, 1, 1]], [0.15, [1.08, 0.85, 1]], [0.3, [1, 1, 1]]] },
                  { "path": "", "property": "rotation",
                    "keys": [[0, [0, 0, -6]], [0.15, [0, 0, 6]], [0.3, [0, 0, -6]]] } ] }
  ]
})json";
}  // namespace

std::shared_ptr<const engine::AnimatorController> BirdController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    // Malformed JSON throws here, while text that parses but is rejected as a controller is
    // reported through loaded.error.
    auto loaded = engine::AnimatorController::FromJson(nlohmann::json::parse(kBird));
    if (!loaded) engine::log::Error("Bird animations: " + loaded.error);
    return loaded.controller;
  }();
  return controller;
}

}  // namespace Zentaly::Games::Counting
