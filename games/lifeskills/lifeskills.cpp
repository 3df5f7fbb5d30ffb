#include "games/lifeskills/lifeskills.h"

namespace Zentaly::Games::LifeSkills {

void RegisterLifeSkillsTemplates() {
  RegisterWashingHandTemplate();
  RegisterEatingWithSpoonTemplate();
  RegisterBrushingTeethTemplate();
}

}  // namespace Zentaly::Games::LifeSkills
