#pragma once

namespace Zentaly::Games::Questions {

// Registers every template of the question games under the label "GamePrefab"; the app
// calls it once at start-up.
void RegisterQuestionsTemplates();

// One per game folder, called by RegisterQuestionsTemplates.
void RegisterWhQuestionTemplates();
void RegisterYesNoCardsTemplate();
void RegisterNegationTemplates();
void RegisterPictureComprehensionTemplate();
void RegisterEyeDirectionTemplate();
void RegisterYesNoByCategoryTemplate();
void RegisterIdentifyThePartsTemplates();

}  // namespace Zentaly::Games::Questions
