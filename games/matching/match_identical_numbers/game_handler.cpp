/*
 * Runs the stages of a level in which a number is dragged to its spot, on top of SpotMatchingGame.
 * Tween callbacks chain the stages: the prompt fades in, the row is set out above the view, gets
 * its pictures and drops, and AllSet follows once it has landed. After a right drop
 * AfterLevelComplete hands the number to the spot, and a timer starts AnimRemoveObjects, which
 * clears the prompt and ends in RestartGame.
 */
#include "games/matching/match_identical_numbers/game_handler.h"

#include "engine/animator/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"
#include "games/matching/common/object_placing_handler.h"

namespace Zentaly::Games::B5::MatchIdenticalNumbers {

namespace tween = engine::tween;

namespace {
constexpr float SpotShownScale = 1.5f;
// Serves both as the time given with the right-answer state and as the delay before the stage is
// cleared, so the two stay equal.
constexpr float RightWait = 3.5f;
}  // namespace

GameHandler::GameHandler() {
  settings_.startDelay = 4.55f;
  settings_.instructionSound = "Instructions/Match to the correct number_Nubo";
  settings_.hintDelay = 10.0f;
  settings_.hintDuration = 1.0f;
  settings_.hintOnEveryLevel = true;
  settings_.wrongAlpha = 0.75f;
  settings_.optionsAreAllChildren = false;
  settings_.keepRope = true;
  settings_.rightStates = {{"Fox_Right_02", RightWait}};
  settings_.wrongStates = {"Fox_Sad", "Fox_Wrong2"};
}

engine::Animator* GameHandler::character() const { return foxAnimator.Get(); }

void GameHandler::RequestPictures() {
  CommonData::DataProvider::GetInstance().GetNumberImages(PER_LEVEL_IMAGE_COUNT, REPEAT_TIMES,
                                                          Bind(&GameHandler::OnComplete));
}

void GameHandler::ResetStage() {
  for (auto* r : {Renderer(cloud), Renderer(cloudObj)})
    if (r) r->color = {1, 1, 1, 0};
  // Undoes the 0.001 scale that AnimRemoveObjects leaves behind.
  placingSpot->transform().SetLocalScale({SpotShownScale, SpotShownScale, SpotShownScale});
  // Only the renderer is switched off, the object itself stays active; OnNumberArrived turns the
  // renderer on again.
  if (auto* r = Renderer(placingSpot)) r->SetEnabled(false);
  for (auto& option : _setObjs) {
    if (auto* r = Renderer(option)) {
      r->sprite = nullptr;
      r->color = {1, 1, 1, 1};
    }
    option->transform().SetLocalScale({1, 1, 1});
  }
}

void GameHandler::AnimateCloud() {
  SetImageInCloud();
  tween::Sequence(*this)
      .Append(
          tween::Color(*this, engine::Handle<engine::SpriteRenderer>(Renderer(cloud)), {1, 1, 1, 1}, 0.5f))
      .Join(
          tween::Color(*this, engine::Handle<engine::SpriteRenderer>(Renderer(cloudObj)), {1, 1, 1, 1}, 0.5f))
      .AppendInterval(1.0f)
      .OnComplete(&GameHandler::PlaceObjects);
}

void GameHandler::PlaceObjects() {
  Matching::ObjectPlacingHandler::PlaceSet(*set, PER_LEVEL_IMAGE_COUNT, true);
  // The row must be above the view before AnimateObjects starts the drop, which moves it from y
  // 8.5 to -2.6.
  set->transform().SetPosition(SET_TOP_POS);
  AnimateObjects();
}

void GameHandler::AnimateObjects() {
  int k = 0;
  for (auto& option : _setObjs) {
    if (!option->activeSelf()) continue;
    // k counts active options only, so a hidden one uses up no picture. The remainder wraps round:
    // with three pictures a fourth option would get the first again.
    if (auto* r = Renderer(option)) r->sprite = _levelImgs[k % _levelImgs.size()];
    ++k;
  }
  tween::Move(*this, set, SET_ORG_POS, 0.5f).SetEase(tween::Ease::OutBack).OnComplete(&GameHandler::AllSet);
}

void GameHandler::AfterLevelComplete(float) {
  tween::Sequence(*this)
      .Append(tween::Move(*this, _currentPlacedObj, placingSpot->transform().position(), 0.25f)
                  .OnComplete(&GameHandler::OnNumberArrived))
      .Append(tween::Scale(*this, placingSpot, SpotShownScale, 0.5f));
  // The delay counts from this call, not from the end of the sequence. Move and growth take 0.25 +
  // 0.5 = 0.75 seconds, which leaves 2.75 seconds before the prompt fades.
  Invoke("AnimRemoveObjects", RightWait, &GameHandler::AnimRemoveObjects);
}

// The spot takes the number and grows (the sequence's second step) while the row rises.
void GameHandler::OnNumberArrived() {
  tween::Move(*this, set, SET_TOP_POS, 0.5f).SetEase(tween::Ease::InBack);
  // ResetStage left the spot at 1.5, the very scale the next step grows to, so without this drop
  // to 1 no growth would be seen.
  placingSpot->transform().SetLocalScale({1, 1, 1});
  if (auto* spot = Renderer(placingSpot)) {
    spot->SetEnabled(true);
    if (auto* r = Renderer(_currentPlacedObj)) spot->sprite = r->sprite;
  }
  // The spot now shows the same sprite; left active, the dragged object would show the number
  // twice.
  if (engine::Object* placed = _currentPlacedObj.Get()) placed->SetActive(false);
}

void GameHandler::AnimRemoveObjects() {
  // The two fades and the shrinking run together for 0.25 seconds; with the pause, RestartGame
  // comes 0.75 seconds after the start.
  tween::Sequence(*this)
      .Append(tween::Color(*this, engine::Handle<engine::SpriteRenderer>(Renderer(cloudObj)), {1, 1, 1, 0},
                           0.25f))
      .Join(tween::Color(*this, engine::Handle<engine::SpriteRenderer>(Renderer(cloud)), {1, 1, 1, 0}, 0.25f))
      .Join(tween::Scale(*this, placingSpot, 0.001f, 0.25f))
      .AppendInterval(0.5f)
      .OnComplete(&GameHandler::RestartGame);
}

}  // namespace Zentaly::Games::B5::MatchIdenticalNumbers
