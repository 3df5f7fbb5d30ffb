#include "games/sorting/sorting.h"

namespace Zentaly::Games::Sorting {

void RegisterSortingTemplates() {
  RegisterTraySortingTemplate();
  RegisterStagedSortingTemplates();
  RegisterSortingIsFunTemplates();
  RegisterSortSimilarObjectsTemplate();
  RegisterAllObjectOnTargetTemplates();
}

}  // namespace Zentaly::Games::Sorting
