/*
 * Calls each game folder's register function in turn; a new life-skill game needs its own call
 * here for its templates to be registered.
 */
#include "games/lifeskills/lifeskills.h"

namespace Zentaly::Games::LifeSkills {

void RegisterLifeSkillsTemplates() {
  RegisterWashingHandTemplate();
  RegisterEatingWithSpoonTemplate();
  RegisterBrushingTeethTemplate();
  RegisterPottyTrainingTemplate();
  RegisterWearingClothesTemplates();
  RegisterGoodAndBadBehaviourTemplate();
  RegisterSamBitingTemplate();
  RegisterWearingShoesTemplates();
  RegisterTakingBathTemplate();
}

}  // namespace Zentaly::Games::LifeSkills
