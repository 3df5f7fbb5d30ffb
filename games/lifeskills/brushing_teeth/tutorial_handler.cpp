/*
 * Shows a hint hand that either glides between two world points or blinks at one. Both hints loop
 * because each tween names its own starting method as its completion callback. The step methods
 * pick the scale and the points, then pass them to Tutorial or SetTapHandPosition. KillTweens
 * stops the loop and hides the hand once a first hint has run.
 */
#include "games/lifeskills/brushing_teeth/tutorial_handler.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"

namespace Zentaly::Games::SocialGames::BrushingTeeth {

namespace tween = engine::tween;

namespace {
constexpr float DemoSeconds = 1.0f;
constexpr float BlinkFade = 0.25f;
}  // namespace

engine::SpriteRenderer* TutorialHandler::Sprite() const {
  engine::Object* hand = tutorialHand.Get();
  if (!hand || hand->childCount() == 0 || hand->GetChild(0)->childCount() == 0) return nullptr;
  return hand->GetChild(0)->GetChild(0)->GetComponent<engine::SpriteRenderer>();
}

bool TutorialHandler::HandShown() const {
  auto* s = Sprite();
  // At the dark end of a blink the alpha is about 0, so the hand counts as not shown for that
  // moment even though it is active.
  return tutorialHand && tutorialHand->activeInHierarchy() && s && s->color.a > 0.01f;
}

engine::Vec3 TutorialHandler::At(const engine::Handle<engine::Object>& o) {
  return o ? o->transform().position() : engine::Vec3{};
}

void TutorialHandler::Start() {
  if (auto* s = Sprite()) s->color = {1, 1, 1, 0};
}

void TutorialHandler::SetScale(float s) {
  if (tutorialHand) tutorialHand->transform().SetLocalScale({s, s, s});
}

void TutorialHandler::Tutorial(engine::Vec3 startPos, engine::Vec3 endPos) {
  _tutorialStartPoint = startPos;
  _tutorialEndPoint = endPos;
  StartDragTutorial();
}

void TutorialHandler::StartDragTutorial() {
  if (!tutorialHand) return;
  tutorialHand->transform().SetPosition(_tutorialStartPoint);
  tutorialHand->SetActive(true);
  if (auto* s = Sprite()) s->color = {1, 1, 1, 1};
  // The end point was read once in Tutorial, so the loop does not follow an object that moves
  // later. On arrival this method runs again and puts the hand back at the start.
  _handTween = tween::Move(*this, tutorialHand, _tutorialEndPoint, DemoSeconds)
                   .OnComplete(&TutorialHandler::StartDragTutorial);
  handTweenSet_ = true;
}

void TutorialHandler::SetTapHandPosition(engine::Vec3 position) {
  if (!tutorialHand) return;
  if (auto* s = Sprite()) s->color = {1, 1, 1, 1};
  tutorialHand->transform().SetPosition(position);
  tutorialHand->SetActive(true);
  TappableHandTut();
}

void TutorialHandler::TappableHandTut() {
  // The old phase picks the target alpha: false fades to 0, true to 1, so a full blink takes two
  // fades, 0.5 s. The phase outlives a killed hint; if it is left true, the next hint first fades
  // from 1 to 1 and stays solid for 0.25 s.
  bool was = _isAlpha;
  _isAlpha = !_isAlpha;
  auto* s = Sprite();
  if (!s) return;
  _handTween = tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(s), was ? 1.0f : 0.0f, BlinkFade)
                   .OnComplete(&TutorialHandler::TappableHandTut);
  handTweenSet_ = true;
}

void TutorialHandler::KillTweens() {
  // The scale goes back to 0.5 even when no hint has run yet.
  SetScale(0.5f);
  if (!handTweenSet_) return;
  _handTween.Kill(false);
  if (tutorialHand) tutorialHand->SetActive(false);
}

void TutorialHandler::BrushOnShadow() { Tutorial(At(brushInStand), At(brush)); }

void TutorialHandler::PasteOnShadow() {
  KillTweens();
  SetScale(0.5f);
  Tutorial(At(pasteInStand), At(paste));
}

void TutorialHandler::WaterTapTutorial() {
  KillTweens();
  SetScale(0.5f);
  SetTapHandPosition(At(tap));
}

void TutorialHandler::BrushInSink() {
  KillTweens();
  SetScale(0.5f);
  Tutorial(At(brush), At(tap));
}

void TutorialHandler::PasteCapTapTutorial() {
  KillTweens();
  // The smaller scale must come after KillTweens, which would set it back to 0.5.
  SetScale(0.2f);
  SetTapHandPosition(At(pasteCap));
}

void TutorialHandler::PasteOnBrushTutorial() {
  KillTweens();
  SetScale(0.2f);
  engine::Vec3 p = At(paste);
  // One unit to the left, the only direction in which ToothPasteHandler::OnDrag moves the tube.
  Tutorial(p, {p.x - 1, p.y, p.z});
}

void TutorialHandler::BrushTheTeethTutorial() {
  KillTweens();
  SetScale(0.2f);
  engine::Vec3 m = At(mouth);
  Tutorial({m.x - 1, m.y, m.z}, {m.x + 1, m.y, m.z});
}

void TutorialHandler::CommonTutorial() {
  if (tutorialHand) tutorialHand->SetActive(false);
  SetScale(0.2f);
  // Replays the points of the last drag hint, at the small scale.
  StartDragTutorial();
}

}  // namespace Zentaly::Games::SocialGames::BrushingTeeth
