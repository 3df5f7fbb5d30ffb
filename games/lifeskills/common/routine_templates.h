#pragma once

#include "engine/assets/template.h"

namespace Zentaly::Games::LifeSkills {

// The hint hand of a routine: TutorialHand / Hand / Sprite, the fingertip (the top of the
// picture) at the hand's own position, hidden until a step shows it.
engine::TemplateNode AddHintHand(engine::TemplateNode& root, float scale = 0.6f);

}  // namespace Zentaly::Games::LifeSkills
