#pragma once

namespace Zentaly::Games::LifeSkills {

// Registers every template of the life-skill routines under the label "GamePrefab"; the
// app calls it once at start-up.
void RegisterLifeSkillsTemplates();

// One per game folder, called by RegisterLifeSkillsTemplates.
void RegisterWashingHandTemplate();
void RegisterEatingWithSpoonTemplate();
void RegisterBrushingTeethTemplate();
void RegisterPottyTrainingTemplate();
void RegisterWearingClothesTemplates();
void RegisterGoodAndBadBehaviourTemplate();
void RegisterSamBitingTemplate();
void RegisterWearingShoesTemplates();
void RegisterTakingBathTemplate();

}  // namespace Zentaly::Games::LifeSkills
