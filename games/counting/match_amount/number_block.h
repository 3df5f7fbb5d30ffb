#pragma once

#include "engine/core/engine.h"

namespace Zentaly::Games::Counting {

// How many items a plate holds, or the number a block shows; a plate and a block match
// when their amounts are equal.
class NumberBlock : public engine::Component {
 public:
  int blockAmount = 0;
};

}  // namespace Zentaly::Games::Counting
