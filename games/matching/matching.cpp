/*
 * Gathers the registrations of the matching games in one call; a new game folder needs its own
 * line in the list.
 */
#include "games/matching/matching.h"

namespace Zentaly::Games::Matching {

void RegisterMatchingTemplates() {
  RegisterDragToSpotTemplates();
  RegisterMatchTheFoodTemplate();
  RegisterMatchTheVehicleTemplate();
  RegisterMatchIdenticalNumbersTemplate();
  RegisterShadowMatchingTemplate();
  RegisterRowMatchingTemplates();
  RegisterHalfPictureTemplates();
  RegisterMemoryCardsTemplate();
  RegisterFlashCardsTemplate();
}

}  // namespace Zentaly::Games::Matching
