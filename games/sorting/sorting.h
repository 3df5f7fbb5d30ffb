#pragma once

namespace Zentaly::Games::Sorting {

// Registers every template of the sorting games under the label "GamePrefab"; the app
// calls it once at start-up.
void RegisterSortingTemplates();

// One per game folder, called by RegisterSortingTemplates.
void RegisterTraySortingTemplate();
void RegisterStagedSortingTemplates();
void RegisterSortingIsFunTemplates();
void RegisterSortSimilarObjectsTemplate();
void RegisterAllObjectOnTargetTemplates();
void RegisterFeedByWishTemplate();
void RegisterFeedByColorTemplate();
void RegisterFeedHerTemplate();
void RegisterBigOrSmallTemplate();
void RegisterDataChoiceTemplate();

}  // namespace Zentaly::Games::Sorting
