/*
 * Sends each animator of the foam to its off state, skipping handles that are empty.
 */
#include "games/lifeskills/taking_bath/bubble_anim_handler.h"

namespace Zentaly::Games::SocialGames::TakingBath {

void BubbleAnimHandler::FadeOutBubbles() {
  for (const auto& animator : animators)
    if (animator) animator->Play(BubbleOff);
}

}  // namespace Zentaly::Games::SocialGames::TakingBath
