#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animator/animator_controller.h"

namespace Zentaly::Games::Questions {

// The state names of a question game's mascot: one idle loop, and short motions that
// return to it: hops for the happy states, a droop for the sad ones, a lean towards the
// pictures for the pointing ones.
struct MascotStates {
  std::string idle;
  std::vector<std::string> happy, sad, pointing;
};

// An animator controller whose states move the mascot's one picture, the child "Body".
std::shared_ptr<const engine::AnimatorController> MascotController(const MascotStates& m);

}  // namespace Zentaly::Games::Questions
