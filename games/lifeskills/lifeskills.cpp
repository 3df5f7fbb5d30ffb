#include "games/lifeskills/lifeskills.h"

namespace Zentaly::Games::LifeSkills {

void RegisterLifeSkillsTemplates() {
  RegisterWashingHandTemplate();
  RegisterEatingWithSpoonTemplate();
  RegisterBrushingTeethTemplate();
  RegisterPottyTrainingTemplate();
}

}  // namespace Zentaly::Games::LifeSkills
