/*
 * Carries a feeding game from its picture request through its levels to the confetti, leaving the
 * dealing and the rule for a right drop to the derived game. Once the pictures arrive, the trays
 * are read and the first level is dealt; CheckIfMatched then judges the drops and counts down
 * CorrectObjects. At zero the characters sink and the next level is dealt, or the game ends. The
 * steps are joined by tween completions and timers, and the option colliders are off while a level
 * is changing or a drop is being answered. Nothing here calls BringLevelIn, so the derived game
 * has to do it for each level.
 */
#include "games/sorting/common/feeding_game.h"

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "engine/animator/animator.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"
#include "games/sorting/common/tray_parts.h"

namespace Zentaly::Games::Sorting {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {
// A wrongly dropped option goes back under the others.
constexpr int ReturnedOrder = 20;
// PlayAnimation resets every trigger in this list but the one it sets, so a trigger missing here
// could stay pending beside a newer one.
const char* const kTriggers[] = {"Idle", "Right", "Wrong", "Eating"};
}  // namespace

void FeedingGame::Start() {
  if (engine::Object* sprite = HandSprite(TutorialHand))
    if (auto* r = Renderer(*sprite)) r->color = {1, 1, 1, 0};
  CommonData::DataProvider::GetInstance().onLoadFailed =
      BindFn([this](const std::string& error) { Leave("no pictures: " + error); });
  RequestPictures();
}

void FeedingGame::OnComplete(SpriteSets sets) {
  gameImageSets = std::move(sets);
  ActivateLevel();
  initializeGame();
}

// Meant to run once: a second run would add the drop listener again and judge each drop twice,
// taking two from CorrectObjects.
void FeedingGame::ActivateLevel() {
  TargetTrayArray = Children(TargetTray);
  OptionTrayArray.clear();
  for (auto& option : Children(OptionTray)) {
    OptionTrayArray.push_back(option);
    if (auto* r = Renderer(option)) r->SetSortingOrder(OptionOrder);
    DragOf(*option).OnCompleteDrag.Add(*this, &FeedingGame::CheckIfMatched);
  }
}

// Counts each active option as wanted. A game that also deals wrong options has to override this,
// or CorrectObjects would not reach zero.
int FeedingGame::RightDropsPerLevel() const {
  int shown = 0;
  for (auto& option : OptionTrayArray)
    if (option->activeSelf()) ++shown;
  return shown;
}

// The order matters. Options and characters hidden during the last level are shown first,
// setQuestion may then hide some, and only after that are the right drops counted.
void FeedingGame::initializeGame() {
  ToggleCollider(false);
  for (auto& option : OptionTrayArray) option->SetActive(true);
  for (auto& character : TargetTrayArray) character->SetActive(true);
  if (!setQuestion()) return Leave("nothing to deal");
  CorrectObjects = RightDropsPerLevel();
}

void FeedingGame::ToggleCollider(bool status) {
  for (auto& option : OptionTrayArray)
    if (auto* c = option ? option->GetComponent<engine::Collider2D>() : nullptr) c->SetEnabled(status);
}

// A negative promptAt means no prompt, while 0 still shows one.
void FeedingGame::BringLevelIn(float optionsAt, float promptAt) {
  moveCharacterIn();
  TweenOption(0);
  Invoke("setAlpha", optionsAt, &FeedingGame::setAlpha);
  if (promptAt >= 0) Invoke("ShowCloud", promptAt, [this] { ShowCloud(); });
}

// Takes the current place as the resting place, drops the character below it and lets it rise
// back. One resting at y -1 starts at -9.2 and is back at -1 after 1.5 seconds.
void FeedingGame::moveCharacterIn() {
  StorePosition.assign(TargetTrayArray.size(), RiseDistance);
  for (size_t i = 0; i < TargetTrayArray.size(); ++i) {
    auto& character = TargetTrayArray[i];
    engine::Vec3 p = character->transform().localPosition();
    character->transform().SetLocalPosition({p.x, p.y - StorePosition[i], 0});
    tween::Move(*this, character, {p.x, p.y, 0}, 1.5f);
  }
}

// The sinking takes 1.5 seconds and the timer 2, so the tween is over before SetCharacterFalse
// changes the positions.
void FeedingGame::moveCharacterOut() {
  for (size_t i = 0; i < TargetTrayArray.size(); ++i) {
    auto& character = TargetTrayArray[i];
    engine::Vec3 p = character->transform().localPosition();
    tween::Move(*this, character, {p.x, p.y - StorePosition[i], 0}, 1.5f);
  }
  Invoke("SetCharacterFalse", 2.0f, &FeedingGame::SetCharacterFalse);
}

// Puts each character back at its resting height while it is hidden. Otherwise moveCharacterIn
// would start from the sunken place and each level would sit 8.2 units lower than the one before.
void FeedingGame::SetCharacterFalse() {
  for (size_t i = 0; i < TargetTrayArray.size(); ++i) {
    auto& character = TargetTrayArray[i];
    character->SetActive(false);
    engine::Vec3 p = character->transform().localPosition();
    character->transform().SetLocalPosition({p.x, p.y + StorePosition[i], 0});
  }
  initializeGame();
}

// With 0 it only hides the options. With 1 it shows them with a punch and starts the two timers,
// the instruction after 0.75 seconds and dragging after 2.
void FeedingGame::TweenOption(float alpha) {
  for (auto& option : OptionTrayArray) {
    if (auto* r = Renderer(option)) r->color = {1, 1, 1, alpha};
    if (alpha == 1) tween::PunchScale(*this, option, {0.5f, 0.5f, 0.5f}, 0.5f, 2, 1.0f);
  }
  if (alpha != 1) return;
  Invoke("setCollidersActive", 2.0f, &FeedingGame::setCollidersActive);
  Invoke("PlayInstruction", 0.75f, [this] { PlayInstruction(); });
}

// Kept apart from ActivateCollider, which also runs after a wrong drop, so the hint routine is not
// started a second time.
void FeedingGame::setCollidersActive() {
  ToggleCollider(true);
  if (ActivityCounter == 0) StartRoutine(showtaphand(0.02f));
}

// Looks through all characters the option touches and prefers one that wants it. If it touches A,
// which does not, and then B, which does, the drop counts for B. If none wants it, the last one
// touched shows the wrong reaction, and the option glides back.
void FeedingGame::CheckIfMatched(engine::Object& option, engine::Vec3 position) {
  CurrentObject = engine::Handle<engine::Object>(&option);
  originalPosition = position;
  auto* dropped = option.GetComponent<engine::Collider2D>();
  engine::Object* touched = nullptr;
  for (auto& character : TargetTrayArray) {
    auto* box = character->GetComponent<engine::BoxCollider2D>();
    if (!dropped || !box || !character->activeInHierarchy() || !box->IsTouching(*dropped)) continue;
    touched = character.Get();
    if (IsRight(*character, option)) break;
  }
  auto* audio = AudioHandler::Instance();
  if (!touched || !IsRight(*touched, option)) {
    ToggleCollider(false);
    if (audio) audio->PlayRandomWrongSound();
    if (touched) PlayAnimation("Wrong", *touched);
    if (auto* r = Renderer(option)) r->SetSortingOrder(ReturnedOrder);
    tween::LocalMove(*this, CurrentObject, position, 0.25f).OnComplete(&FeedingGame::ActivateCollider);
    return;
  }
  PlayObjectSound(option);
  --CorrectObjects;
  // Dragging stays off during the fade because CurrentObject and originalPosition hold a single
  // drop. Another one would overwrite them before SetOptionFalse reads them.
  ToggleCollider(false);
  killTweens();
  tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(Renderer(option)), 0.0f, 0.5f)
      .OnComplete(&FeedingGame::SetOptionFalse);
  PlayAnimation("Eating", *touched);
  if (CorrectObjects == 0) OnLevelDone();
}

