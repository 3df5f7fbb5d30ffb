#include "games/matching/matching.h"

namespace Zentaly::Games::Matching {

void RegisterMatchTheVehicleTemplate() {}

}  // namespace Zentaly::Games::Matching
