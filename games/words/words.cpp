#include "games/words/words.h"

namespace Zentaly::Games::Words {

void RegisterWordsTemplates() {
  RegisterMissingLetterTemplate();
  RegisterWordSpellingTemplate();
  RegisterCompleteTheSpellingTemplate();
}

}  // namespace Zentaly::Games::Words
