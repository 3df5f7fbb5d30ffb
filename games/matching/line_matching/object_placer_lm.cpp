/*
 * Lays out one row of cards and adds the shown ones to the registry's CurrentActiveObjects, the
 * list the touch handler searches for a partner on release. PlaceSet only appends to that list, so
 * ResetCurrentActiveObjects has to run before the rows of a new level are placed.
 */
#include "games/matching/line_matching/object_placer_lm.h"

#include <string>

#include "engine/core/log.h"
#include "games/matching/line_matching/game_handler_lm.h"
#include "games/matching/line_matching/game_obj_handler_lm.h"

namespace Zentaly::Games::B5::LineMatching {

void ObjectPlacerLm::ResetCurrentActiveObjects() {
  if (GameObjHandlerLm* registry = GameObjHandlerLm::Instance()) registry->CurrentActiveObjects = {};
}

void ObjectPlacerLm::PlaceSet(engine::Object& row, int count) {
  GameObjHandlerLm* registry = GameObjHandlerLm::Instance();
  GameHandlerLm* game = GameHandlerLm::Instance();
  bool pictureChild = game && (game->IsMatchAngleGame || game->IsMatchSizeGame);
  std::vector<engine::Vec3> positions = GetPositions(count);
  for (int i = 0; i < row.childCount(); ++i) {
    engine::Object* card = row.GetChild(i);
    if (i >= count) {
      card->SetActive(false);
      continue;
    }
    card->SetActive(true);
    card->transform().SetLocalPosition(positions[i]);
    // In the angle and size layout the collider and touch handler sit on the card's first child,
    // so that child is registered in place of the card.
    engine::Object* matchable = pictureChild && card->childCount() > 0 ? card->GetChild(0) : card;
    if (registry) registry->CurrentActiveObjects.push_back(matchable->handle());
  }
}

std::vector<engine::Vec3> ObjectPlacerLm::GetPositions(int count) {
  engine::log::Info("Requested Count = " + std::to_string(count));
  // Places are in card order, not left to right: with three cards the first stands at 0, the
  // second at -5, the third at 5.
  std::vector<float> xs;
  if (count == 2)
    xs = {-3.5f, 3.5f};
  else if (count == 3)
    xs = {0, -5, 5};
  else
    xs = {-2.35f, 2.35f, -7, 7};
  std::vector<engine::Vec3> positions;
  for (float x : xs) positions.push_back({x, 0, 0});
  // A level of one card (pictures that failed to load) stands where the first would.
  while (static_cast<int>(positions.size()) < count) positions.push_back({0, 0, 0});
  return positions;
}

}  // namespace Zentaly::Games::B5::LineMatching
