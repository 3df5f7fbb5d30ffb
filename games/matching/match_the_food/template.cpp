#include "games/matching/matching.h"

namespace Zentaly::Games::Matching {

void RegisterMatchTheFoodTemplate() {}

}  // namespace Zentaly::Games::Matching
