/*
 * Carries the parts of a counting game that do not depend on its question: the view's size, the
 * hint hand, the picture request, the victory and the exit through the host. Both hints are loops
 * made of tween completions: BlinkStep starts itself again, and Tutorial ends in CheckAnsForTut,
 * where a game can start the next move. KillTweens ends either loop by clearing showTapHand, which
 * both test before they go on. A game calls StartSkeleton first, since the view's size and the
 * hidden hand come from there.
 */
#include "games/counting/common/counting_game.h"

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/tweens.h"

namespace Zentaly::Games::Counting {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {
constexpr float BlinkFade = 0.25f;
constexpr float HintMove = 1.5f;
}  // namespace

// A null object and a missing path both give null, so callers need just one test.
engine::TextMesh* LabelAt(engine::Object* obj, const std::string& path) {
  engine::Object* label = obj ? obj->Find(path) : nullptr;
  return label ? label->GetComponent<engine::TextMesh>() : nullptr;
}

std::string LabelText(engine::Object* obj, const std::string& path) {
  auto* label = LabelAt(obj, path);
  return label ? label->text : std::string();
}

engine::SpriteRenderer* CountingGame::HandSprite() const {
  engine::Object* hand = tutorialHand.Get();
  // Each level is counted before it is entered, so a hand built without the nested sprite gives
  // null.
  if (!hand || hand->childCount() == 0 || hand->GetChild(0)->childCount() == 0) return nullptr;
  return hand->GetChild(0)->GetChild(0)->GetComponent<engine::SpriteRenderer>();
}

bool CountingGame::HandShown() const {
  auto* sprite = HandSprite();
  return tutorialHand && tutorialHand->activeInHierarchy() && sprite && sprite->color.a > 0.01f;
}

void CountingGame::StartSkeleton(bool backHandler) {
  if (tutorialHand) tutorialHand->SetActive(false);
  ReadView();
  if (GameLoader* host = GameLoader::Instance(); host && backHandler)
    host->OnBackButtonClickHandler.Add(static_cast<CountingGame&>(*this), &CountingGame::OnBackButtonClicked);
}

void CountingGame::ReadView() {
  if (engine::Camera* cam = engine::Camera::main()) {
    // The orthographic size is half the view's height: 5 at 16:9 gives a half width of about 8.89.
    // Without a main camera the values stay as they were.
    halfHeight = cam->orthographicSize;
    halfWidth = halfHeight * cam->aspect();
  }
}

// Places the hand and starts the blinking. It does not test showTapHand itself, so a caller checks
// the flag first; otherwise a hint that was already stopped would stand there without blinking.
void CountingGame::TappableHandTut(engine::Vec3 at) {
  if (!tutorialHand) return;
  tutorialHand->transform().SetPosition(at);
  if (auto* sprite = HandSprite()) sprite->color = {1, 1, 1, 1};
  tutorialHand->SetActive(true);
  // The hand starts opaque, so the flag is reset to make the first BlinkStep a fade out.
  IsAlpha = false;
  BlinkStep();
}

void CountingGame::BlinkStep() {
  if (!showTapHand) return;
  IsAlpha = !IsAlpha;
  auto* sprite = HandSprite();
  if (!sprite) return;
  // The flag was false before the flip: fade out; true: fade back in.
  handTween =
      tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(sprite), IsAlpha ? 0.0f : 1.0f, BlinkFade)
          .OnComplete(&CountingGame::BlinkStep);
  handTweenSet = true;
}

void CountingGame::Tutorial(engine::Vec3 start, engine::Vec3 end) {
  if (!showTapHand || !tutorialHand) return;
  tutorialHand->SetActive(true);
  if (auto* sprite = HandSprite()) sprite->color = {1, 1, 1, 1};
  tutorialHand->transform().SetPosition(start);
  // The base CheckAnsForTut does nothing, so the hand repeats its move only in a game that
  // overrides it and calls Tutorial again.
  handTween = tween::Move(*this, tutorialHand, end, HintMove).OnComplete(&CountingGame::CheckAnsForTut);
  handTweenSet = true;
}

void CountingGame::KillTweens() {
  // Cleared before the early return, so a hint that has not begun yet is ruled out as well.
  showTapHand = false;
  if (!handTweenSet) return;
  handTween.Kill(false);
  if (tutorialHand) tutorialHand->SetActive(false);
}

void CountingGame::RequestPictures(std::vector<std::string> names, int count, int setCount,
                                   const std::string& path, CommonData::DataProvider::OnComplete onComplete,
                                   const std::string& title) {
  auto& provider = CommonData::DataProvider::GetInstance();
  // Set before the request, so that a failure reported during the call already finds this handler.
  // The title is copied because the handler can outlive this call.
  provider.onLoadFailed = BindFn([title](const std::string& error) {
    engine::log::Error(title + " without pictures: " + error);
    if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
  });
  provider.GetImagesByName(names, count, setCount, std::move(onComplete), path);
}

bool CountingGame::KeepArrived(CommonData::SpriteSets& sets) {
  // The order matters: a set holding only missing pictures becomes empty here and is then dropped
  // by the next step.
  for (auto& set : sets) std::erase(set, nullptr);
  std::erase_if(sets, [](const auto& set) { return set.empty(); });
  return !sets.empty();
}

void CountingGame::Leave() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

void CountingGame::SpawnStarAt(engine::Vec3 at) const { spawnStar.Instantiate(at); }

void CountingGame::Victory(float endDelay) {
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  Invoke("EndGame", endDelay, &CountingGame::EndGame);
}

void CountingGame::EndGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

void CountingGame::OnBackButtonClicked() {
  // A pending EndGame is among the dropped calls, so leaving during the end delay does not ask the
  // host to go back a second time.
  CancelInvoke();
  tween::KillAll(false);
}

}  // namespace Zentaly::Games::Counting
