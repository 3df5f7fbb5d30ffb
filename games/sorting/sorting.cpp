#include "games/sorting/sorting.h"

namespace Zentaly::Games::Sorting {

void RegisterSortingTemplates() {
  RegisterTraySortingTemplate();
  RegisterStagedSortingTemplates();
}

}  // namespace Zentaly::Games::Sorting
