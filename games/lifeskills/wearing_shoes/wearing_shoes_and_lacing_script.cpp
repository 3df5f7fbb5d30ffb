/*
 * Runs the unvoiced shoe story as a chain of short callbacks: a step changes the room, then
 * schedules the following one with Next or arms a tap or drag whose handler carries on. The drop
 * handlers share one shape: a miss sends the object back and keeps the step open, while a hit
 * closes both colliders and detaches the callbacks. Steps must run in order, because later ones
 * read positions and use objects that earlier ones set up.
 */
#include "games/lifeskills/wearing_shoes/wearing_shoes_and_lacing_script.h"

#include "core/touch/click_handler.h"
#include "core/touch/drag_drop_handler.h"
#include "engine/tween/tween.h"
#include "games/lifeskills/wearing_shoes/shoe_scene.h"

using Zentaly::ClickHandler;
using Zentaly::DragDropHandler;
namespace tween = engine::tween;
namespace ShoeScene = Zentaly::Games::SocialGames::WearingShoes::ShoeScene;

namespace {

// The newest touch component: one destroyed after a drop stays until the end of the frame.
DragDropHandler* Drag(const engine::Handle<engine::Object>& obj) {
  if (!obj) return nullptr;
  auto handlers = obj->GetComponents<DragDropHandler>();
  return handlers.empty() ? nullptr : handlers.back();
}

engine::Vec3 Shifted(engine::Vec3 p, float dy) { return {p.x, p.y + dy, 0}; }

void Play(const engine::Handle<engine::Animator>& animator, const char* state) {
  if (animator) animator->Play(state);
}

}  // namespace

// No narrator: nothing to say.
const std::map<int, std::string>& WearingShoesAndLacingScript::Clips() const {
  // Static, so the returned reference stays valid after the call.
  static const std::map<int, std::string> none;
  return none;
}

void WearingShoesAndLacingScript::SetAllColliderFalse() { CloseAll(); }

void WearingShoesAndLacingScript::Start() {
  StartChain();
  SetAllColliderFalse();
  GirlWalking->transform().SetPosition(WalkFrom);
  tween::Move(*this, GirlWalking, WalkTo, WalkSeconds);
  // A timer, not the end of the walk, triggers the next step. WalkCut therefore decides when she
  // stops, and MakeGirlStandStill kills whatever is left of the tween.
  Next("MakeGirlStandStill", WalkCut, &WearingShoesAndLacingScript::MakeGirlStandStill);
}

void WearingShoesAndLacingScript::MakeGirlStandStill() {
  tween::KillTweensOf(GirlWalking);
  // The walking and the standing girl are separate objects, so one is hidden and the other placed
  // at the rack before it is shown.
  ShoeScene::Show(GirlWalking, false);
  GirlShoesPickDrop->transform().SetPosition(StandAtRack);
  ShoeScene::Show(GirlShoesPickDrop, true);
  ArmTap(ShoePickHit, &WearingShoesAndLacingScript::CheckIfShoeClicked);
}

void WearingShoesAndLacingScript::CheckIfShoeClicked(engine::Object& tapped) {
  // The template names the tap object with this same constant, so the check and the object's name
  // change together.
  if (!TapMatches(tapped, ShoePickHitName)) return;
  Play(GirlShoesPickDropAnim, "wearing_shoes_side_tacking_so");
  ShoeScene::Show(ShoeRack1, false);
  ShoeScene::Show(ShoeRack2, true);
  Next("AfterPickingShoes", 1.1f, &WearingShoesAndLacingScript::AfterPickingShoes);
}

void WearingShoesAndLacingScript::AfterPickingShoes() {
  ShoeScene::TurnAround(GirlShoesPickDrop, 180);
  Play(GirlShoesPickDropAnim, "wearing_shoes_side_droping");
  // Both delays count from here. After a tap at 0 seconds the turn comes at 1.1, the shoes on the
  // floor at 2.1 and the drag to the chair at 3.1.
  Next("AppearShoes", 1.0f, &WearingShoesAndLacingScript::AppearShoes);
  Next("MakeGirlSitOnChair", 2.0f, &WearingShoesAndLacingScript::MakeGirlSitOnChair);
}

