#include "games/matching/matching.h"

namespace Zentaly::Games::Matching {

void RegisterMatchIdenticalNumbersTemplate() {}

}  // namespace Zentaly::Games::Matching
