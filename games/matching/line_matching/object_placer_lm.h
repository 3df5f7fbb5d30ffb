#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace Zentaly::Games::B5::LineMatching {

// Places the cards of one row and records which can be matched.
class ObjectPlacerLm {
 public:
  static void ResetCurrentActiveObjects();
  // The first `count` cards of `row` are shown at their places and become matchable; the
  // rest are hidden.
  static void PlaceSet(engine::Object& row, int count);
  // Local positions along the row, in card order.
  static std::vector<engine::Vec3> GetPositions(int count);
};

}  // namespace Zentaly::Games::B5::LineMatching
