/*
 * Takes each stand piece through one drag: the start frees it from its neighbours and turns it to
 * match its target, the release tests collider contact, and the result either moves the story on
 * through GameHandler or sends the piece home. Start builds the records that the later steps
 * search. Pieces begin untouchable, so EnableBrush or EnablePaste has to run before a drag can
 * start.
 */
#include "games/lifeskills/brushing_teeth/bathroom_holder_handler.h"

#include "core/touch/drag_drop_handler.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tween.h"
#include "games/lifeskills/brushing_teeth/character_handler.h"
#include "games/lifeskills/brushing_teeth/game_consts.h"
#include "games/lifeskills/brushing_teeth/game_handler.h"

namespace Zentaly::Games::SocialGames::BrushingTeeth {

namespace tween = engine::tween;

bool BathroomHolderHandler::IsBrush(const engine::Object& obj) {
  return obj.name().find(GameConsts::Brush) != std::string::npos;
}

void BathroomHolderHandler::Start() {
  for (auto& obj : objsGameObjs) {
    if (!obj) continue;
    ObjHandler record(*obj);
    auto& drag = obj->AddComponent<DragDropHandler>();
    drag.OnBeginDrag.Add(*this, &BathroomHolderHandler::OnBeginDrag);
    drag.OnCompleteDrag.Add(*this, &BathroomHolderHandler::OnCompleteDrag);
    record.SetTouch(false);
    _objs.push_back(record);
  }
}

// The pointer leads into _objs and stays valid because the vector grows only in Start. An object
// without a record gives null.
const ObjHandler* BathroomHolderHandler::RecordOf(const engine::Object& obj) const {
  for (const auto& r : _objs)
    if (r.GameObj.Get() == &obj) return &r;
  return nullptr;
}

void BathroomHolderHandler::EnableBrush() {
  for (const auto& r : _objs)
    if (r.GameObj && IsBrush(*r.GameObj)) r.SetTouch(true);
}

void BathroomHolderHandler::EnablePaste() {
  for (const auto& r : _objs)
    if (r.GameObj && r.GameObj->name().find(GameConsts::Paste) != std::string::npos) r.SetTouch(true);
}

void BathroomHolderHandler::DisableAll() {
  for (const auto& r : _objs) r.SetTouch(false);
}

void BathroomHolderHandler::OnBeginDrag(engine::Object& obj, engine::Vec3) {
  // The other pieces lose touch so that a second one can't be lifted during this drag.
  for (const auto& r : _objs)
    if (r.GameObj.Get() != &obj) r.SetTouch(false);
  if (const ObjHandler* r = RecordOf(obj)) r->SetSpriteSorting(GameConsts::Foreground, GameConsts::HighIndex);
  const auto& target = IsBrush(obj) ? targetBrush : targetPaste;
  if (target) obj.transform().SetRotation(target->transform().rotation());
}

void BathroomHolderHandler::OnCompleteDrag(engine::Object& obj, engine::Vec3) {
  const ObjHandler* record = RecordOf(obj);
  if (!record) return;
  const auto& target = IsBrush(obj) ? targetBrush : targetPaste;
  auto* mine = obj.GetComponent<engine::Collider2D>();
  auto* theirs = target ? target->GetComponent<engine::Collider2D>() : nullptr;
  // Contact is tested at the moment of release. A missing target or a missing collider on either
  // side counts as a miss.
  if (mine && theirs && mine->IsTouching(*theirs))
    OnObjPlaced(*record);
  else
    ResetObj(*record);
}

// Relies on the contact test in OnCompleteDrag, which has already proved that the target exists;
// it is dereferenced here without a check.
void BathroomHolderHandler::OnObjPlaced(const ObjHandler& record) {
  if (auto* character = CharacterHandler::Instance()) character->PlayAnim(GameConsts::CharacterYes);
  const bool brush = IsBrush(*record.GameObj);
  const auto& target = brush ? targetBrush : targetPaste;
  ObjHandler placed = record;
  record.SetTouch(false);
  // The story advances only when this 0.1 s move ends, so the piece is seen to land before the
  // stand copy is put away.
  tween::Move(*this, record.GameObj, target->transform().position(), 0.1f).OnComplete([placed, brush] {
    placed.ResetGameObjAndDisable();
    GameHandler* game = GameHandler::Instance();
    if (!game) return;
    if (brush)
      game->OnBrushPlaced(placed.GameObj ? placed.GameObj->name() : std::string());
    else
      game->OnPastePlaced();
  });
}

void BathroomHolderHandler::ResetObj(const ObjHandler& record) {
  if (auto* character = CharacterHandler::Instance()) character->PlayAnim(GameConsts::CharacterNo);
  ObjHandler r = record;
  const bool brush = IsBrush(*record.GameObj);
  engine::Handle<BathroomHolderHandler> self(this);
  // The turn is joined to the rise, so both start together. With OrgPos.y at 1 and Hop at 2, the
  // piece goes to y 3 in 0.2 s, then back to 1 in another 0.2 s.
  tween::Sequence(*this)
      .Append(tween::Move(*this, record.GameObj, {r.OrgPos.x, r.OrgPos.y + Hop, 0}, 0.2f).OnComplete([r] {
        r.ResetGameObj();
      }))
      .Join(tween::Rotate(*this, record.GameObj, r.OrgRotation.EulerAngles(), 0.1f))
      .Append(tween::Move(*this, record.GameObj, r.OrgPos, 0.2f))
      .AppendCallback([r, brush, self] {
        r.ResetPos();
        // The drag start took touch from the other brush too, so a missed brush has to make both
        // available again.
        if (brush && self) self->EnableBrush();
      });
}

}  // namespace Zentaly::Games::SocialGames::BrushingTeeth
