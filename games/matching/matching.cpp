#include "games/matching/matching.h"

namespace Zentaly::Games::Matching {

void RegisterMatchingTemplates() {
  RegisterDragToSpotTemplates();
  RegisterMatchTheFoodTemplate();
  RegisterMatchTheVehicleTemplate();
  RegisterMatchIdenticalNumbersTemplate();
  RegisterShadowMatchingTemplate();
}

}  // namespace Zentaly::Games::Matching
