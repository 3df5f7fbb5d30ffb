#pragma once

#include "games/matching/row_matching/row_matching_game.h"
#include "games/matching/row_matching/row_slot.h"

namespace Zentaly::Games::B5::MatchUpperCase {

using B5_MUC_Obj = RowSlot;

// The letter row game: three upper-case letters per level, three levels, no hand; the
// options ride on a panel that slides in from the right edge.
class GameHandler : public RowMatchingGame {
 public:
  static constexpr int PER_LEVEL_IMAGE_COUNT = 3;
  static constexpr int REPEAT_TIMES = 3;
  static const RowMatchingVariant& Variant();

  GameHandler() : RowMatchingGame(Variant()) {}
};

}  // namespace Zentaly::Games::B5::MatchUpperCase
