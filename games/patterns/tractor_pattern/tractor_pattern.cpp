/*
 * Runs the wagon-matching levels as a chain of timers, tweens and drag callbacks. Start gathers
 * the template's objects, and StartGame prepares a level: blank pictures, both trains outside the
 * left edge, a new set of wagons. Input stays closed until the lower train arrives and
 * KillTargetTween calls SetAlpha(1). Drops come to CheckIfMatched, which counts CorrectObjects_
 * down; at zero MoveTrain sends the trains away, and ResetTrain starts the next level or ends the
 * game. GAME_TYPE picks the few differences between the variants.
 */
#include "games/patterns/tractor_pattern/tractor_pattern.h"

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/patterns/common/pattern_hand.h"

namespace Zentaly::Games::Patterns {

namespace tween = engine::tween;
using MainApp::GamePlay::GameLoader;

namespace {
constexpr int OptionOrder = 20;
constexpr int DragOrder = 21;
constexpr int PatternSets = 6;
constexpr float EntryWait = 0.3f;
constexpr float InstructionDelay = 1.2f;
constexpr float PlacePopTime = 0.5f;
constexpr float OptionPopTime = 0.25f;
constexpr float ReturnTime = 0.25f;
constexpr float HandMoveTime = 1.5f;
constexpr float LeaveWait = 1.0f;
// Must outlast the lower train's exit: EntryWait 0.3 plus TargetPlayerTimer 4 is 4.3 seconds. With
// a shorter wait the old tween would still be moving the train when the new level places it.
constexpr float NextLevelWait = 4.5f;
const char* const Instruction = "Instructions/copy the pattern_Nubo";
const char* const States[] = {"Idle", "Moving", "Right", "Wrong"};

engine::SpriteRenderer* Renderer(const engine::Handle<engine::Object>& obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}

std::string SpriteName(const engine::Handle<engine::Object>& obj) {
  auto* r = Renderer(obj);
  return r && r->sprite ? r->sprite->name : std::string();
}

void SetColour(const engine::Handle<engine::Object>& obj, float alpha) {
  if (auto* r = Renderer(obj)) r->color = {1, 1, 1, alpha};
}

// Only `state` of the four stays asked for.
void Trigger(const engine::Handle<engine::Animator>& animator, const char* state) {
  if (!animator) return;
  for (const char* s : States)
    if (std::string_view(s) != state) animator->ResetTrigger(s);
  animator->SetTrigger(state);
}

AudioHandler* Audio() { return AudioHandler::Instance(); }
}  // namespace

void TractorPattern::Start() {
  PrepareHand(TutorialHand, 0.3f);
  if (GameLoader* host = GameLoader::Instance()) GAME_TYPE = host->GameName();
  ActivateLevel();
  // Every level draws its wagons from one set: a set smaller than the train, or no train,
  // could never be finished, so the child goes back to the list.
  bool usable = !TargetTrayArray_.empty() && DisplayBoxes_.size() == TargetTrayArray_.size() &&
                OptionTrayArray_.size() == TargetTrayArray_.size() && playerReference && playerTarget;
  // For a train of four, each of pattern1 to pattern6 needs four sprites with that text in their
  // names. A tenth set would also be counted under pattern1.
  for (int n = 1; usable && n <= PatternSets; ++n) {
    size_t count = 0;
    for (const auto& s : allSprites)
      if (s && s->name.find("pattern" + std::to_string(n)) != std::string::npos) ++count;
    usable = count >= OptionTrayArray_.size();
  }
  if (!usable) {
    engine::log::Error("TractorPattern: template without its trains or wagon sets");
    endGame();
    return;
  }
  StartGame();
}

// Runs once, from Start: a second call would list the same children again and subscribe the drag
// callbacks twice. Child order matters, since place i is judged by display box i.
void TractorPattern::ActivateLevel() {
  for (int i = 0; OptionTray && i < OptionTray->childCount(); ++i) {
    engine::Object* option = OptionTray->GetChild(i);
    OptionTrayArray_.emplace_back(option);
    if (auto* r = option->GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(OptionOrder);
    auto* drag = option->GetComponent<DragDropHandler>();
    if (!drag) drag = &option->AddComponent<DragDropHandler>();
    drag->OnBeginDrag.Add(*this, &TractorPattern::ObjectClicked);
    drag->OnCompleteDrag.Add(*this, &TractorPattern::CheckIfMatched);
  }
  for (int i = 0; TargetTray && i < TargetTray->childCount(); ++i) TargetTrayArray_.emplace_back(TargetTray->GetChild(i));
  for (int i = 0; displayTray && i < displayTray->childCount(); ++i) DisplayBoxes_.emplace_back(displayTray->GetChild(i));
}

// ResetSprite goes first because it puts the default picture on all three rows, which would wipe
// out what SetQuestion deals.
void TractorPattern::StartGame() {
  ResetSprite();
  initializeGame();
  SetQuestion();
}

void TractorPattern::ResetSprite() {
  auto reset = [this](const std::vector<engine::Handle<engine::Object>>& list) {
    for (const auto& obj : list) {
      if (auto* r = Renderer(obj)) r->sprite = DefaultOptionSprite;
      obj->SetActive(true);
    }
  };
  reset(TargetTrayArray_);
  reset(OptionTrayArray_);
  reset(DisplayBoxes_);
  // A filled place takes no second wagon; every place opens again with the new train.
  for (const auto& place : TargetTrayArray_)
    if (auto* col = place->GetComponent<engine::Collider2D>()) col->SetEnabled(true);
  CorrectObjects_ = static_cast<int>(TargetTrayArray_.size());
}

float TractorPattern::EntryX() const {
  engine::Camera* camera = engine::Camera::main();
  const int half = engine::Screen::width() / 2;
  return camera ? camera->ScreenToWorldPoint({-static_cast<float>(half), 0}).x : -20.0f;
}

// On a screen 1000 pixels wide this asks for pixel 1500, half a width past the right edge.
float TractorPattern::ExitX() const {
  engine::Camera* camera = engine::Camera::main();
  return camera ? camera->ScreenToWorldPoint({1.5f * static_cast<float>(engine::Screen::width()), 0}).x : 20.0f;
}

// Only x changes, so each train keeps its height and depth. The model train leaves at once, the
// lower one EntryWait later. SetAlpha(0) also switches the wagon colliders off for the drive.
void TractorPattern::initializeGame() {
  SetMovingAnim();
  const float startX = EntryX();
  engine::Vec3 p = playerReference->transform().position();
  playerReference->transform().SetPosition({startX, p.y, p.z});
  ReferencePlayerTween = tween::MoveX(*this, playerReference, 0, ReferencePlayerTimer)
                             .OnComplete(&TractorPattern::KillReferenceTween);
  p = playerTarget->transform().position();
  playerTarget->transform().SetPosition({startX, p.y, p.z});
  StartRoutine(DelayTrain(EntryWait, "Entry"));
  SetAlpha(0);
}

void TractorPattern::SetQuestion() {
  const int n = engine::Random::Range(1, PatternSets + 1);
  std::vector<SpriteRef> set;
  for (const auto& s : allSprites)
    if (s && s->name.find("pattern" + std::to_string(n)) != std::string::npos) set.push_back(s);
  // Shuffling before the cut makes a larger set give a random choice of wagons. Start has checked
  // the set sizes, so the resize never pads with null sprites.
  ShuffleHandler::Shuffle(set);
  set.resize(TargetTrayArray_.size());
  SelectedSprites = set;
  SetSprites();
}

// The same sprites go to the wagons and then, shuffled again, to the display boxes, so each wagon
// has a box with its picture. Indexing relies on the equal row lengths checked in Start.
void TractorPattern::SetSprites() {
  for (size_t i = 0; i < OptionTrayArray_.size(); ++i) {
    if (auto* r = Renderer(OptionTrayArray_[i])) r->sprite = SelectedSprites[i];
    OptionTrayArray_[i]->SetActive(true);
  }
  ShuffleHandler::Shuffle(SelectedSprites);
  for (size_t i = 0; i < DisplayBoxes_.size(); ++i)
    if (auto* r = Renderer(DisplayBoxes_[i])) r->sprite = SelectedSprites[i];
}

// Called with 0 to hide and 1 to show, so the exact comparison holds. Outside TractorPattern the
// places stay visible during the drive.
void TractorPattern::SetAlpha(float alphaVal) {
  if (GAME_TYPE == "TractorPattern")
    for (const auto& place : TargetTrayArray_) {
      SetColour(place, alphaVal);
      if (alphaVal == 1) {
        // The resting scale is the tween's goal, so it must be read before it is set to zero. Only
        // x is read, so an even scale is assumed.
        const float s = place->transform().localScale().x;
        place->transform().SetLocalScale({0, 0, 0});
        tween::Scale(*this, place, s, PlacePopTime);
      }
    }
  auto pop = tween::Sequence(*this);
  for (const auto& option : OptionTrayArray_) {
    SetColour(option, alphaVal);
    if (alphaVal == 1) {
      const float s = option->transform().localScale().x;
      option->transform().SetLocalScale({0, 0, 0});
      // Appended pops run one after another: with four wagons the last is full size after 4 * 0.25
      // = 1 second.
      pop.Append(tween::Scale(*this, option, s, OptionPopTime));
    }
  }
  pop.Play();
  ToggleCollider(alphaVal == 1);
}

void TractorPattern::ToggleCollider(bool status) {
  for (const auto& option : OptionTrayArray_)
    if (auto* col = option->GetComponent<engine::Collider2D>()) col->SetEnabled(status);
}

void TractorPattern::ActivateCollider() { ToggleCollider(true); }

void TractorPattern::KillReferenceTween() {
  ReferencePlayerTween.Kill(false);
  SetRefIdleAnim();
}

// Type is taken by value because the routine reads it again after the wait, when a reference to
// the caller's temporary string would be dead. Anything but "Entry" counts as leaving.
engine::Routine TractorPattern::DelayTrain(float waitTime, std::string Type) {
  if (Type != "Entry") PlayTrainSound();
  co_await engine::Wait(waitTime);
  float to = 0;
  if (Type == "Entry") {
    PlayInstruction = true;
  } else {
    PlayInstruction = false;
    to = ExitX();
  }
  TargetPlayerTween = tween::MoveX(*this, playerTarget, to, TargetPlayerTimer)
                          .OnComplete(&TractorPattern::KillTargetTween);
}

// Ends both drives of the lower train; PlayInstruction, set by DelayTrain, tells them apart. After
// an exit nothing is said, and although SetAlpha(1) runs then too, StartGame hides the wagons
// again about 0.2 seconds later.
void TractorPattern::KillTargetTween() {
  TargetPlayerTween.Kill(false);
  if (PlayInstruction) {
    PlayInstruction = false;
    Invoke("PlayInstructionSound", InstructionDelay, &TractorPattern::PlayInstructionSound);
  }
  SetTargetIdleAnim();
  SetAlpha(1);
}

void TractorPattern::PlayInstructionSound() {
  if (GameCounter == 0) showtaphand();
  if (auto* audio = Audio()) audio->PlaySound(Instruction);
}

void TractorPattern::PlayTrainSound() {
  if (GAME_TYPE == "TrainColour")
    if (auto* audio = Audio()) audio->PlaySound("Common/TrainWhistle");
}

void TractorPattern::ObjectClicked(engine::Object& obj, engine::Vec3) {
  if (auto* r = obj.GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(DragOrder);
  killTweens();
}

// Judges a drop by collider contact and picture name, then sends the wagon to pos, its home. Every
// place is tried, so a wagon lying across two of them counts if either one fits. Filled places are
// passed over, as their colliders are off.
void TractorPattern::CheckIfMatched(engine::Object& obj, engine::Vec3 pos) {
  engine::Handle<engine::Object> wagon = obj.handle();
  auto* dropped = obj.GetComponent<engine::Collider2D>();
  const std::string name = SpriteName(wagon);
  bool right = false;
  for (size_t i = 0; dropped && i < TargetTrayArray_.size(); ++i) {
    auto& place = TargetTrayArray_[i];
    auto* col = place->GetComponent<engine::Collider2D>();
    if (!col || !col->enabled() || !col->IsTouching(*dropped)) continue;
    // Two missing pictures would both give an empty name and look equal, hence the first test.
    // Past it the wagon has a sprite to copy.
    if (name.empty() || SpriteName(DisplayBoxes_[i]) != name) continue;
    if (auto* r = Renderer(place)) r->sprite = Renderer(wagon)->sprite;
    col->SetEnabled(false);
    tween::PunchScale(*this, place, {0.5f, 0.5f, 0.5f}, 0.5f, 2, 1);
    obj.SetActive(false);
    --CorrectObjects_;
    spawnStar(place->transform().position());
    right = true;
  }
  ToggleCollider(false);
  if (auto* r = obj.GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(OptionOrder);
  // Runs after a right drop too: the hidden wagon must be home for the next level, and the end of
  // this tween unlocks the colliders switched off above.
  tween::Move(*this, wagon, pos, ReturnTime).OnComplete(&TractorPattern::ActivateCollider);
  if (right) {
    SetRightAnim();
    if (auto* audio = Audio()) audio->PlayRandomCorrectSound();
  } else {
    SetWrongAnim();
    if (auto* audio = Audio()) audio->PlayRandomWrongSound();
  }
  if (CorrectObjects_ == 0) StartRoutine(MoveTrain(LeaveWait));
}

engine::Routine TractorPattern::MoveTrain(float waitTime) {
  co_await engine::Wait(waitTime);
  SetMovingAnim();
  ReferencePlayerTween = tween::MoveX(*this, playerReference, ExitX(), ReferencePlayerTimer)
                             .SetEase(tween::Ease::InSine)
                             .OnComplete(&TractorPattern::SetRefIdleAnim);
  StartRoutine(DelayTrain(EntryWait, "Exit"));
  StartRoutine(ResetTrain(NextLevelWait));
}

engine::Routine TractorPattern::ResetTrain(float waitTime) {
  co_await engine::Wait(waitTime);
  // The count goes up on either path. With Levels at 3 the values 0 and 1 lead to another
  // StartGame, and 2 ends the game.
  if (GameCounter++ == Levels - 1) {
    GameCounter = 0;
    if (auto* audio = Audio()) audio->PlayRandomCompletionSound();
    if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
    Invoke("endGame", EndGameDelay, &TractorPattern::endGame);
    co_return;
  }
  StartGame();
}

void TractorPattern::showtaphand() {
  if (auto* r = HandRenderer(TutorialHand)) r->color.a = 1;
  if (TutorialHand) TutorialHand->SetActive(true);
  checkAnsForTut();
}

// Tutorial calls back here when its move ends, so the hint repeats until killTweens stops it.
// Despite its name rightOption holds a place, the one for the first wagon; it is looked up once
// and kept.
void TractorPattern::checkAnsForTut() {
  if (OptionTrayArray_.empty()) return;
  if (!rightOption) {
    const std::string first = SpriteName(OptionTrayArray_[0]);
    for (size_t i = 0; i < DisplayBoxes_.size(); ++i)
      if (!first.empty() && SpriteName(DisplayBoxes_[i]) == first) {
        rightOption = TargetTrayArray_[i];
        break;
      }
  }
  if (rightOption) Tutorial(OptionTrayArray_[0]->transform().position(), rightOption->transform().position());
}

void TractorPattern::Tutorial(engine::Vec3 startPos, engine::Vec3 endPos) {
  if (!TutorialHand) return;
  ShowHandAt(TutorialHand, startPos);
  handTween = tween::Move(*this, TutorialHand, endPos, HandMoveTime).OnComplete(&TractorPattern::checkAnsForTut);
}

void TractorPattern::killTweens() {
  StopHand(handTween, TutorialHand);
}

void TractorPattern::spawnStar(engine::Vec3 spawnPoint) { starAnim.Instantiate(engine::Vec3{spawnPoint.x, spawnPoint.y, 0}); }

void TractorPattern::SetMovingAnim() {
  if (!TargetPlayerCharacter) return;
  Trigger(TargetPlayerCharacter, "Moving");
  Trigger(RefPlayerCharacter, "Moving");
}

void TractorPattern::SetRightAnim() {
  if (!TargetPlayerCharacter) return;
  Trigger(TargetPlayerCharacter, "Right");
  Trigger(RefPlayerCharacter, "Right");
}

void TractorPattern::SetWrongAnim() {
  if (!TargetPlayerCharacter) return;
  Trigger(TargetPlayerCharacter, "Wrong");
  Trigger(RefPlayerCharacter, "Wrong");
}

void TractorPattern::SetRefIdleAnim() { Trigger(RefPlayerCharacter, "Idle"); }

void TractorPattern::SetTargetIdleAnim() { Trigger(TargetPlayerCharacter, "Idle"); }

void TractorPattern::endGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

}  // namespace Zentaly::Games::Patterns
