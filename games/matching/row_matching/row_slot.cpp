/*
 * Keeps the state of a single cell: the frame object, its first child as the picture, the entry
 * and resting positions, and the name by which pictures are compared. Frame sprites and the
 * resting draw order come from RowMatchingGame::Instance(), so the game must be registered before
 * a cell is dressed.
 */
#include "games/matching/row_matching/row_slot.h"

#include "engine/render/sprite_renderer.h"
#include "games/matching/row_matching/row_matching_game.h"

namespace Zentaly::Games::B5 {

namespace {
engine::SpriteRenderer* Renderer(const engine::Handle<engine::Object>& obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}
void SetOrders(const RowSlot& slot, int frame, int picture) {
  if (auto* r = Renderer(slot.GameObj)) r->SetSortingOrder(frame);
  if (auto* r = Renderer(slot.ImageObj)) r->SetSortingOrder(picture);
}
}  // namespace

RowSlot::RowSlot(engine::Handle<engine::Object> gameObj, engine::Vec3 animPos)
    : GameObj(gameObj), AnimPos(animPos) {
  if (!GameObj) return;
  // For a cell without a child ImageObj stays empty; SetObjImgSprite then still records the name
  // and skips the drawing.
  if (GameObj->childCount() > 0) ImageObj = engine::Handle<engine::Object>(GameObj->GetChild(0));
  OrgPos = GameObj->transform().localPosition();
}

void RowSlot::SetObjBgFaded(bool status) {
  RowMatchingGame* game = RowMatchingGame::Instance();
  auto* r = Renderer(GameObj);
  if (!game || !r) return;
  r->sprite = status ? game->objBgFaded : game->objBg;
}

void RowSlot::SetObjImgSprite(std::shared_ptr<engine::Sprite> sprite) {
  // The name is read first, since the move below may leave the parameter empty.
  SpriteName = sprite ? sprite->name : NoSprite;
  if (auto* r = Renderer(ImageObj)) r->sprite = std::move(sprite);
}

void RowSlot::SetObjInAnimPos() {
  if (GameObj) GameObj->transform().SetLocalPosition(AnimPos);
}

void RowSlot::SetObjInOrgPos() {
  if (GameObj) GameObj->transform().SetLocalPosition(OrgPos);
}

// A dragged option draws above every other cell.
void RowSlot::SetIndexTop() { SetOrders(*this, 10, 11); }

void RowSlot::SetIndexNormal() {
  RowMatchingGame* game = RowMatchingGame::Instance();
  int frame = game ? game->variant().restFrameOrder : 0;
  SetOrders(*this, frame, frame + 1);
}

}  // namespace Zentaly::Games::B5
