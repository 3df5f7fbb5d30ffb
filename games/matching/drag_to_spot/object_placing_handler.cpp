#include "games/matching/drag_to_spot/object_placing_handler.h"

namespace Zentaly::Games::B5::Matching {

void ObjectPlacingHandler::SaveObjectPositions(engine::Object& set) {
  _objPlaces.clear();
  for (int i = 0; i < set.childCount(); ++i)
    _objPlaces.push_back(set.GetChild(i)->transform().localPosition());
}

void ObjectPlacingHandler::PlaceSet(engine::Object& set, int count) {
  for (int i = 0; i < set.childCount(); ++i) {
    engine::Object* child = set.GetChild(i);
    if (i < count) {
      child->SetActive(true);
      // A row with more children than were saved keeps the extra ones where they are.
      if (i < static_cast<int>(_objPlaces.size())) child->transform().SetLocalPosition(_objPlaces[i]);
    } else if (child->name() != "Rope") {
      child->SetActive(false);
    }
  }
}

}  // namespace Zentaly::Games::B5::Matching
