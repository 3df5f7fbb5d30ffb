/*
 * Supplies the steps in which the food game differs from its SpotMatchingGame base: which pictures
 * are dealt, and how the prompt, the options and the end of a level are animated. The steps work
 * on _setObjs, _levelImgs and _currentPlacedObj, which they share with the base. Each animation
 * hands over to the next step through a tween's OnComplete or a delayed Invoke, so dropping one of
 * these callbacks stops the round; the last one calls RestartGame.
 */
#include "games/matching/match_the_food/game_handler.h"

#include "core/prefs/app_constants.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/animator/animator.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"

namespace Zentaly::Games::B5::MatchTheFood {

namespace tween = engine::tween;

namespace {
constexpr int NamesPerCategory = 10;
// Four pictures for each of five rounds make 20; both the cut and the warning in RequestPictures
// follow this product.
constexpr int NamesPerGame = GameHandler::PerLevelImageCount * GameHandler::RepeatTimes;
}  // namespace

GameHandler::GameHandler() {
  settings_.startDelay = 4.0f;
  settings_.instructionSound = "Instructions/choose the correct food_Nubo";
  settings_.hintDelay = 5.0f;
  settings_.hintDuration = 0;
  settings_.wrongAlpha = 0.5f;
  settings_.shuffleLevel = false;
  settings_.rightStates = {{"cat_right", 4.0f}, {"cat_right2", 5.1f}, {"cat_right3", 2.4f}};
  settings_.wrongStates = {"cat_wrong"};
}

engine::Animator* GameHandler::character() const { return catAnimator.Get(); }

// Twenty different pictures from three categories, so no picture is the prompt twice.
// With fewer names the provider deals the five sets from what there is, and pictures
// may recur.
void GameHandler::RequestPictures() {
  auto& provider = CommonData::DataProvider::GetInstance();
  std::vector<std::string> names;
  for (const auto& category : _gameCategories) {
    auto more = provider.GetImageNamesByCategory(NamesPerCategory, category, false, true);
    names.insert(names.end(), more.begin(), more.end());
  }
  // Has to come before the cut: three categories of 10 names give up to 30, and cutting the
  // unshuffled list to 20 would drop all the fruits.
  ShuffleHandler::Shuffle(names);
  if (names.size() > static_cast<size_t>(NamesPerGame))
    names.resize(NamesPerGame);
  else if (names.size() < static_cast<size_t>(NamesPerGame))
    engine::log::Warning("Food game: only " + std::to_string(names.size()) + " pictures");
  provider.GetImagesByName(names, PerLevelImageCount, RepeatTimes, Bind(&GameHandler::OnImagesLoaded), "");
}

void GameHandler::ResetStage() {
  for (auto* r : {Renderer(cloud), Renderer(cloudObj)})
    if (r) r->color = {1, 1, 1, 0};
  for (auto& option : _setObjs)
    if (auto* r = Renderer(option)) {
      r->sprite = nullptr;
      // The option stays opaque and is hidden by having no sprite, so AnimateObjects need not
      // touch its colour.
      r->color = {1, 1, 1, 1};
    }
}

void GameHandler::AnimateCloud() {
  SetImageInCloud();
  // The picture fades in only after its cloud. With the pause in OnCloudShown, PlaceObjects runs
  // 0.5 + 0.5 + 1.0 = 2 s after this sequence starts.
  tween::Sequence(*this)
      .Append(
          tween::Color(*this, engine::Handle<engine::SpriteRenderer>(Renderer(cloud)), {1, 1, 1, 1}, 0.5f))
      .Append(
          tween::Color(*this, engine::Handle<engine::SpriteRenderer>(Renderer(cloudObj)), {1, 1, 1, 1}, 0.5f))
      .OnComplete(&GameHandler::OnCloudShown);
}

void GameHandler::OnCloudShown() { Invoke("PlaceObjects", 1.0f, &GameHandler::PlaceObjects); }

void GameHandler::AnimateObjects() {
  auto sequence = tween::Sequence(*this);
  int k = 0;
  for (auto& option : _setObjs) {
    if (!option->activeSelf()) continue;
    // k counts active options only, so a switched-off slot uses up no picture. The modulo reuses
    // pictures when there are fewer than options: with 3 pictures the fourth option gets picture
    // 0. _levelImgs must hold at least one.
    if (auto* r = Renderer(option)) r->sprite = _levelImgs[k % _levelImgs.size()];
    option->transform().SetLocalScale(MainApp::PlayerPreferences::AppConstants::ZeroScale);
    sequence.Append(tween::Scale(*this, option, 1.0f, 0.25f));
    ++k;
  }
  sequence.OnComplete(&GameHandler::AllSet);
}

void GameHandler::AfterLevelComplete(float waitForAnim) {
  LogPlacedObject();
  tween::Move(*this, _currentPlacedObj, placingSpot->transform().position() + engine::Vec3{0, 0.5f, 0}, 0.5f);
  ShrinkOtherOptions(0.2f);
  // The wait counts from now, alongside the 0.5 s move, not from the move's end.
  Invoke("AnimRemoveObjects", waitForAnim, &GameHandler::AnimRemoveObjects);
}

void GameHandler::AnimRemoveObjects() {
  // Goes in the reverse order of AnimateCloud, so the picture is gone before its cloud.
  // RestartGame follows after 0.1 + 0.1 + 0.25 = 0.45 s.
  tween::Sequence(*this)
      .Append(
          tween::Color(*this, engine::Handle<engine::SpriteRenderer>(Renderer(cloudObj)), {1, 1, 1, 0}, 0.1f))
      .Append(
          tween::Color(*this, engine::Handle<engine::SpriteRenderer>(Renderer(cloud)), {1, 1, 1, 0}, 0.1f))
      .Append(
          tween::Scale(*this, _currentPlacedObj, MainApp::PlayerPreferences::AppConstants::ZeroScale, 0.25f))
      .OnComplete(&GameHandler::RestartGame);
}

}  // namespace Zentaly::Games::B5::MatchTheFood
