#include "games/words/words.h"

namespace Zentaly::Games::Words {

void RegisterWordsTemplates() {
  RegisterMissingLetterTemplate();
  RegisterWordSpellingTemplate();
  RegisterCompleteTheSpellingTemplate();
  RegisterLineTracingTemplates();
}

}  // namespace Zentaly::Games::Words
