#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace Zentaly::Games::Matching {

// The computed places of a row of drag-to-spot options: with four, the two middle places
// come first, so the row reads child 2, 0, 1, 3 from left to right.
class ObjectPlacingHandler {
 public:
  static std::vector<engine::Vec3> GetPositions(int count);
  // Children below `count` become active at their places; the others inactive (a child
  // named "Rope" keeps its state when `keepRope` is set).
  static void PlaceSet(engine::Object& set, int count, bool keepRope);
};

}  // namespace Zentaly::Games::Matching
