#include "games/questions/questions.h"

namespace Zentaly::Games::Questions {

void RegisterQuestionsTemplates() {
  RegisterWhQuestionTemplates();
  RegisterYesNoCardsTemplate();
  RegisterNegationTemplates();
  RegisterPictureComprehensionTemplate();
  RegisterEyeDirectionTemplate();
  RegisterYesNoByCategoryTemplate();
}

}  // namespace Zentaly::Games::Questions
