#pragma once

#include "games/matching/row_matching/row_matching_game.h"
#include "games/matching/row_matching/row_slot.h"

namespace Zentaly::Games::B5::MatchIdentialAnimals {

using MIA_Obj = RowSlot;

// The animal row game: four domestic or wild animals per level, three levels, the
// tutorial hand on every level.
class GameHandler : public RowMatchingGame {
 public:
  static constexpr int PER_LEVEL_IMAGE_COUNT = 4;
  static constexpr int REPEAT_TIMES = 3;
  static const RowMatchingVariant& Variant();

  GameHandler() : RowMatchingGame(Variant()) {}
};

}  // namespace Zentaly::Games::B5::MatchIdentialAnimals
