#pragma once

namespace Zentaly::Games::Matching {

// Registers every template of the matching games under the label "GamePrefab"; the app
// calls it once at start-up.
void RegisterMatchingTemplates();

// One per game folder, called by RegisterMatchingTemplates.
void RegisterDragToSpotTemplates();
void RegisterMatchTheFoodTemplate();
void RegisterMatchTheVehicleTemplate();
void RegisterMatchIdenticalNumbersTemplate();
void RegisterShadowMatchingTemplate();
void RegisterRowMatchingTemplates();
void RegisterHalfPictureTemplates();
void RegisterMemoryCardsTemplate();
void RegisterFlashCardsTemplate();

}  // namespace Zentaly::Games::Matching
