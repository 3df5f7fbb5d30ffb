/*
 * Calls the register function of each game folder in turn; a new folder's function must be added
 * to this list to be called.
 */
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
  RegisterSizeAdjectivesTemplates();
}

}  // namespace Zentaly::Games::Words
