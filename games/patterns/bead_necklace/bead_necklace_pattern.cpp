/*
 * Runs a game in which a model string of beads is copied by dragging beads onto a second string in
 * the same order. Each level resets the trays, draws random sprites, grows both strings in and
 * then shows a pale pulsing ghost at the next free slot. CheckIfMatched sends a dropped bead on to
 * ObjectPlaced or back through BeadBack, and a full string leads through SwitchActivity and
 * TweenAllOut to the next level or the end. beadCount_ is the slot to fill next, and it indexes
 * the model, the target string and the ghost's place alike.
 */
#include "games/patterns/bead_necklace/bead_necklace_pattern.h"

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/patterns/common/bead_art.h"

namespace Zentaly::Games::Patterns {

namespace tween = engine::tween;
using MainApp::GamePlay::GameLoader;

namespace {
constexpr float ScaleTime = 0.25f;
constexpr float ThreadTime = 0.5f;
constexpr float InstructionDelay = 1.75f;
// At 0.25 s a bead, strings of up to ten beads have fully grown before the ghost appears.
constexpr float GhostDelay = 2.5f;
constexpr float PulseTime = 0.2f;
constexpr float Pulse = 1.2f;
constexpr float OutDelay = 1.2f;
constexpr float NextLevelDelay = 2.0f;
constexpr engine::Vec3 Zero{0, 0, 0};
}  // namespace

// ActivateLevel has to come before ResetGame, which restores the scales recorded there.
void BeadNecklacePattern::Start() {
  PrepareHand(0.3f);
  ReadGameType();
  ActivateLevel();
  if (!TraysUsable(1)) return;
  ResetGame();
  SetQuestion();
}

void BeadNecklacePattern::ActivateLevel() {
  CollectTrays();
  // The necklace's beads also turn to the slot's angle while dragged.
  for (auto& option : optionTrayArray_)
    if (auto* drag = option->GetComponent<DragDropHandler>())
      drag->OnBeginDrag.Add(*this, &BeadNecklacePattern::BeadClicked);
  // Read once, before TweenIn first sets the beads to zero. Only the front bead is measured, so
  // the beads of one string are expected to share a scale.
  if (!displayTrayArray_.empty()) DisplayScale = displayTrayArray_.front()->transform().localScale();
  if (!targetTrayArray_.empty()) TargetScale = targetTrayArray_.front()->transform().localScale();
}

void BeadNecklacePattern::initializeGame() {
  ResetGame();
  SetQuestion();
}

void BeadNecklacePattern::ResetGame() {
  beadCount_ = 0;
  isPatternMatched = false;
  for (auto& option : optionTrayArray_) Show(option, false);
  for (auto& bead : displayTrayArray_) {
    Show(bead, false);
    bead->transform().SetLocalScale(DisplayScale);
  }
  for (auto& slot : targetTrayArray_) {
    Show(slot, false);
    slot->transform().SetLocalScale(TargetScale);
  }
}

void BeadNecklacePattern::SetQuestion() {
  SelectedSprites.clear();
  // One sprite is drawn for each option, independently of the others, so the same bead can occur
  // more than once in a pattern.
  for (size_t i = 0; i < optionTrayArray_.size(); ++i)
    SelectedSprites.push_back(
        AllPatternImages[engine::Random::Range(0, static_cast<int>(AllPatternImages.size()))]);
  Invoke("PlayInstruction", InstructionDelay, &BeadNecklacePattern::PlayInstruction);
  // Switched off while the strings grow; SetReference switches it on again once the ghost marks a
  // slot.
  ToggleCollider(false);
  SetSprites();
  TweenIn();
}

void BeadNecklacePattern::SetSprites() {
  DealSprites(SelectedSprites);
  // Both strings read SelectedSprites by their own index, so neither may have more beads than
  // there are options.
  for (size_t j = 0; j < displayTrayArray_.size(); ++j) {
    Show(displayTrayArray_[j], true);
    if (auto* r = Renderer(displayTrayArray_[j])) r->sprite = SelectedSprites[j];
  }
  for (size_t i = 0; i < targetTrayArray_.size(); ++i) {
    Show(targetTrayArray_[i], true);
    if (auto* r = Renderer(targetTrayArray_[i])) {
      r->sprite = SelectedSprites[i];
      // The slot holds the right sprite but is fully transparent. The ghost copies its sprite from
      // here.
      r->color = {1, 1, 1, 0};
    }
  }
}

void BeadNecklacePattern::TweenIn() {
  // Two sequences, so the strings grow side by side while the beads within each follow one
  // another.
  auto model = tween::Sequence(*this);
  auto copy = tween::Sequence(*this);
  for (auto& bead : displayTrayArray_) {
    bead->transform().SetLocalScale(Zero);
    model.Append(tween::Scale(*this, bead, DisplayScale, ScaleTime));
  }
  for (auto& slot : targetTrayArray_) {
    slot->transform().SetLocalScale(Zero);
    copy.Append(tween::Scale(*this, slot, TargetScale, ScaleTime));
  }
  animateTargetSequence = model;
  animateTargetSequence2 = copy;
  Invoke("generateReference", GhostDelay, &BeadNecklacePattern::generateReference);
}

void BeadNecklacePattern::generateReference() {
  if (RefImage) engine::Destroy(RefImage.Get());
  auto& ghost = engine::NewObject("RefImage", TargetTray.Get());
  ghost.transform().SetLocalPosition(Zero);
  auto& r = ghost.AddComponent<engine::SpriteRenderer>();
  if (auto* first = Renderer(targetTrayArray_.front())) r.SetSortingOrder(first->sortingOrder());
  RefImage = ghost.handle();
  SetReference();
}

// Needs beadCount_ to be a valid slot: it is 0 when a level starts, and ObjectPlaced comes here
// only while slots are left.
void BeadNecklacePattern::SetReference() {
  ToggleCollider(true);
  auto& slot = targetTrayArray_[beadCount_];
  if (auto* r = Renderer(RefImage)) {
    r->sprite = Renderer(slot) ? Renderer(slot)->sprite : nullptr;
    r->color = {1, 1, 1, 0.25f};
  }
  RefImage->transform().SetPosition(slot->transform().position());
  RefImage->transform().SetRotation(slot->transform().rotation());
  RefImage->transform().SetLocalScale(TargetScale);
  RefImage->SetActive(true);
  ZoomOut();
}

// ZoomOut and ZoomIn call each other for as long as RefImage exists. Dividing by 1.2 and
// multiplying by 1.2 brings the ghost back to TargetScale after each pair.
void BeadNecklacePattern::ZoomOut() {
  if (!RefImage) return;
  tween::Scale(*this, RefImage, RefImage->transform().localScale() * (1 / Pulse), PulseTime)
      .OnComplete(&BeadNecklacePattern::ZoomIn);
}

void BeadNecklacePattern::ZoomIn() {
  if (!RefImage) return;
  tween::Scale(*this, RefImage, RefImage->transform().localScale() * Pulse, PulseTime)
      .OnComplete(&BeadNecklacePattern::ZoomOut);
}

void BeadNecklacePattern::PlayInstruction() {
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound("Instructions/copy the pattern_Nubo");
  // The tutorial check belongs to the first level only; the spoken instruction is repeated in
  // each.
  if (ActivityCount_ == 0) checkAnsForTut();
}

void BeadNecklacePattern::BeadClicked(engine::Object& obj, engine::Vec3) {
  // With a full string there is no next slot to take the angle from, so the bead is left as it is.
  if (beadCount_ < static_cast<int>(targetTrayArray_.size()))
    obj.transform().SetRotation(targetTrayArray_[beadCount_]->transform().rotation());
}

// The touch test uses the whole target tray, not the single slot, so a bead dropped anywhere on
// the string flies to the next free place. Sprite names are compared, so any bead of the right
// look will do.
void BeadNecklacePattern::CheckIfMatched(engine::Object& obj, engine::Vec3 pos) {
  positionStored = pos;
  SelectedObject = obj.handle();
  auto* bead = obj.GetComponent<engine::Collider2D>();
  auto* area = TargetTray ? TargetTray->GetComponent<engine::Collider2D>() : nullptr;
  // A full string takes nothing more until the next level: a spare bead goes home.
  const bool full = beadCount_ >= static_cast<int>(targetTrayArray_.size());
  const std::string name = SpriteName(SelectedObject);
  // The test for a full string stands first so that the model is not indexed past its end.
  isPatternMatched = !full && bead && area && bead->IsTouching(*area) && !name.empty() &&
                     name == SpriteName(displayTrayArray_[beadCount_]);
  // Keeps a second bead from being picked while this one is moving, since SelectedObject holds
  // only one.
  ToggleCollider(false);
  if (isPatternMatched) {
    if (auto* audio = AudioHandler::Instance()) audio->PlayObjSound(ColourWord(name));
    tween::Move(*this, SelectedObject, targetTrayArray_[beadCount_]->transform().position(), ThreadTime)
        .OnComplete(&BeadNecklacePattern::ObjectPlaced);
    return;
  }
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
  BeadBack();
}

void BeadNecklacePattern::ObjectPlaced() {
  if (!SelectedObject || !isPatternMatched) return;
  killTweens();
  SelectedObject->transform().SetLocalEulerAngles(Zero);
  StowPlacedBead();
  if (RefImage) {
    engine::Destroy(RefImage.Get());
    // The emptied handle stops the pulse and keeps generateReference from destroying the same
    // ghost again.
    RefImage = {};
  }
  // Slots are numbered from 0, so with five of them a count of 5 means that none is left.
  if (beadCount_ >= static_cast<int>(targetTrayArray_.size())) {
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCorrectSound();
    SwitchActivity();
    return;
  }
  generateReference();
}

void BeadNecklacePattern::BeadBack() {
  // Undoes the turn given in BeadClicked before the bead goes home.
  if (SelectedObject) SelectedObject->transform().SetLocalEulerAngles(Zero);
  BackToPosition();
}

void BeadNecklacePattern::SwitchActivity() {
  engine::log::Info("SwitchActivity ");
  Invoke("TweenAllOut", OutDelay, &BeadNecklacePattern::TweenAllOut);
}

void BeadNecklacePattern::TweenAllOut() {
  auto model = tween::Sequence(*this);
  auto copy = tween::Sequence(*this);
  // The index is tested and then lowered, so three beads run as 2, 1, 0 and an empty tray is
  // skipped without unsigned wrap-around. The strings vanish from the last bead to the first.
  for (size_t k = displayTrayArray_.size(); k-- > 0;)
    model.Append(tween::Scale(*this, displayTrayArray_[k], Zero, ScaleTime));
  for (size_t k = targetTrayArray_.size(); k-- > 0;)
    copy.Append(tween::Scale(*this, targetTrayArray_[k], Zero, ScaleTime));
  animateTargetSequence = model;
  animateTargetSequence2 = copy;
  ++ActivityCount_;
  if (ActivityCount_ < Levels) {
    // The delay counts from the start of the shrinking. At 0.25 s a bead, strings of up to eight
    // have gone before the reset restores their scales.
    Invoke("initializeGame", NextLevelDelay, &BeadNecklacePattern::initializeGame);
    return;
  }
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  Invoke("endGame", EndGameDelay, &BeadNecklacePattern::endGame);
}

}  // namespace Zentaly::Games::Patterns
