#pragma once

#include <memory>
#include <string>

namespace engine {
class AnimatorController;
}

namespace Zentaly {

// An animator controller of the app's content tables by name ("SceneTransition",
// "TutorialHand"); null (logged) when there is none.
std::shared_ptr<const engine::AnimatorController> AnimationController(const std::string& name);

}  // namespace Zentaly
