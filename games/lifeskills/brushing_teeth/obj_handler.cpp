/*
 * Takes a snapshot of an object's position, rotation and sprite sorting when constructed and
 * writes it back on request. Position has its own reset, so a caller can restore the look without
 * moving the object.
 */
#include "games/lifeskills/brushing_teeth/obj_handler.h"

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"

namespace Zentaly::Games::SocialGames::BrushingTeeth {

// Construct this while the object still stands in its place, as later resets return to the state
// of that moment.
ObjHandler::ObjHandler(engine::Object& obj) : GameObj(obj.handle()), OrgRotation(obj.transform().rotation()) {
  SaveObjDetails();
}

void ObjHandler::SaveObjDetails() {
  OrgPos = GameObj->transform().position();
  if (auto* s = GameObj->GetComponent<engine::SpriteRenderer>()) {
    hasSprite_ = true;
    _sortingLayer = s->sortingLayerName();
    _sortingOrder = s->sortingOrder();
  }
}

// Does nothing when the object is gone or has no collider.
void ObjHandler::SetTouch(bool status) const {
  if (auto* c = GameObj ? GameObj->GetComponent<engine::Collider2D>() : nullptr) c->SetEnabled(status);
}

void ObjHandler::SetSpriteSorting(const std::string& layer, int order) const {
  if (auto* s = GameObj ? GameObj->GetComponent<engine::SpriteRenderer>() : nullptr) {
    s->SetSortingLayerName(layer);
    s->SetSortingOrder(order);
  }
}

void ObjHandler::ResetGameObj() const {
  if (!GameObj) return;
  // Without a sprite at the snapshot, the saved layer and order are mere defaults and are not
  // written back.
  if (hasSprite_) SetSpriteSorting(_sortingLayer, _sortingOrder);
  GameObj->transform().SetRotation(OrgRotation);
}

void ObjHandler::ResetPos() const {
  if (GameObj) GameObj->transform().SetPosition(OrgPos);
}

void ObjHandler::ResetGameObjAndDisable() const {
  ResetGameObj();
  if (GameObj) GameObj->SetActive(false);
}

}  // namespace Zentaly::Games::SocialGames::BrushingTeeth
