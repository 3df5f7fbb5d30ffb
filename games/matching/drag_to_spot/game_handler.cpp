/*
 * Runs a matching game in which the child drags the option showing the prompt's picture onto a
 * spot, over five levels. Start requests the pictures and picks the instruction by the host's game
 * name; play begins once the start delay is over and pictures are there. A level then advances
 * through tween callbacks and delayed calls: prompt, row, touch opened, drop judged, stage
 * cleared, RestartGame. ResetGame kills tweens and delayed calls, so a step must be scheduled
 * after it, not before. GameCounter tells which set a level uses and whether the game is complete.
 */
#include "games/matching/drag_to_spot/game_handler.h"

#include <algorithm>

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
#include "engine/render/tweens.h"
#include "engine/tween/tween.h"
#include "games/matching/drag_to_spot/object_placing_handler.h"

namespace Zentaly::Games::B5::Matching {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {
// Null for an empty handle or an object without a renderer, which lets SetColor and the sprite
// changes below skip such an object.
engine::SpriteRenderer* Renderer(const engine::Handle<engine::Object>& obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}
engine::Handle<engine::SpriteRenderer> RendererHandle(const engine::Handle<engine::Object>& obj) {
  return engine::Handle<engine::SpriteRenderer>(Renderer(obj));
}
void SetColor(const engine::Handle<engine::Object>& obj, engine::Color c) {
  if (auto* r = Renderer(obj)) r->color = c;
}
}  // namespace

// Order matters: the failure callback is set before pictures are requested, and ResetGame runs
// before StartGame is queued, since its CancelInvoke would drop that call.
void GameHandler::Start() {
  GameLoader* host = GameLoader::Instance();
  _gameType = host ? host->GameName() : "";
  // A row with fewer than four children gives fewer options; children past the fourth are ignored.
  for (int i = 0; i < B5MatchingGameData::PerLevelImageCount && i < set->childCount(); ++i) {
    engine::Object* option = set->GetChild(i);
    _setObjs.emplace_back(option);
    auto& drag = option->AddComponent<DragDropHandler>();
    drag.OnDrag.Add(*this, &GameHandler::OnDrag);
    drag.OnCompleteDrag.Add(*this, &GameHandler::CheckAns);
  }
  // Kept now because OnPlacedObjArrived overwrites the spot's scale and AfterLevelComplete tweens
  // it back to this value.
  _placingOrgScale = placingSpot->transform().localScale();
  GameCounter::Init(B5MatchingGameData::RepeatTimes);

  auto& provider = CommonData::DataProvider::GetInstance();
  provider.onLoadFailed = Bind(&GameHandler::OnImagesFailed);
  const int count = B5MatchingGameData::PerLevelImageCount, sets = B5MatchingGameData::RepeatTimes;
  auto onComplete = Bind(&GameHandler::OnComplete);
  if (_gameType == "B5_MatchLowerCase") {
    provider.GetLowerCaseLettersImages(count, sets, onComplete);
    _instructionSound = "Instructions/choose the same alphabet_Nubo";
  } else if (_gameType == "B5_MatchNumber") {
    provider.GetNumberImages(count, sets, onComplete);
    _instructionSound = "Instructions/choose the same number_Nubo";
  } else if (_gameType == "B5_Match2dShapes") {
    provider.GetImageByCategory(count, sets, onComplete, "2DShapes", "", false, false);
    _instructionSound = "Instructions/choose the correct shape_Nubo";
  } else if (_gameType == "B5_Match3dShapes") {
    provider.GetImageByCategory(count, sets, onComplete, "3DShapes", "", false, false);
    _instructionSound = "Instructions/choose the correct shape_Nubo";
  } else if (_gameType == "B5_MatchToys") {
    provider.GetImageByCategory(count, sets, onComplete, "toys", "", false, false);
    _instructionSound = "Instructions/give crocodile the toy he wants_Nubo";
  } else if (_gameType == "B5_MatchMusicalInstruments") {
    provider.GetImageByCategory(count, sets, onComplete, "music-instruments", "", false, false);
    _instructionSound = "Instructions/give panda the instrument he wants_Nubo";
  } else if (_gameType == "B5_MatchFish") {
    provider.GetImageByCategory(count, sets, onComplete, "fish", "", false, false);
    _instructionSound = "Instructions/choose the correct fish_Nubo";
    PlayCharacterState("cat_idle");
  }

  ObjectPlacingHandler::SaveObjectPositions(*set);
  ResetGame();
  Invoke("StartGame", gameData.startDelay, &GameHandler::StartGame);
  if (host) host->OnBackButtonClickHandler.Add(*this, &GameHandler::OnBackButtonClicked);
}

void GameHandler::OnComplete(CommonData::SpriteSets sets) {
  engine::log::Info("Got Images!");
  _gameImageSets = std::move(sets);
  // Later code draws from _levelImgs and takes a remainder by its size, so a set must hold at
  // least one picture.
  std::erase_if(_gameImageSets, [](const auto& s) { return s.empty(); });
  // True only when StartGame has already run and found nothing. Pictures that come before the
  // start delay is over wait for the queued call.
  if (_isGamePaused) StartGame();
}

// Pictures that never come would leave the child at an empty stage; the game is left.
void GameHandler::OnImagesFailed(const std::string& error) {
  engine::log::Error("Drag-to-spot game without pictures: " + error);
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

void GameHandler::StartGame() {
  if (_gameImageSets.empty()) {
    engine::log::Info("Game waiting until Data Provider is processing");
    _isGamePaused = true;
    return;
  }
  ResetGame();
  LoadGameData();
}

void GameHandler::ResetGame() {
  set->transform().SetPosition(gameData.set.startPos);
  SetColor(cloud, _colorAlpha);
  SetColor(cloudObj, _colorAlpha);
  SetColor(placingSpot, _colorAlpha);
  for (auto& option : _setObjs) {
    if (auto* r = Renderer(option)) {
      r->sprite = nullptr;
      r->color = _colorNormal;
    }
    // Undoes the collider switched off by a wrong drop, also on inactive options, which the
    // SetListeners call below passes over.
    if (auto* box = option->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
  }
  SetListeners(false);
  // Ends whatever is still moving or waiting from the last level, so that no late callback lands
  // in the new one.
  tween::KillAll();
  CancelInvoke();
}

// The counter picks the set: with three sets, levels 0 to 4 use sets 0, 1, 2, 0 and 1.
void GameHandler::LoadGameData() {
  _currentLevelImgCount = B5MatchingGameData::PerLevelImageCount;
  // Fewer sets than levels (a short delivery) are reused rather than read past the end.
  _levelImgs = _gameImageSets[GameCounter::counter % _gameImageSets.size()];
  ShuffleHandler::Shuffle(_levelImgs);
  AnimateCloud();
}

// Fades in the cloud and the prompt together and, after a pause, sends in the row. The picture is
// chosen while both are still transparent, so the child never sees it change.
void GameHandler::AnimateCloud() {
  SetImageInCloud();
  tween::Sequence(*this)
      .Append(tween::Color(*this, RendererHandle(cloud), _colorNormal, DefaultDuration))
      .Join(tween::Color(*this, RendererHandle(cloudObj), _colorNormal, DefaultDuration))
      .AppendInterval(DefaultDuration)
      .OnComplete(&GameHandler::PlaceObjects);
}

void GameHandler::SetImageInCloud() {
  const int n = static_cast<int>(_levelImgs.size());
  _currentLevelRightImage = _levelImgs[engine::Random::Range(0, n)];
  engine::log::Info("Counter Value = " + std::to_string(GameCounter::counter));
  // Level 0 has no earlier prompt to avoid. Later, a set of A and B after prompt A is redrawn
  // until B comes up.
  if (GameCounter::counter != 0) {
    // The prompt never repeats the previous level's, unless the set holds nothing else
    // (fewer pictures than asked): then the redraw could never end, and the repeat stays.
    bool another =
        std::any_of(_levelImgs.begin(), _levelImgs.end(), [&](auto& s) { return s != _tempRightImage; });
    while (another && _currentLevelRightImage == _tempRightImage)
      _currentLevelRightImage = _levelImgs[engine::Random::Range(0, n)];
  }
  _tempRightImage = _currentLevelRightImage;
  if (auto* r = Renderer(cloudObj)) r->sprite = _currentLevelRightImage;
}

void GameHandler::PlaceObjects() {
  ObjectPlacingHandler::PlaceSet(*set, _currentLevelImgCount);
  AnimateObjects();
}

void GameHandler::AnimateObjects() {
  auto sequence = tween::Sequence(*this);
  int k = 0;
  for (auto& option : _setObjs) {
    // k counts active options only, so an inactive one uses up no picture. Four active options and
    // three pictures take indices 0, 1, 2 and 0.
    if (!option->activeSelf()) continue;
    // A set shorter than the row (a short delivery) repeats its pictures.
    const SpriteRef& sprite = _levelImgs[k % _levelImgs.size()];
    if (auto* r = Renderer(option)) r->sprite = sprite;
    engine::log::Info("Sprie name = " + std::to_string(k) + " , " + (sprite ? sprite->name : std::string()));
    option->transform().SetLocalScale(gameData.set.objStartScale);
    sequence.Join(tween::Scale(*this, option, gameData.set.objEndScale, gameData.set.objAnimDuration));
    ++k;
  }
  set->transform().SetPosition(gameData.set.startPos);
  // Joined steps run side by side, so the options change scale while the row travels, and AllSet
  // waits for the longer of the two.
  sequence.Join(tween::Move(*this, set, gameData.set.endPos, gameData.set.animDuration))
      .OnComplete(&GameHandler::AllSet);
}

// Touch opens only here, so the child cannot drag options that are still on their way in.
void GameHandler::AllSet() {
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(_instructionSound);
  SetListeners(true);
  if (gameData.showHandIns)
    Invoke("ShowTutorialAfterDelay", gameData.showHandInsDelay, &GameHandler::ShowTutorialAfterDelay);
}

void GameHandler::SetListeners(bool status) {
  for (auto& option : _setObjs)
    if (option->activeSelf())
      if (auto* col = option->GetComponent<engine::Collider2D>()) col->SetEnabled(status);
}

// The first drag clears the flag and nothing here sets it again, so later levels show no hand.
void GameHandler::ShowTutorialAfterDelay() {
  if (!_canShowHandTutorial) return;
  engine::Vec3 from{0, 0, 0};
  for (auto& option : _setObjs) {
    auto* r = Renderer(option);
    // If several options show the right picture, the hand starts from the first of them.
    if (r && r->sprite == _currentLevelRightImage) {
      from = option->transform().position();
      break;
    }
  }
  if (auto* hand = HandInstructionHandler::Instance()) {
    hand->Init(from, placingSpot->transform().position(), 1.5f, true);
    hand->StartTween();
  }
}

// The position is in world space, while CheckAns gets the option's home in local space; the two
// must not be mixed.
void GameHandler::OnDrag(engine::Object& obj, engine::Vec3 position) {
  _canShowHandTutorial = false;
  if (auto* hand = HandInstructionHandler::Instance()) hand->Hide();
  CancelInvoke("ShowTutorialAfterDelay");
  obj.transform().SetPosition(position);
  // Lifts the dragged option over the rest of the row; CheckAns puts it back to 0 however the drop
  // ends.
  if (auto* r = obj.GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(100);
}

void GameHandler::CheckAns(engine::Object& obj, engine::Vec3 originalPosition) {
  auto* r = obj.GetComponent<engine::SpriteRenderer>();
  if (r) r->SetSortingOrder(0);
  auto* optionCollider = obj.GetComponent<engine::Collider2D>();
  auto* spotCollider = placingSpot->GetComponent<engine::Collider2D>();
  // A drop that misses the spot is no answer: the option goes home with its colour and collider
  // untouched, ready for another try. A missing collider counts as a miss.
  if (!optionCollider || !spotCollider || !optionCollider->IsTouching(*spotCollider)) {
    obj.transform().SetLocalPosition(originalPosition);
    return;
  }
  // Pictures are compared, not objects, so an option that repeats the prompt's picture is right
  // too.
  if (r && r->sprite == _currentLevelRightImage) {
    _currentPlacedObj = obj.handle();
    // Closes the row at once, so no second option can be picked up while the level winds down.
    SetListeners(false);
    float wait = PlayRightAnim(_currentLevelRightImage ? _currentLevelRightImage->name : "");
    AfterLevelComplete(wait);
  } else {
    obj.transform().SetLocalPosition(originalPosition);
    if (r) r->color = _colorSemiAlpha;
    // The option stays out of play for the rest of the level; ResetGame and AllSet bring it back
    // for the next one.
    if (auto* box = obj.GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    PlayWrongAnim();
  }
}

// Returns how long the level waits before the stage is cleared, which is the duration of the
// randomly picked state. With no states it is 0, and the clearing is queued without a wait.
float GameHandler::PlayRightAnim(const std::string& name) {
  PlaySpriteSound(name);
  SpawnStar(placingSpot->transform().position());
  const auto& anims = gameData.characterAnim.correctAnims;
  if (anims.empty()) {
    engine::log::Error("Drag-to-spot game: no right-answer animations");
    return 0;
  }
  const AnimDetails& anim = anims[engine::Random::Range(0, static_cast<int>(anims.size()))];
  engine::log::Info("Anim Name: " + anim.animName);
  PlayCharacterState(anim.animName);
  return anim.animDuration;
}

// Gives no wait, unlike PlayRightAnim: the other options stay open while the character reacts.
void GameHandler::PlayWrongAnim() {
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
  const auto& anims = gameData.characterAnim.wrongAnims;
  if (!anims.empty())
    PlayCharacterState(anims[engine::Random::Range(0, static_cast<int>(anims.size()))].animName);
}

void GameHandler::PlaySpriteSound(const std::string& spriteName) {
  if (_gameType == "B5_MatchLowerCase")
    AudioHandler::PlayLetterSoundByImageName(spriteName);
  else if (auto* audio = AudioHandler::Instance())
    audio->PlayObjSoundFromImageName(spriteName);
}

void GameHandler::SpawnStar(engine::Vec3 position) { spawnStar.Instantiate(position); }

// Two clocks run from here: the sequence brings the picture to the spot, and the delayed call
// clears the stage when the character's state is over. The scale step relies on OnPlacedObjArrived
// having first set the spot to the option's scale.
void GameHandler::AfterLevelComplete(float waitForAnim) {
  tween::Sequence(*this)
      .Append(tween::Move(*this, _currentPlacedObj, placingSpot->transform().position(), DefaultDuration)
                  .OnComplete(&GameHandler::OnPlacedObjArrived))
      .Append(tween::Scale(*this, placingSpot, _placingOrgScale, DefaultDuration));
  Invoke("AnimRemoveObjects", waitForAnim, &GameHandler::AnimRemoveObjects);
}

// The options shrink and the row leaves while the spot takes the picture at the option's
// size and settles to its own scale (the sequence's second step).
void GameHandler::OnPlacedObjArrived() {
  for (auto& option : _setObjs)
    if (option->activeSelf())
      tween::Scale(*this, option, gameData.set.objStartScale, gameData.set.objAnimDuration);
  tween::Move(*this, set, gameData.set.startPos, DefaultDuration);
  engine::Object* placed = _currentPlacedObj.Get();
  if (!placed) return;
  placingSpot->transform().SetLocalScale(placed->transform().localScale());
  if (auto* spot = Renderer(placingSpot)) {
    spot->color = _colorNormal;
    if (auto* r = placed->GetComponent<engine::SpriteRenderer>()) spot->sprite = r->sprite;
  }
  // From here the spot shows the picture, and the option would be a second copy on top of it.
  placed->SetActive(false);
}

// The row is sent to startPos a second time, so it ends off stage even if the move begun in
// OnPlacedObjArrived is not over.
void GameHandler::AnimRemoveObjects() {
  tween::Sequence(*this)
      .Append(tween::Color(*this, RendererHandle(cloudObj), _colorAlpha, DefaultDuration))
      .Join(tween::Color(*this, RendererHandle(cloud), _colorAlpha, DefaultDuration))
      .Join(tween::Color(*this, RendererHandle(placingSpot), _colorAlpha, DefaultDuration))
      .Join(tween::Move(*this, set, gameData.set.startPos, gameData.set.animDuration))
      .AppendInterval(DefaultDuration)
      .OnComplete(&GameHandler::RestartGame);
}

// Either starts the next level or plays the victory. The two calls queued for the victory must not
// be followed by a ResetGame, which would cancel them and leave the child on the stage.
void GameHandler::RestartGame() {
  if (!GameCounter::IsGameComplete(false)) {
    ResetGame();
    StartGame();
    return;
  }
  const auto& anims = gameData.characterAnim.correctAnims;
  if (!anims.empty())
    PlayCharacterState(anims[engine::Random::Range(0, static_cast<int>(anims.size()))].animName);
  Invoke("PlayCompletionSound", 1.5f, &GameHandler::PlayCompletionSound);
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  Invoke("EndGame", EndAnimationDuration, &GameHandler::EndGame);
}

void GameHandler::PlayCompletionSound() {
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
}

void GameHandler::EndGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

// Stops the pending steps, so that none of them touches the stage after the child has chosen to
// leave.
void GameHandler::OnBackButtonClicked() {
  CancelInvoke();
  tween::KillAll();
}

// Does nothing without an animator, so the levels still run without a character. No idle state is
// requested after a reaction; the animator's own states have to lead back to it.
void GameHandler::PlayCharacterState(const std::string& state) {
  if (auto* animator = characterAnimator.Get()) animator->Play(state);
}

}  // namespace Zentaly::Games::B5::Matching
