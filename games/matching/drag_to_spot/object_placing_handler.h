#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace Zentaly::Games::B5::Matching {

// Remembers the template's places of the row's children, so options always return to
// the layout the template gave them.
class ObjectPlacingHandler {
 public:
  static void SaveObjectPositions(engine::Object& set);
  // Children below `count` become active at their saved places; the others inactive,
  // except the rope, which keeps its state.
  static void PlaceSet(engine::Object& set, int count);

 private:
  static inline std::vector<engine::Vec3> _objPlaces;
};

}  // namespace Zentaly::Games::B5::Matching
