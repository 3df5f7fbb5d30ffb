#include "games/questions/questions.h"

namespace Zentaly::Games::Questions {

void RegisterQuestionsTemplates() {
  RegisterWhQuestionTemplates();
  RegisterYesNoCardsTemplate();
  RegisterNegationTemplates();
}

}  // namespace Zentaly::Games::Questions
