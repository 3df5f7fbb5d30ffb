/*
 * Gathers the template registration of the pattern games into one call that runs their register
 * functions one after another. A game added to this group needs its own line here, or this call
 * will not register its templates.
 */
#include "games/patterns/patterns.h"

namespace Zentaly::Games::Patterns {

void RegisterPatternsTemplates() {
  RegisterBeadPatternTemplates();
  RegisterBeadNecklacePatternTemplates();
  RegisterTractorPatternTemplates();
  RegisterNumberSeriationTemplates();
  RegisterSeriationColorTemplates();
  RegisterCompleteSequenceTemplates();
  RegisterLetterTreesTemplates();
  RegisterLetterBulbsTemplates();
  RegisterBeadPattern2Templates();
  RegisterLegoPatternTemplates();
  RegisterCaterPillarPatternTemplates();
  RegisterSizeSeriationTemplates();
  RegisterMozaroTemplates();
  RegisterBlockDesignOnCardsTemplates();
  RegisterBlockDesignWithoutLinesTemplates();
  RegisterJigsawPuzzleTemplates();
  RegisterCopyLeftToRightTemplates();
  RegisterCopyLeftToRightCopyTemplates();
}

}  // namespace Zentaly::Games::Patterns
