#include "games/lifeskills/common/routine_templates.h"

namespace Zentaly::Games::LifeSkills {

namespace {
// Half the hand picture's height, so that its fingertip lies on the point shown.
constexpr float FingertipDrop = 1.15f;
}  // namespace

engine::TemplateNode AddHintHand(engine::TemplateNode& root, float scale) {
  auto hand = root.Child("TutorialHand").Scale(scale).Active(false);
  hand.Child("Hand").Child("Sprite").At(0, -FingertipDrop).Sprite("UI/TutorialHand", "Foreground", 100);
  return hand;
}

}  // namespace Zentaly::Games::LifeSkills
