#pragma once

#include <memory>
#include <string>

namespace engine {
class AnimatorController;
}

namespace Zentaly::Games::Matching {

// The animator controller of a stage character of the matching games ("Cat", "Fox",
// "Crocodile", ...): its idle loop and its right- and wrong-answer states, under the state
// names the games play. Null (logged) for a character that has none.
std::shared_ptr<const engine::AnimatorController> CharacterController(const std::string& character);

}  // namespace Zentaly::Games::Matching