void FeedingGame::OnLevelDone() { Invoke("switchActivity", 2.0f, &FeedingGame::switchActivity); }

// The option goes home before it is hidden, so it appears in its own place when initializeGame
// shows it again.
void FeedingGame::SetOptionFalse() {
  if (!CurrentObject) return;
  CurrentObject->transform().SetLocalPosition(originalPosition);
  CurrentObject->SetActive(false);
  if (DragsAgainAfterRight()) ToggleCollider(true);
}

// The animator is looked for on the character's first child; a character without one simply shows
// no reaction.
void FeedingGame::PlayAnimation(const std::string& trigger, engine::Object& character) {
  engine::Object* figure = character.childCount() > 0 ? character.GetChild(0) : nullptr;
  auto* animator = figure ? figure->GetComponent<engine::Animator>() : nullptr;
  if (!animator) return;
  animator->SetTrigger(trigger);
  for (const char* t : kTriggers)
    if (trigger != t) animator->ResetTrigger(t);
}

void FeedingGame::PlayVictoryAnimation(const std::string& trigger) {
  for (auto& character : TargetTrayArray)
    if (character->activeSelf()) PlayAnimation(trigger, *character);
}

// The counter goes up before BeforeSwitch, so that hook sees the number of levels finished. After
// the last level the characters stay up and cheer instead of sinking.
void FeedingGame::switchActivity() {
  ++ActivityCounter;
  BeforeSwitch();
  if (ActivityCounter < Levels) {
    moveCharacterOut();
    return;
  }
  PlayVictoryAnimation("Right");
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  Invoke("endGame", GameLoader::VictoryDuration, &FeedingGame::endGame);
}

