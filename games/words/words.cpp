#include "games/words/words.h"

namespace Zentaly::Games::Words {

void RegisterWordsTemplates() { RegisterMissingLetterTemplate(); }

}  // namespace Zentaly::Games::Words
