#include "games/questions/questions.h"

namespace Zentaly::Games::Questions {

void RegisterQuestionsTemplates() { RegisterWhQuestionTemplates(); }

}  // namespace Zentaly::Games::Questions
