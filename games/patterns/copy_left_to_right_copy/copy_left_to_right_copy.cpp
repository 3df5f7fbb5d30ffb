/*
 * Picks one of three picture sets by game type and shows the backdrop of the same index.
 */
#include "games/patterns/copy_left_to_right_copy/copy_left_to_right_copy.h"

#include "engine/render/sprite_renderer.h"

namespace Zentaly::Games::Patterns {

void CopyLeftToRightCopy::ChooseSet() {
  switch (GAME_TYPE) {
    case 1:
      pictures_ = Game2TargetObjects, borders_ = Game2BorderObjects, trays_ = Game2OptionObjects;
      break;
    case 2:
      pictures_ = Game3TargetObjects, borders_ = Game3BorderObjects, trays_ = Game3OptionObjects;
      break;
    // Type 0 and any unlisted type play the first set.
    default:
      pictures_ = Game1TargetObjects, borders_ = Game1BorderObjects, trays_ = Game1OptionObjects;
      break;
  }
  // A negative type turns into a huge index, fails the size checks and leaves the backdrop as it
  // was.
  const auto type = static_cast<size_t>(GAME_TYPE);
  if (auto* bg = Bg.Get(); bg && type < BackGround.size()) bg->sprite = BackGround[type];
  if (auto* fg = Fg.Get(); fg && type < ForeGround.size()) fg->sprite = ForeGround[type];
}

}  // namespace Zentaly::Games::Patterns
