/*
 * Shows a tutorial hand that either glides between two points or taps in place. Init stores the
 * path, StartTween creates the hand on first use and moves it, and the completion callback starts
 * the glide again while repeating is on.
 */
#include "core/tutorial/hand_instruction_handler.h"

#include "engine/animator/animator.h"

namespace Zentaly {

void HandInstructionHandler::Awake() { instance_ = this; }

void HandInstructionHandler::Start() { Hide(); }

void HandInstructionHandler::OnDestroy() {
  if (instance_.Get() == this) instance_.Reset();
}

void HandInstructionHandler::Init(engine::Vec3 from, engine::Vec3 to, float duration, bool repeatTween) {
  _from = from;
  _to = to;
  // A duration of zero means a steady speed of 0.2 s per unit: a path of 8 units takes 1.6 s.
  _duration = duration == 0 ? (to - from).Length() * SecondsPerMetre : duration;
  _repeatTween = repeatTween;
}

void HandInstructionHandler::MakeHand() {
  // The hand is made once and reused; with no prefab it stays null, and the callers return early.
  if (_handInstruction || !handInstructionPrefab) return;
  _handInstruction = handInstructionPrefab.Instantiate(engine::Vec3{0, 0, 0});
}

void HandInstructionHandler::PlayState(const char* state) {
  engine::Object* hand = _handInstruction.Get();
  // The animator sits on the first child, so a hand without children has nothing to play.
  if (!hand || hand->childCount() == 0) return;
  if (auto* animator = hand->GetChild(0)->GetComponent<engine::Animator>()) animator->Play(state);
}

void HandInstructionHandler::StartTween() {
  MakeHand();
  engine::Object* hand = _handInstruction.Get();
  if (!hand) return;
  hand->SetActive(true);
  // Leaves the tapping pose that ShowTappingTutorial may have set.
  PlayState(Idle);
  // The move gets only its end point, so the hand must be back at the start first.
  hand->transform().SetPosition(_from);
  engine::tween::Move(*this, _handInstruction, _to, _duration)
      .OnComplete(&HandInstructionHandler::OnMoveComplete);
}

void HandInstructionHandler::OnMoveComplete() {
  // Repeating jumps back to the start and glides again.
  if (_repeatTween) StartTween();
}

void HandInstructionHandler::ShowTappingTutorial(engine::Vec3 position) {
  MakeHand();
  engine::Object* hand = _handInstruction.Get();
  if (!hand) return;
  hand->SetActive(true);
  PlayState(Click);
  hand->transform().SetPosition(position);
}

void HandInstructionHandler::Hide() {
  engine::Object* hand = _handInstruction.Get();
  // Until a hand exists this returns before KillAll, so the game's tweens keep running.
  if (!hand) return;
  hand->SetActive(false);
  engine::tween::KillAll(false);
}

}  // namespace Zentaly
