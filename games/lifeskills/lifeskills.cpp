#include "games/lifeskills/lifeskills.h"

namespace Zentaly::Games::LifeSkills {

void RegisterLifeSkillsTemplates() {
  RegisterWashingHandTemplate();
  RegisterEatingWithSpoonTemplate();
}

}  // namespace Zentaly::Games::LifeSkills