void WearingShoesAndLacingScript::AppearShoes() {
  ShoeScene::Show(Shoes, true);
  ShoeScene::DropShoesFromHands(GirlShoesPickDrop);
}

void WearingShoesAndLacingScript::MakeGirlSitOnChair() {
  // The hint starts BelowFinger above her feet because OnDragMovingToChair keeps her that far
  // under the finger. A touch at y + BelowFinger puts her back at y, so she does not jump when
  // taken there.
  Tutorial(Shifted(GirlShoesPickDrop->transform().position(), BelowFinger), Chair->transform().position());
  ToggleCollider(GirlShoesPickDrop, true);
  ToggleCollider(Chair, true);
  if (auto* drag = Drag(GirlShoesPickDrop)) {
    drag->OnCompleteDrag.Add(*this, &WearingShoesAndLacingScript::CheckIfMovedToChair);
    drag->OnDrag.Add(*this, &WearingShoesAndLacingScript::OnDragMovingToChair);
  }
}

void WearingShoesAndLacingScript::OnDragMovingToChair(engine::Object& obj, engine::Vec3 point) {
  if (left()) return;
  obj.transform().SetPosition({point.x, point.y - BelowFinger, 0});
}

// Serves the bag's drag too: both objects keep their own point right at the finger, with no
// offset.
void WearingShoesAndLacingScript::OnDragMadeToStand(engine::Object& obj, engine::Vec3 point) {
  if (left()) return;
  obj.transform().SetPosition({point.x, point.y, 0});
}

// The release and follow arguments must be the same methods that were added for this object, or
// Remove has nothing to match. They are detached before the handler is destroyed, since it lingers
// until the end of the frame.
void WearingShoesAndLacingScript::DropCounted(const engine::Handle<engine::Object>& obj,
                                              void (WearingShoesAndLacingScript::*release)(engine::Object&,
                                                                                           engine::Vec3),
                                              void (WearingShoesAndLacingScript::*follow)(engine::Object&,
                                                                                          engine::Vec3)) {
  killTweens();
  if (auto* drag = Drag(obj)) {
    drag->OnCompleteDrag.Remove(*this, release);
    drag->OnDrag.Remove(*this, follow);
    engine::Engine::Current().Destroy(drag);
  }
}

void WearingShoesAndLacingScript::CheckIfMovedToChair(engine::Object& obj, engine::Vec3 start) {
  if (left()) return;
  if (!Touching(GirlShoesPickDrop, Chair)) {
    // After a miss the colliders stay open and the callbacks attached, so the child can try again.
    ReturnMissedDrop(obj, start, true);
    return;
  }
  ToggleCollider(GirlShoesPickDrop, false);
  ToggleCollider(Chair, false);
  SitDown();
  DropCounted(GirlShoesPickDrop, &WearingShoesAndLacingScript::CheckIfMovedToChair,
              &WearingShoesAndLacingScript::OnDragMovingToChair);
  tween::Move(*this, GirlSitting, SeatedPos, SnapSeconds);
  Next("ClickOnLeftShoe", 0.5f, &WearingShoesAndLacingScript::ClickOnLeftShoe);
}

void WearingShoesAndLacingScript::ClickOnLeftShoe() {
  ArmTap(LeftShoe, &WearingShoesAndLacingScript::CheckIfLeftShoeClicked);
}

// The close-up of the feet.
void WearingShoesAndLacingScript::CheckIfLeftShoeClicked(engine::Object& tapped) {
  if (!TapMatches(tapped, LeftShoeName)) return;
  ShowCloseUp();
  Next("ClickOnRightShoe", CloseUpSeconds, &WearingShoesAndLacingScript::ClickOnRightShoe);
}

