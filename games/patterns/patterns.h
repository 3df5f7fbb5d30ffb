#pragma once

namespace Zentaly::Games::Patterns {

// Registers every template of the pattern games under the label "GamePrefab"; the app calls
// it once at start-up.
void RegisterPatternsTemplates();

void RegisterBeadPatternTemplates();
void RegisterBeadNecklacePatternTemplates();
void RegisterTractorPatternTemplates();
void RegisterNumberSeriationTemplates();
void RegisterSeriationColorTemplates();
void RegisterCompleteSequenceTemplates();
void RegisterLetterTreesTemplates();
void RegisterLetterBulbsTemplates();
void RegisterBeadPattern2Templates();
void RegisterLegoPatternTemplates();
void RegisterCaterPillarPatternTemplates();
void RegisterSizeSeriationTemplates();
void RegisterMozaroTemplates();
void RegisterBlockDesignOnCardsTemplates();
void RegisterBlockDesignWithoutLinesTemplates();
void RegisterJigsawPuzzleTemplates();
void RegisterCopyLeftToRightTemplates();
void RegisterCopyLeftToRightCopyTemplates();

}  // namespace Zentaly::Games::Patterns