void FeedingGame::endGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

engine::Handle<engine::Object> FeedingGame::HintOption() const {
  for (auto& option : OptionTrayArray)
    if (option->activeSelf()) return option;
  return {};
}

engine::Handle<engine::Object> FeedingGame::HintCharacter(engine::Object& option) const {
  for (auto& character : TargetTrayArray)
    if (character->activeSelf() && IsRight(*character, option)) return character;
  return {};
}

engine::Routine FeedingGame::showtaphand(float waitTime) {
  co_await engine::Wait(waitTime);
  // Tested after the wait, since a right drop may have ended the hint in the meantime.
  if (handStopped_ || !TutorialHand) co_return;
  if (engine::Object* sprite = HandSprite(TutorialHand))
    if (auto* r = Renderer(*sprite)) r->color = {1, 1, 1, 1};
  TutorialHand->SetActive(true);
  checkAnsForTut();
}

// Each pass of the hand ends by calling this again, so the option is chosen afresh and one that
// has been eaten is no longer pointed at. rightOption holds a character, and keeps the previous
// one when no goal is found.
void FeedingGame::checkAnsForTut() {
  if (handStopped_) return;
  engine::Handle<engine::Object> option = HintOption();
  if (!option) return;
  if (auto goal = HintCharacter(*option)) rightOption = goal;
  if (rightOption) Tutorial(option->transform().position(), rightOption->transform().position());
}

void FeedingGame::Tutorial(engine::Vec3 start, engine::Vec3 end) {
  if (!TutorialHand) return;
  TutorialHand->transform().SetPosition(start);
  handTween = tween::Move(*this, TutorialHand, {end.x, end.y + HandAbove, end.z}, 1.5f)
                  .OnComplete(&FeedingGame::checkAnsForTut);
}

// Called on a right drop only; after a wrong one the hint goes on.
void FeedingGame::killTweens() {
  handStopped_ = true;
  if (handTween.IsActive()) handTween.Kill(false);
  if (TutorialHand) TutorialHand->SetActive(false);
}

void FeedingGame::ShowPicture(engine::Object& obj, const SpriteRef& sprite, const std::string& name) {
  if (auto* r = Renderer(obj)) r->sprite = sprite;
  obj.SetName(name);
}

void FeedingGame::Leave(const std::string& why) {
  engine::log::Error("Feeding game: " + why);
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

}  // namespace Zentaly::Games::Sorting
