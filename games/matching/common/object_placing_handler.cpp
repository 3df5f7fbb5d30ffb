/*
 * Sets out the first children of a set in a horizontal row and hides the rest.
 */
#include "games/matching/common/object_placing_handler.h"

namespace Zentaly::Games::Matching {

std::vector<engine::Vec3> ObjectPlacingHandler::GetPositions(int count) {
  if (count == 2) return {{-3.5f, 0, 0}, {3.5f, 0, 0}};
  if (count == 3) return {{0, 0, 0}, {-5, 0, 0}, {5, 0, 0}};
  // Also serves counts other than two to four.
  return {{-2.25f, 0, 0}, {2.25f, 0, 0}, {-7, 0, 0}, {7, 0, 0}};
}

void ObjectPlacingHandler::PlaceSet(engine::Object& set, int count, bool keepRope) {
  const auto places = GetPositions(count);
  for (int i = 0; i < set.childCount(); ++i) {
    engine::Object* child = set.GetChild(i);
    if (i < count) {
      child->SetActive(true);
      // Beyond the fourth place a child is shown but stays where it was.
      if (i < static_cast<int>(places.size())) child->transform().SetLocalPosition(places[i]);
    } else if (!(keepRope && child->name() == "Rope")) {
      child->SetActive(false);
    }
  }
}

}  // namespace Zentaly::Games::Matching
