/*
 * Gathers the registration of the question games behind one function; a new game needs its own
 * call here.
 */
#include "games/questions/questions.h"

namespace Zentaly::Games::Questions {

void RegisterQuestionsTemplates() {
  RegisterWhQuestionTemplates();
  RegisterYesNoCardsTemplate();
  RegisterNegationTemplates();
  RegisterPictureComprehensionTemplate();
  RegisterEyeDirectionTemplate();
  RegisterYesNoByCategoryTemplate();
  RegisterIdentifyThePartsTemplates();
}

}  // namespace Zentaly::Games::Questions
