/*
 * Runs a drag-to-spot game level by level: one picture is the prompt, and the child drags the
 * option that shows it onto the spot. Picture delivery and the start timer can come in either
 * order, and whichever is later starts the first level. SetImageInCloud must have chosen the right
 * picture before AllSet opens the options, because the hint and CheckAns both compare sprites with
 * it. CheckAns hands a right answer's waiting time to AfterLevelComplete, and RestartGame either
 * begins the next level or celebrates and leaves.
 */
#include "games/matching/common/spot_matching_game.h"

#include <cstdio>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_counter.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/hand_instruction_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/animator/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "games/matching/common/object_placing_handler.h"

namespace Zentaly::Games::Matching {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

// Null for an empty handle as well as for an object without a renderer, so callers need one test.
engine::SpriteRenderer* SpotMatchingGame::Renderer(const engine::Handle<engine::Object>& obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}

namespace {
std::string VectorText(engine::Vec3 v) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return text;
}
}  // namespace

void SpotMatchingGame::LogPlacedObject() const {
  const engine::Object* placed = _currentPlacedObj.Get();
  if (!placed) return;
  engine::log::Info("AFTER LEVEL COMPLETE ->>" + placed->name());
  engine::log::Info(VectorText(placed->transform().position()) + "Position ->>" +
                    VectorText(placed->transform().localPosition()));
}

void SpotMatchingGame::Start() {
  int options = settings_.optionsAreAllChildren ? set->childCount() : PerLevelImageCount;
  for (int i = 0; i < options && i < set->childCount(); ++i) {
    engine::Object* option = set->GetChild(i);
    _setObjs.emplace_back(option);
    auto& drag = option->AddComponent<DragDropHandler>();
    drag.OnDrag.Add(*this, &SpotMatchingGame::OnDrag);
    drag.OnCompleteDrag.Add(*this, &SpotMatchingGame::CheckAns);
  }
  GameCounter::Init(RepeatTimes);
  // Set before the request, so that a failure reported at once is handled too.
  CommonData::DataProvider::GetInstance().onLoadFailed = Bind(&SpotMatchingGame::OnImagesFailed);
  RequestPictures();
  ResetGame();
  // Scheduled after ResetGame, whose CancelInvoke would drop this timer.
  Invoke("StartGame", settings_.startDelay, &SpotMatchingGame::StartGame);
  if (GameLoader* host = GameLoader::Instance())
    host->OnBackButtonClickHandler.Add(*this, &SpotMatchingGame::OnBackButtonClicked);
}

void SpotMatchingGame::OnComplete(CommonData::SpriteSets sets) {
  engine::log::Info("Got Images!");
  _gameImageSets = std::move(sets);
  // An empty set would leave SetImageInCloud nothing to choose from.
  std::erase_if(_gameImageSets, [](const auto& s) { return s.empty(); });
  // True when the start delay ran out before the pictures came. Otherwise the timer is still to
  // fire and will start the game.
  if (_isGamePaused) StartGame();
}

