#include "games/patterns/patterns.h"

namespace Zentaly::Games::Patterns {

void RegisterPatternsTemplates() {
  RegisterBeadPatternTemplates();
  RegisterBeadNecklacePatternTemplates();
  RegisterTractorPatternTemplates();
}

}  // namespace Zentaly::Games::Patterns
