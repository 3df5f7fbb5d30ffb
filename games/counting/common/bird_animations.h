#pragma once

#include <memory>

namespace engine {
class AnimatorController;
}

namespace Zentaly::Games::Counting {

// The counting birds' states: "Bird_Idle", a slow bob on the perch, and "Bird_Flying", a
// quick flap. Both move the animator's own object, the bird's picture under its root.
std::shared_ptr<const engine::AnimatorController> BirdController();

}  // namespace Zentaly::Games::Counting
