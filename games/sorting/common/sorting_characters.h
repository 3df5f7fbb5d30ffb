#pragma once

#include <memory>
#include <string>

namespace engine {
class AnimatorController;
}

namespace Zentaly::Games::Sorting {

// The animations of the characters and trains beside the sorting boxes. Each moves its
// child "Body". Kinds:
//   "Character": states "idle", "Happy", "Sad", "Movement", played by name;
//   "Farmer": states "idle", "Farm_and_Wild_happy", "Farm_and_Wild_Sad", played by name;
//   "Train": states "Idle", "Right", "Wrong", "Move", entered by the trigger of that name;
//   "Helper": states "Idle", "Right1", "Right2", "Wrong2", "Move", entered by trigger.
std::shared_ptr<const engine::AnimatorController> SortingCharacterController(const std::string& kind);

}  // namespace Zentaly::Games::Sorting
