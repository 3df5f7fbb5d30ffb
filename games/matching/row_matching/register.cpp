/*
 * Registers both groups of templates by calling their own registration functions.
 */
#include "games/matching/row_matching/register.h"

namespace Zentaly::Games::Matching {

void RegisterRowAndHalfPictureTemplates() {
  RegisterRowMatchingTemplates();
  RegisterHalfPictureTemplates();
}

}  // namespace Zentaly::Games::Matching