// Pictures that never come would leave the child at an empty stage; the game is left.
void SpotMatchingGame::OnImagesFailed(const std::string& error) {
  engine::log::Error("Drag-to-spot game without pictures: " + error);
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

void SpotMatchingGame::StartGame() {
  // Also protects LoadGameData, which divides by the number of sets.
  if (_gameImageSets.empty()) {
    engine::log::Info("Game waiting until Data Provider is processing");
    _isGamePaused = true;
    return;
  }
  ResetGame();
  LoadGameData();
}

void SpotMatchingGame::ResetGame() {
  ResetStage();
  // Wrong options had their boxes switched off by CheckAns. All are switched on again here,
  // inactive ones included, before SetListeners closes the active ones until AllSet.
  for (auto& option : _setObjs)
    if (auto* box = option->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
  SetListeners(false);
  tween::KillAll();
  CancelInvoke();
}

void SpotMatchingGame::LoadGameData() {
  // With three sets and the counter at 5, the level uses set 2.
  _currentLevelImgCount = PerLevelImageCount;
  // Fewer sets than levels (a short delivery) are reused rather than read past the end.
  _levelImgs = _gameImageSets[GameCounter::counter % _gameImageSets.size()];
  if (settings_.shuffleLevel) ShuffleHandler::Shuffle(_levelImgs);
  AnimateCloud();
}

void SpotMatchingGame::SetImageInCloud() {
  _currentLevelRightImage = _levelImgs[engine::Random::Range(0, static_cast<int>(_levelImgs.size()))];
  if (auto* r = Renderer(promptObject())) r->sprite = _currentLevelRightImage;
}

void SpotMatchingGame::PlaceObjects() {
  // Decides which options are active, and SetListeners later opens only those.
  ObjectPlacingHandler::PlaceSet(*set, _currentLevelImgCount, settings_.keepRope);
  AnimateObjects();
}

void SpotMatchingGame::AllSet() {
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(settings_.instructionSound);
  SetListeners(true);
  // The first drag clears _showTapHand, so without hintOnEveryLevel the hint comes only until the
  // child has dragged something.
  if (settings_.hintOnEveryLevel || _showTapHand)
    Invoke("ShowTutorialAfterDelay", settings_.hintDelay, &SpotMatchingGame::ShowTutorialAfterDelay);
}

void SpotMatchingGame::SetListeners(bool status) {
  for (auto& option : _setObjs)
    if (option->activeSelf())
      if (auto* col = option->GetComponent<engine::Collider2D>()) col->SetEnabled(status);
}

void SpotMatchingGame::ShowTutorialAfterDelay() {
  // The hand starts from the world's origin if no option shows the right picture.
  engine::Vec3 from{0, 0, 0};
  for (auto& option : _setObjs) {
    auto* r = Renderer(option);
    if (r && r->sprite == _currentLevelRightImage) {
      from = option->transform().position();
      break;
    }
  }
  if (auto* hand = HandInstructionHandler::Instance()) {
    hand->Init(from, placingSpot->transform().position(), settings_.hintDuration, true);
    hand->StartTween();
  }
}

void SpotMatchingGame::OnDrag(engine::Object& obj, engine::Vec3 position) {
  _showTapHand = false;
  if (auto* hand = HandInstructionHandler::Instance()) hand->Hide();
  // A hint still waiting would otherwise bring the hand back while the child is dragging.
  CancelInvoke("ShowTutorialAfterDelay");
  obj.transform().SetPosition(position);
  if (auto* r = obj.GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(100);
}

// Three outcomes: a miss goes back silently, a wrong picture goes back dimmed with a sound, and
// the right one ends the level. The original position is a local one, unlike the world position
// that OnDrag gets.
void SpotMatchingGame::CheckAns(engine::Object& obj, engine::Vec3 originalPosition) {
  auto* r = obj.GetComponent<engine::SpriteRenderer>();
  // With keepOrderWhileFlying only the right option stays in front, at order 100; the other two
  // outcomes set the order back themselves.
  if (r && !settings_.keepOrderWhileFlying) r->SetSortingOrder(0);
  auto* optionCollider = obj.GetComponent<engine::Collider2D>();
  auto* spotCollider = placingSpot->GetComponent<engine::Collider2D>();
  // An option or spot without a collider counts as a miss.
  if (!optionCollider || !spotCollider || !optionCollider->IsTouching(*spotCollider)) {
    if (r) r->SetSortingOrder(0);
    obj.transform().SetLocalPosition(originalPosition);
    return;
  }
  if (r && r->sprite == _currentLevelRightImage) {
    // Remembered so that ShrinkOtherOptions can spare it.
    _currentPlacedObj = obj.handle();
    // Closed at once, so that no second answer can be given during the wait.
    SetListeners(false);
    float wait = PlayRightAnim(_currentLevelRightImage ? _currentLevelRightImage->name : "");
    AfterLevelComplete(wait);
  } else {
    if (r) {
      r->SetSortingOrder(0);
      r->color = {1, 1, 1, settings_.wrongAlpha};
    }
    obj.transform().SetLocalPosition(originalPosition);
    // The wrong option can't be picked up again until ResetGame switches its box back on.
    if (auto* box = obj.GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    PlayWrongAnim();
  }
}

// Returns how long the chosen state needs, or 0 when there are none. The wait is the same when
// there is no animator to play it.
float SpotMatchingGame::PlayRightAnim(const std::string& name) {
  if (auto* audio = AudioHandler::Instance()) audio->PlayObjSoundFromImageName(name);
  SpawnStar(placingSpot->transform().position());
  if (settings_.rightStates.empty()) return 0;
  const auto& [state, wait] =
      settings_.rightStates[engine::Random::Range(0, static_cast<int>(settings_.rightStates.size()))];
  if (auto* animator = character()) animator->Play(state);
  return wait;
}

void SpotMatchingGame::PlayRandomRightState() {
  if (settings_.rightStates.empty()) return;
  if (auto* animator = character())
    animator->Play(
        settings_.rightStates[engine::Random::Range(0, static_cast<int>(settings_.rightStates.size()))]
            .first);
}

void SpotMatchingGame::PlayWrongAnim() {
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
  if (settings_.wrongStates.empty()) return;
  if (auto* animator = character())
    animator->Play(
        settings_.wrongStates[engine::Random::Range(0, static_cast<int>(settings_.wrongStates.size()))]);
}

void SpotMatchingGame::SpawnStar(engine::Vec3 position) { spawnStar.Instantiate(position); }

void SpotMatchingGame::ShrinkOtherOptions(float each) {
  // The options shrink one after another, so the time adds up: three others at 0.2 s each take 0.6
  // s.
  auto sequence = tween::Sequence(*this);
  for (auto& option : _setObjs)
    if (option->activeSelf() && option != _currentPlacedObj)
      sequence.Append(tween::Scale(*this, option, 0.001f, each));
}

void SpotMatchingGame::RestartGame() {
  if (!GameCounter::IsGameComplete(false)) {
    ResetGame();
    StartGame();
    return;
  }
  PlayRandomRightState();
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  // The delay leaves time for the last animation, the sound and the confetti before the game
  // closes.
  Invoke("EndGame", EndGameDelay, &SpotMatchingGame::EndGame);
}

void SpotMatchingGame::EndGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

void SpotMatchingGame::OnBackButtonClicked() {
  // Timers and tweens still running would go on acting on a stage that is being left.
  CancelInvoke();
  tween::KillAll();
}

}  // namespace Zentaly::Games::Matching
