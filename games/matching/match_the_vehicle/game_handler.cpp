/*
 * Runs the vehicle game's own steps on top of SpotMatchingGame: the display fades in, the options
 * pop up one by one, and the vehicle placed right flies to the spot, grows and is later removed.
 * Tween completions and Invoke delays carry control from step to step, ending in RestartGame. The
 * placed vehicle is reached through _currentPlacedObj from the flight until the removal, so it has
 * to stay set for that long.
 */
#include "games/matching/match_the_vehicle/game_handler.h"

#include "engine/animator/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"

namespace Zentaly::Games::B5::MatchTheVehicle {

namespace tween = engine::tween;

namespace {
constexpr float ZeroScale = 0.001f;
// Used both for the fox's cheer state and for the delay before AnimRemoveObjects, which keeps the
// two equal.
constexpr float RightWait = 3.5f;
}  // namespace

GameHandler::GameHandler() {
  settings_.startDelay = 4.55f;
  settings_.instructionSound = "Instructions/choose the correct vehicle_Nubo";
  settings_.hintDelay = 3.0f;
  settings_.hintDuration = 0;
  settings_.wrongAlpha = 0.5f;
  settings_.keepOrderWhileFlying = true;
  settings_.rightStates = {{"Fox_Right_02", RightWait}};
  settings_.wrongStates = {"Fox_Sad", "Fox_Wrong2"};
}

engine::Animator* GameHandler::character() const { return foxAnimator.Get(); }

void GameHandler::RequestPictures() {
  // OnComplete is bound directly as the callback, so the loaded sets need no step of their own
  // here.
  CommonData::DataProvider::GetInstance().GetImageByCategory(
      PerLevelImageCount, RepeatTimes, Bind(&GameHandler::OnComplete), GameType, "", false, true);
}

void GameHandler::ResetStage() {
  if (auto* r = Renderer(displayObj)) r->color = {1, 1, 1, 0};
  for (auto& option : _setObjs)
    if (auto* r = Renderer(option)) {
      r->sprite = nullptr;
      r->color = {1, 1, 1, 1};
    }
}

void GameHandler::AnimateCloud() {
  SetImageInCloud();
  // PlaceObjects follows 1.5 s after this starts: 0.5 s of fade and the 1 s pause in
  // OnDisplayShown.
  tween::Color(*this, engine::Handle<engine::SpriteRenderer>(Renderer(displayObj)), {1, 1, 1, 1}, 0.5f)
      .OnComplete(&GameHandler::OnDisplayShown);
}

void GameHandler::OnDisplayShown() { Invoke("PlaceObjects", 1.0f, &GameHandler::PlaceObjects); }

void GameHandler::AnimateObjects() {
  auto sequence = tween::Sequence(*this);
  int k = 0;
  for (auto& option : _setObjs) {
    if (!option->activeSelf()) continue;
    if (auto* r = Renderer(option)) r->sprite = _levelImgs[k % _levelImgs.size()];
    option->transform().SetLocalScale({ZeroScale, ZeroScale, ZeroScale});
    // Append makes the options pop up in turn, so four take 4 x 0.25 = 1 s before AllSet runs.
    sequence.Append(tween::Scale(*this, option, 1.0f, 0.25f));
    ++k;
  }
  sequence.OnComplete(&GameHandler::AllSet);
}

// The wait passed in is ignored; RightWait is used instead, as this game has a single right state.
void GameHandler::AfterLevelComplete(float) {
  LogPlacedObject();
  tween::Sequence(*this)
      .Append(tween::Move(*this, _currentPlacedObj, placingSpot->transform().position(), 0.5f))
      .Join(tween::Scale(*this, _currentPlacedObj, 2.0f, 0.5f))
      .OnComplete(&GameHandler::OnVehicleLanded);
  ShrinkOtherOptions(0.2f);
  Invoke("AnimRemoveObjects", RightWait, &GameHandler::AnimRemoveObjects);
}

// The vehicle stayed in front while it flew over the others.
void GameHandler::OnVehicleLanded() {
  if (auto* r = Renderer(_currentPlacedObj)) r->SetSortingOrder(0);
}

void GameHandler::AnimRemoveObjects() {
  tween::Sequence(*this)
      .Append(tween::Color(*this, engine::Handle<engine::SpriteRenderer>(Renderer(displayObj)), {1, 1, 1, 0},
                           0.25f))
      .Append(tween::Scale(*this, _currentPlacedObj, ZeroScale, 0.25f))
      .OnComplete(&GameHandler::RestartGame);
}

}  // namespace Zentaly::Games::B5::MatchTheVehicle
