#include "games/lifeskills/lifeskills.h"

namespace Zentaly::Games::LifeSkills {

void RegisterLifeSkillsTemplates() {
  RegisterWashingHandTemplate();
}

}  // namespace Zentaly::Games::LifeSkills