void WearingShoesAndLacingScript::ClickOnRightShoe() {
  // Sets the hand, collider and action itself instead of using ArmTap, because here the hand goes
  // below the shoe and not onto it.
  setTapHandPosition(Shifted(RightShoe->transform().position(), -RightShoeHintDrop));
  ToggleCollider(RightShoe, true);
  if (auto* click = RightShoe->GetComponent<ClickHandler>())
    click->SetAction(Guarded(&WearingShoesAndLacingScript::CheckIfRightShoeClicked));
}

// Any tap on the right shoe counts; its collider closes, so it is taken once.
void WearingShoesAndLacingScript::CheckIfRightShoeClicked(engine::Object&) {
  ToggleCollider(RightShoe, false);
  killTweens();
  Play(WearingShoesAnim, "shoses_02");
  Next("ChangeSceneToNormal", CloseUpSeconds, &WearingShoesAndLacingScript::ChangeSceneToNormal);
}

void WearingShoesAndLacingScript::ChangeSceneToNormal() {
  // The room must come back first: it reactivates the seated girl, whom the next step reads and
  // lets the child drag.
  ShowRoom();
  MakeGirlStand();
}

void WearingShoesAndLacingScript::MakeGirlStand() {
  Tutorial(GirlSitting->transform().position(), EndHit->transform().position());
  ToggleCollider(GirlSitting, true);
  ToggleCollider(EndHit, true);
  // The template gives the seated girl no drag handler, so one is added here, and Drag picks it as
  // the newest.
  GirlSitting->AddComponent<DragDropHandler>();
  if (auto* drag = Drag(GirlSitting)) {
    drag->OnCompleteDrag.Add(*this, &WearingShoesAndLacingScript::CheckIfMadeToStand);
    drag->OnDrag.Add(*this, &WearingShoesAndLacingScript::OnDragMadeToStand);
  }
}

void WearingShoesAndLacingScript::CheckIfMadeToStand(engine::Object& obj, engine::Vec3 start) {
  if (left()) return;
  if (!Touching(GirlSitting, EndHit)) {
    ReturnMissedDrop(obj, start, true);
    return;
  }
  ToggleCollider(GirlSitting, false);
  ToggleCollider(EndHit, false);
  tween::Move(*this, GirlSitting, StoodUpPos, SnapSeconds).OnComplete(&WearingShoesAndLacingScript::StoodUp);
  DropCounted(GirlSitting, &WearingShoesAndLacingScript::CheckIfMadeToStand,
              &WearingShoesAndLacingScript::OnDragMadeToStand);
}

void WearingShoesAndLacingScript::StoodUp() {
  Play(GirlSittingAnim, "standing_Idle_01");
  WearBag();
}

void WearingShoesAndLacingScript::WearBag() {
  Tutorial(Bag->transform().position(), GirlSitting->transform().position());
  // Her collider was closed when her own drop counted. It opens again here because she is now the
  // target for the bag.
  ToggleCollider(GirlSitting, true);
  ToggleCollider(Bag, true);
  Bag->AddComponent<DragDropHandler>();
  if (auto* drag = Drag(Bag)) {
    drag->OnCompleteDrag.Add(*this, &WearingShoesAndLacingScript::CheckIfBagMoved);
    drag->OnDrag.Add(*this, &WearingShoesAndLacingScript::OnDragMadeToStand);
  }
}

void WearingShoesAndLacingScript::CheckIfBagMoved(engine::Object& obj, engine::Vec3 start) {
  if (left()) return;
  if (!Touching(Bag, GirlSitting)) {
    ReturnMissedDrop(obj, start, true);
    return;
  }
  ToggleCollider(Bag, false);
  ToggleCollider(GirlSitting, false);
  killTweens();
  // Brings back the standing girl, hidden since SitDown, whose hands AppearShoes has already
  // emptied.
  WalkOutWithBag();
  tween::Move(*this, GirlShoesPickDrop, WalkOutTo, WalkSeconds);
  Next("InvokeEndGame", 3.0f, &WearingShoesAndLacingScript::InvokeEndGame);
  DropCounted(Bag, &WearingShoesAndLacingScript::CheckIfBagMoved,
              &WearingShoesAndLacingScript::OnDragMadeToStand);
}
