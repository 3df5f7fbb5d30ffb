/*
 * Runs a story as one timed routine that arms a step, waits for _isActionDone and goes on. ArmTap
 * and ArmDrag show the hint, open the colliders, clear the flag and attach callbacks; a tap, or a
 * drop that touches its target, sets the flag. A tap step is then closed by Done, while a drop
 * step closes itself in OnDropped. The back handler sets left_, which the callbacks test, and then
 * stops the routine and closes input.
 */
#include "games/lifeskills/common/scripted_routine.h"

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/click_handler.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/hand_instruction_handler.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "games/lifeskills/common/collider_of.h"

namespace Zentaly::Games::LifeSkills {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {
void HideHand() {
  if (auto* hand = HandInstructionHandler::Instance()) hand->Hide();
}
}  // namespace

void ScriptedRoutine::Start() {
  if (GameLoader* host = GameLoader::Instance())
    host->OnBackButtonClickHandler.Add(static_cast<ScriptedRoutine&>(*this),
                                       &ScriptedRoutine::OnBackButtonClicked);
  // The back handler is added first, so it is in place before the first state runs.
  StartRoutine(StartGame());
}

void ScriptedRoutine::OnBackButtonClicked() {
  left_ = true;
  StopAllRoutines();
  CancelInvoke();
  HideHand();
  tween::KillAll(false);
  // The colliders close after the tweens are killed, because the end of a missed drop's glide
  // switches one on again.
  SetAllColliderFalse();
  // Only the object of the last ArmDrag is remembered, so its callbacks are the ones taken off.
  if (auto* drag = dragged_ ? dragged_->GetComponent<DragDropHandler>() : nullptr) {
    drag->OnCompleteDrag.Remove(*this, &ScriptedRoutine::OnDropped);
    drag->OnDrag.Remove(*this, &ScriptedRoutine::OnFollow);
  }
}

engine::detail::WaitAwaiter ScriptedRoutine::UntilActionDone() {
  engine::Handle<ScriptedRoutine> self(this);
  // The test runs in later frames, so it goes through a handle; if the component is gone it is
  // false and nothing is read from it. Wait only after arming, or a flag still set by the previous
  // step ends the wait at once.
  return engine::WaitUntil([self] { return self && self->_isActionDone; });
}

void ScriptedRoutine::ToggleCollider(const engine::Handle<engine::Object>& obj, bool status) const {
  if (auto* c = ColliderOf(obj)) c->SetEnabled(status);
}

void ScriptedRoutine::ArmTap(const engine::Handle<engine::Object>& target, engine::Vec3 p,
                             bool switchCollider) {
  if (auto* hand = HandInstructionHandler::Instance()) hand->ShowTappingTutorial(p);
  if (switchCollider) ToggleCollider(target, true);
  // Cleared before the callback is attached, so that only a tap on this step can end its wait. A
  // target without a ClickHandler gets the hint but nothing that sets the flag.
  _isActionDone = false;
  if (auto* click = target ? target->GetComponent<ClickHandler>() : nullptr) {
    engine::Handle<ScriptedRoutine> self(this);
    click->SetAction([self](engine::Object&) {
      // Here p is the routine, hiding the hint point of the same name.
      if (ScriptedRoutine* p = self.Get(); p && !p->left_) p->_isActionDone = true;
    });
  }
}

void ScriptedRoutine::ArmDrag(const engine::Handle<engine::Object>& obj,
                              const engine::Handle<engine::Object>& target, engine::Vec3 from,
                              engine::Vec3 to, Follow follow, bool freshHandler) {
  if (!obj) return;
  if (auto* hand = HandInstructionHandler::Instance()) {
    hand->Init(from, to, 0, true);
    hand->StartTween();
  }
  ToggleCollider(obj, true);
  ToggleCollider(target, true);
  if (freshHandler) {
    if (auto* old = obj->GetComponent<DragDropHandler>()) engine::Engine::Current().Destroy(old);
    obj->AddComponent<DragDropHandler>();
  }
  _isActionDone = false;
  dragged_ = obj;
  dropTarget_ = target;
  follow_ = follow;
  // A destroyed handler stays on the object until the end of the frame: arm the newest.
  auto handlers = obj->GetComponents<DragDropHandler>();
  DragDropHandler* drag = handlers.empty() ? nullptr : handlers.back();
  if (!drag) return;
  // These stay attached after a miss, so the next try is heard too; OnDropped takes them off on a
  // hit.
  drag->OnCompleteDrag.Add(*this, &ScriptedRoutine::OnDropped);
  if (follow != Follow::Itself) drag->OnDrag.Add(*this, &ScriptedRoutine::OnFollow);
}

void ScriptedRoutine::OnFollow(engine::Object& obj, engine::Vec3 point) {
  if (left_) return;
  // With Below, a finger at y 2 puts the object at 2 - 3.75 = -1.75, so it hangs below the finger;
  // AtFinger leaves it at 2.
  float dy = follow_ == Follow::Below ? BelowFinger : 0.0f;
  obj.transform().SetPosition({point.x, point.y - dy, 0});
}

void ScriptedRoutine::OnDropped(engine::Object& obj, engine::Vec3 start) {
  if (left_) return;
  auto* mine = ColliderOf(obj.handle());
  auto* target = ColliderOf(dropTarget_);
  // The touch is tested while both colliders are still on; they are switched off only once the
  // drop counts.
  if (mine && target && mine->IsTouching(*target)) {
    mine->SetEnabled(false);
    target->SetEnabled(false);
    HideHand();
    if (auto* drag = obj.GetComponent<DragDropHandler>()) {
      // Taken off so that a later step which reuses this handler, without freshHandler, does not
      // start with this step's callbacks.
      drag->OnCompleteDrag.Remove(*this, &ScriptedRoutine::OnDropped);
      drag->OnDrag.Remove(*this, &ScriptedRoutine::OnFollow);
    }
    // Set last, when input is closed and the hint hidden, so the waiting routine goes on from a
    // finished step.
    _isActionDone = true;
    return;
  }
  engine::Handle<engine::Object> handle = obj.handle();
  // Closed during the glide so the object cannot be caught halfway; the completion opens it again
  // through a handle, as the object may be gone by then.
  if (mine) mine->SetEnabled(false);
  tween::Move(*this, handle, start, MissedDropReturn).OnComplete([handle] {
    if (auto* c = ColliderOf(handle)) c->SetEnabled(true);
  });
}

// Pass the same switchCollider as to ArmTap: true here closes the collider that ArmTap opened,
// false leaves it alone in both.
void ScriptedRoutine::Done(const engine::Handle<engine::Object>& target, bool switchCollider) {
  HideHand();
  if (auto* click = target ? target->GetComponent<ClickHandler>() : nullptr) click->RemoveAction();
  if (switchCollider) ToggleCollider(target, false);
}

void ScriptedRoutine::SpawnStar(engine::Vec3 p) const { starPrefab.Instantiate(p); }

float ScriptedRoutine::PlayAudio(const std::shared_ptr<engine::AudioClip>& clip) const {
  if (!clip) {
    engine::log::Error("A story line has no clip; the story goes on without it");
    return 0.0f;
  }
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(clip);
  // The routine can use this as its waiting time: a 2.5 s clip gives 3.5 s. The length is returned
  // even without an AudioHandler, so the story keeps its pace in silence.
  return clip->length() + 1.0f;
}

void ScriptedRoutine::Victory(float delay) {
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  // Leaving is a delayed call, so a back press before it is due cancels it in OnBackButtonClicked.
  // Once left_ is set, it is not scheduled at all.
  if (!left_) Invoke("endGame", delay, &ScriptedRoutine::Leave);
}

void ScriptedRoutine::Leave() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

}  // namespace Zentaly::Games::LifeSkills
