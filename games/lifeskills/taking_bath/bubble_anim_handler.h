#pragma once

#include <string_view>
#include <vector>

#include "engine/animator/animator.h"
#include "engine/core/renderable.h"

namespace Zentaly::Games::SocialGames::TakingBath {

// Fades the foam of the hair and the body when the child's animation says the soap is
// washed off; the story itself never calls it.
class BubbleAnimHandler : public engine::Component, public engine::AnimationEventHandler {
 public:
  // Template field.
  std::vector<engine::Handle<engine::Animator>> animators;

  static constexpr const char* BubbleOff = "bubble_Off";

  void FadeOutBubbles();
  void OnAnimationEvent(std::string_view name) override {
    if (name == "FadeOutBubbles") FadeOutBubbles();
  }
};

}  // namespace Zentaly::Games::SocialGames::TakingBath
