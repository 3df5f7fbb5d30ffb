/*
 * Supplies the shared steps of a routine built as a chain of methods: hints, tap checks, drops,
 * sounds and the ending. A tap step is armed with ArmTapWith, which shows the blinking hand, opens
 * the collider and sets the callback, and its check begins with TapMatches, which undoes these on
 * a match. Hints loop by restarting themselves when their tween completes, until killTweens. The
 * back handler sets left_, which the guarded callbacks and Next test before doing anything.
 */
#include "games/lifeskills/common/chained_routine.h"

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/click_handler.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"
#include "games/lifeskills/common/collider_of.h"

namespace Zentaly::Games::LifeSkills {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

engine::SpriteRenderer* ChainedRoutine::HandSprite() const {
  engine::Object* hand = TutorialHand.Get();
  if (!hand || hand->childCount() == 0 || hand->GetChild(0)->childCount() == 0) return nullptr;
  return hand->GetChild(0)->GetChild(0)->GetComponent<engine::SpriteRenderer>();
}

bool ChainedRoutine::HandShown() const {
  auto* sprite = HandSprite();
  return TutorialHand && TutorialHand->activeInHierarchy() && sprite && sprite->color.a > 0.01f;
}

void ChainedRoutine::StartChain() {
  if (TutorialHand) TutorialHand->SetActive(false);
  if (GameLoader* host = GameLoader::Instance())
    host->OnBackButtonClickHandler.Add(static_cast<ChainedRoutine&>(*this),
                                       &ChainedRoutine::OnBackButtonClicked);
}

void ChainedRoutine::OnBackButtonClicked() {
  // Set first, so that whatever still runs during the shutdown can no longer schedule a step
  // through Next.
  left_ = true;
  CancelInvoke();
  StopAllRoutines();
  tween::KillAll(false);
  // The colliders close after the tweens are killed, because the end of a ReturnMissedDrop glide
  // switches one on again.
  SetAllColliderFalse();
  if (TutorialHand) TutorialHand->SetActive(false);
}

void ChainedRoutine::ToggleCollider(const engine::Handle<engine::Object>& obj, bool status) const {
  if (auto* c = ColliderOf(obj)) c->SetEnabled(status);
}

void ChainedRoutine::PlaySounds(int index) const {
  const auto& clips = Clips();
  auto it = clips.find(index);
  if (it == clips.end()) return;
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(it->second);
}

void ChainedRoutine::setTapHandPosition(engine::Vec3 p) {
  if (!TutorialHand) return;
  // An earlier blink may have been stopped half faded, so the hand starts solid again.
  if (auto* sprite = HandSprite()) sprite->color = {1, 1, 1, 1};
  TutorialHand->transform().SetPosition(p);
  TutorialHand->SetActive(true);
  TappableHandTut();
}

void ChainedRoutine::TappableHandTut() {
  // The old phase chooses the fade: false goes to 0, true to 1. From a fresh start the hand fades
  // out in 0.25 s, then in for 0.25 s, and so on.
  bool wasSet = IsAlpha;
  IsAlpha = !IsAlpha;
  auto* sprite = HandSprite();
  if (!sprite) return;
  handTween =
      tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(sprite), wasSet ? 1.0f : 0.0f, BlinkFade)
          .OnComplete(&ChainedRoutine::TappableHandTut);
  handTweenSet = true;
}

void ChainedRoutine::Tutorial(engine::Vec3 start, engine::Vec3 end) {
  // The points are kept in members because each round of the loop starts from them again.
  Tutorial_startPoint = start;
  Tutorial_endPoint = end;
  StartDragTutorial();
}

void ChainedRoutine::StartDragTutorial() {
  if (!TutorialHand) return;
  TutorialHand->transform().SetPosition(Tutorial_startPoint);
  TutorialHand->SetActive(true);
  if (auto* sprite = HandSprite()) sprite->color = {1, 1, 1, 1};
  handTween = tween::Move(*this, TutorialHand, Tutorial_endPoint, DragHintSeconds)
                  .OnComplete(&ChainedRoutine::StartDragTutorial);
  handTweenSet = true;
}

void ChainedRoutine::killTweens() {
  // The flag stays true after the first hint, so later calls hide the hand even if no hint is
  // running.
  if (!handTweenSet) return;
  handTween.Kill(false);
  if (TutorialHand) TutorialHand->SetActive(false);
}

void ChainedRoutine::ArmTapWith(const engine::Handle<engine::Object>& target,
                                std::function<void(engine::Object&)> check) {
  if (!target) return;
  // The hint position is read once; a target that moves afterwards leaves the hand behind.
  setTapHandPosition(target->transform().position());
  ToggleCollider(target, true);
  if (auto* click = target->GetComponent<ClickHandler>()) click->SetAction(std::move(check));
}

bool ChainedRoutine::TapMatches(engine::Object& tapped, const std::string& expected) {
  // The callback goes before the names are compared, so one arming gives one check. On a mismatch
  // the collider and the hint stay as they are.
  if (auto* click = tapped.GetComponent<ClickHandler>()) click->RemoveAction();
  if (tapped.name() != expected) return false;
  ToggleCollider(tapped.handle(), false);
  killTweens();
  return true;
}

bool ChainedRoutine::Touching(const engine::Handle<engine::Object>& a,
                              const engine::Handle<engine::Object>& b) {
  auto* ca = ColliderOf(a);
  auto* cb = ColliderOf(b);
  // A missing object or collider counts as not touching, so the drop is a miss.
  return ca && cb && ca->IsTouching(*cb);
}

void ChainedRoutine::ReturnMissedDrop(engine::Object& obj, engine::Vec3 start, bool closeWhileReturning) {
  engine::Handle<engine::Object> handle = obj.handle();
  if (closeWhileReturning) ToggleCollider(handle, false);
  auto move = tween::Move(*this, handle, start, MissedDropReturn);
  if (closeWhileReturning)
    move.OnComplete([handle] {
      if (auto* c = ColliderOf(handle)) c->SetEnabled(true);
    });
}

void ChainedRoutine::InvokeEndGame() {
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  // Scheduled through Next, so a back press during the 2 s cancels it along with the other pending
  // calls.
  Next("endGame", EndDelay, &ChainedRoutine::endGame);
}

void ChainedRoutine::endGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

}  // namespace Zentaly::Games::LifeSkills
