/*
 * Gathers the registrations of all sorting game folders behind one call; a new folder's templates
 * become known only when its function is called here.
 */
#include "games/sorting/sorting.h"

namespace Zentaly::Games::Sorting {

void RegisterSortingTemplates() {
  RegisterTraySortingTemplate();
  RegisterStagedSortingTemplates();
  RegisterSortingIsFunTemplates();
  RegisterSortSimilarObjectsTemplate();
  RegisterAllObjectOnTargetTemplates();
  RegisterFeedByWishTemplate();
  RegisterFeedByColorTemplate();
  RegisterFeedHerTemplate();
  RegisterBigOrSmallTemplate();
  RegisterDataChoiceTemplate();
}

}  // namespace Zentaly::Games::Sorting
