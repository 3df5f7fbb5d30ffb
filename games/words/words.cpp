#include "games/words/words.h"

namespace Zentaly::Games::Words {

void RegisterWordsTemplates() {
  RegisterMissingLetterTemplate();
  RegisterWordSpellingTemplate();
  RegisterCompleteTheSpellingTemplate();
  RegisterLineTracingTemplates();
  RegisterTracingBoardTemplates();
  RegisterConnectTheDotsTemplates();
  RegisterColourSceneTemplates();
  RegisterVehicleSizesTemplate();
  RegisterClothesColoursTemplate();
}

}  // namespace Zentaly::Games::Words
