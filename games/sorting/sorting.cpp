#include "games/sorting/sorting.h"

namespace Zentaly::Games::Sorting {

void RegisterSortingTemplates() {
  RegisterTraySortingTemplate();
  RegisterStagedSortingTemplates();
  RegisterSortingIsFunTemplates();
}

}  // namespace Zentaly::Games::Sorting
