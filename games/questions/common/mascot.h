#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animator/animator_controller.h"

namespace Zentaly::Games::Questions {

// The state names of a question game's mascot: one idle loop, and short motions that
// return to it: hops for the happy states, a droop for the sad ones, a lean towards the
// pictures for the pointing ones; `entry`, when named, walks the mascot in from the
// left edge of a wide view in EntrySeconds, hopping, and then idles.
struct MascotStates {
  std::string idle;
  std::vector<std::string> happy, sad, pointing;
  std::string entry = {};
};

inline constexpr float EntrySeconds = 3.0f;
// How far left of its place, in its picture's own units, the entry begins.
inline constexpr float EntryOffset = 28.0f;

// An animator controller whose states move the mascot's one picture, the child "Body".
std::shared_ptr<const engine::AnimatorController> MascotController(const MascotStates& m);

}  // namespace Zentaly::Games::Questions
