#include "games/patterns/patterns.h"

namespace Zentaly::Games::Patterns {

void RegisterPatternsTemplates() {
  RegisterBeadPatternTemplates();
  RegisterBeadNecklacePatternTemplates();
}

}  // namespace Zentaly::Games::Patterns
