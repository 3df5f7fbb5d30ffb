/*
 * Hands the shared copy game its only set: pictures, outlines and swatch trays.
 */
#include "games/patterns/copy_left_to_right/copy_left_to_right.h"

namespace Zentaly::Games::Patterns {

void CopyLeftToRight::ChooseSet() {
  pictures_ = ColorTargetObjects;
  borders_ = BorderObjects;
  trays_ = ColorOptionObjects;
}

}  // namespace Zentaly::Games::Patterns
