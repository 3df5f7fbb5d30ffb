#pragma once

namespace Zentaly::Games::Words {

// Registers every template of the letter and word games under the label "GamePrefab"; the
// app calls it once at start-up.
void RegisterWordsTemplates();

// One per game folder, called by RegisterWordsTemplates.
void RegisterMissingLetterTemplate();
void RegisterWordSpellingTemplate();
void RegisterCompleteTheSpellingTemplate();
void RegisterLineTracingTemplates();
void RegisterTracingBoardTemplates();
void RegisterConnectTheDotsTemplates();
void RegisterColourSceneTemplates();
void RegisterVehicleSizesTemplate();
void RegisterClothesColoursTemplate();
void RegisterSizeAdjectivesTemplates();

}  // namespace Zentaly::Games::Words
