#include "games/sorting/sorting.h"

namespace Zentaly::Games::Sorting {

void RegisterSortingTemplates() { RegisterTraySortingTemplate(); }

}  // namespace Zentaly::Games::Sorting
