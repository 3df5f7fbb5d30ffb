#include "games/matching/matching.h"

namespace Zentaly::Games::Matching {

void RegisterMatchingTemplates() {
  RegisterDragToSpotTemplates();
  RegisterMatchTheFoodTemplate();
  RegisterMatchTheVehicleTemplate();
  RegisterMatchIdenticalNumbersTemplate();
}

}  // namespace Zentaly::Games::Matching
