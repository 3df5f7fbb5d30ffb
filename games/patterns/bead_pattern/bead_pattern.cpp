/*
 * Runs a level as a chain of timed steps: reset the trays, lift the model above its place, slide
 * it in, deal random sprites and play the instruction. A dropped bead goes through CheckIfMatched,
 * which starts its move along the string, and ObjectPlaced then keeps it or sends it back.
 * beadCount_ is the index of the next slot in both trays. When the string is full, TweenAllOut
 * clears both strings, then either starts the next level or ends the game with confetti.
 */
#include "games/patterns/bead_pattern/bead_pattern.h"

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/patterns/common/bead_art.h"

namespace Zentaly::Games::Patterns {

namespace tween = engine::tween;
using MainApp::GamePlay::GameLoader;

namespace {
constexpr int TableSide = 4;
constexpr float SlideInTime = 0.15f;
constexpr float SlideOutTime = 0.25f;
constexpr float ThreadTime = 0.5f;
constexpr float ReturnTime = 0.25f;
constexpr float InstructionDelay = 1.25f;
constexpr float OutDelay = 1.2f;
constexpr float NextLevelDelay = 2.0f;
const char* const Instruction = "Instructions/copy the pattern_Nubo";
}  // namespace

void BeadPattern::Start() {
  PrepareHand(0.3f);
  ReadGameType();
  if (GAME_TYPE == 0) Show(WhitePanel, false);
  auto setScenery = [this](const engine::Handle<engine::Object>& obj, const std::vector<SpriteRef>& list) {
    if (auto* r = Renderer(obj); r && GAME_TYPE < static_cast<int>(list.size())) r->sprite = list[GAME_TYPE];
  };
  setScenery(Bg, AllBG);
  setScenery(Panel, AllPanel);
  setScenery(Stand, AllStand);
  ActivateLevel();
  // A table too small for the game's draws would index past its end.
  if (!TraysUsable(TableSide * TableSide)) return;
  initializeGame();
}

// Records the resting world positions that ResetGame restores. It appends to the lists, so it must
// run once per game, before placeOut moves a bead.
void BeadPattern::ActivateLevel() {
  CollectTrays(ReferenceObject.Get());
  for (auto& slot : targetTrayArray_) TargetInPosition.push_back(slot->transform().position());
  for (auto& bead : displayTrayArray_) DisplayInPosition.push_back(bead->transform().position());
}

// The order matters: ResetGame puts the model back at rest and placeOut lifts it from there, so
// the lift of one level is not added to the last.
void BeadPattern::initializeGame() {
  ResetGame();
  placeOut();
  SetQuestion();
}

void BeadPattern::ResetGame() {
  beadCount_ = 0;
  isPatternMatched = false;
  for (auto& option : optionTrayArray_) Show(option, false);
  for (size_t i = 0; i < displayTrayArray_.size(); ++i) {
    Show(displayTrayArray_[i], false);
    displayTrayArray_[i]->transform().SetPosition(DisplayInPosition[i]);
  }
  for (size_t i = 0; i < targetTrayArray_.size(); ++i) {
    Show(targetTrayArray_[i], false);
    targetTrayArray_[i]->transform().SetPosition(TargetInPosition[i]);
  }
  // The options were kept off from the last fill of the level before.
  ToggleCollider(true);
}

// Lifts the model beads above their places and keeps the world y they reach, which TweenAllOut
// uses again. With five beads 1 unit high the lift is 1 * 5 * 1.2 = 6 units.
void BeadPattern::placeOut() {
  const float n = static_cast<float>(displayTrayArray_.size());
  DisplayOutPosition.assign(displayTrayArray_.size(), 0);
  for (size_t i = 0; i < displayTrayArray_.size(); ++i) {
    auto& bead = displayTrayArray_[i];
    float h = 0;
    // The new sprites are not dealt yet, so this measures the sprite from the level before, or the
    // template's on the first level.
    if (auto* r = Renderer(bead)) h = r->bounds().size.y;
    engine::Vec3 local = bead->transform().localPosition();
    bead->transform().SetLocalPosition({local.x, local.y + h * n * 1.2f, 0});
    DisplayOutPosition[i] = bead->transform().position().y;
  }
  BringPatternIn();
}

void BeadPattern::BringPatternIn() {
  auto in = tween::Sequence(*this);
  // Appended moves run one after another: five beads take 5 * 0.15 = 0.75 seconds, so they are in
  // place before the instruction at 1.25.
  for (size_t i = 0; i < displayTrayArray_.size(); ++i)
    in.Append(tween::Move(*this, displayTrayArray_[i], DisplayInPosition[i], SlideInTime));
  animateTargetSequence = in;
}

void BeadPattern::SetQuestion() {
  SelectedSprites.clear();
  const int column = engine::Random::Range(0, TableSide);
  // One sprite is drawn per option; the first ones become the pattern and the rest are spares. In
  // type 0, column 2 gives indices 2, 6, 10 or 14, and a sprite can be drawn more than once.
  for (size_t i = 0; i < optionTrayArray_.size(); ++i) {
    if (GAME_TYPE == 0)
      SelectedSprites.push_back(AllPatternImages[column + TableSide * engine::Random::Range(0, TableSide)]);
    else
      SelectedSprites.push_back(
          AllPatternImages[engine::Random::Range(0, static_cast<int>(AllPatternImages.size()))]);
  }
  Invoke("PlayInstruction", InstructionDelay, &BeadPattern::PlayInstruction);
  SetSprites();
}

void BeadPattern::SetSprites() {
  DealSprites(SelectedSprites);
  if (GAME_TYPE == 1) ImportHollowSprite();
  for (size_t j = 0; j < displayTrayArray_.size(); ++j) {
    Show(displayTrayArray_[j], true);
    if (auto* r = Renderer(displayTrayArray_[j]))
      r->sprite = GAME_TYPE == 1 && SelectedHollowSprites[j] ? SelectedHollowSprites[j] : SelectedSprites[j];
  }
  for (size_t i = 0; i < targetTrayArray_.size(); ++i) {
    Show(targetTrayArray_[i], true);
    if (auto* r = Renderer(targetTrayArray_[i])) {
      // The empty slot already holds its answer and is hidden by zero alpha alone.
      r->sprite = SelectedSprites[i];
      r->color = {1, 1, 1, 0};
    }
  }
}

// The outline of a filled bead is the outline sprite of the same name.
void BeadPattern::ImportHollowSprite() {
  SelectedHollowSprites.clear();
  for (const auto& filled : SelectedSprites) {
    SpriteRef hollow;
    for (const auto& outline : AllOutlinePatternImages)
      if (outline && filled && outline->name == filled->name) {
        hollow = outline;
        break;
      }
    // A null is stored when no outline matches, which keeps the indices in step with the slots and
    // lets SetSprites fall back to the filled sprite.
    SelectedHollowSprites.push_back(hollow);
  }
}

void BeadPattern::PlayInstruction() {
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(Instruction);
  if (ActivityCount_ == 0) checkAnsForTut();
}

void BeadPattern::CheckIfMatched(engine::Object& obj, engine::Vec3 pos) {
  positionStored = pos;
  SelectedObject = obj.handle();
  auto* bead = obj.GetComponent<engine::Collider2D>();
  auto* area = TargetTray ? TargetTray->GetComponent<engine::Collider2D>() : nullptr;
  // A full string takes nothing more until the next level: a spare bead goes home.
  const bool full = beadCount_ >= static_cast<int>(targetTrayArray_.size());
  // Checking full first keeps beadCount_ a valid index below. The touch is read before
  // ToggleCollider(false).
  const bool onString = !full && bead && area && bead->IsTouching(*area);
  ToggleCollider(false);
  if (onString) {
    const std::string name = SpriteName(SelectedObject);
    // The model's outlines carry the names of the filled beads.
    isPatternMatched = !name.empty() && name == SpriteName(displayTrayArray_[beadCount_]);
    if (isPatternMatched)
      if (auto* audio = AudioHandler::Instance()) audio->PlayObjSound(ColourWord(name));
    // Right or wrong, the bead jumps to the reference point and travels down to the slot;
    // ObjectPlaced then acts on isPatternMatched.
    obj.transform().SetPosition(ReferenceObject->transform().position());
    tween::Move(*this, SelectedObject, targetTrayArray_[beadCount_]->transform().position(), ThreadTime)
        .OnComplete(&BeadPattern::ObjectPlaced);
    return;
  }
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound("MainApp/Buzzer");
  BackToPosition();
}

void BeadPattern::ObjectPlaced() {
  if (!SelectedObject) return;
  if (!isPatternMatched) {
    if (auto* audio = AudioHandler::Instance()) audio->PlaySound("MainApp/Buzzer");
    tween::Move(*this, SelectedObject, ReferenceObject->transform().position(), ReturnTime)
        .OnComplete(&BeadPattern::BackToPosition);
    return;
  }
  killTweens();
  StowPlacedBead();
  if (beadCount_ >= static_cast<int>(targetTrayArray_.size())) {
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCorrectSound();
    SwitchActivity();
    return;
  }
  ToggleCollider(true);
}

void BeadPattern::SwitchActivity() {
  engine::log::Info("SwitchActivity ");
  Invoke("TweenAllOut", OutDelay, &BeadPattern::TweenAllOut);
}

void BeadPattern::TweenAllOut() {
  auto model = tween::Sequence(*this);
  auto copy = tween::Sequence(*this);
  // The last bead leaves first, and the two strings move at the same time. Five beads take 5 *
  // 0.25 = 1.25 seconds, which ends before initializeGame repositions them at 2.
  for (size_t k = displayTrayArray_.size(); k-- > 0;) {
    engine::Vec3 p = displayTrayArray_[k]->transform().position();
    model.Append(tween::Move(*this, displayTrayArray_[k], {p.x, DisplayOutPosition[k], p.z}, SlideOutTime));
  }
  for (size_t k = targetTrayArray_.size(); k-- > 0;) {
    engine::Vec3 p = targetTrayArray_[k]->transform().position();
    // The copy borrows the model's out heights, so both trays need the same number of beads.
    copy.Append(tween::Move(*this, targetTrayArray_[k], {p.x, DisplayOutPosition[k], p.z}, SlideOutTime));
  }
  animateTargetSequence = model;
  animateTargetSequence2 = copy;
  ++ActivityCount_;
  if (ActivityCount_ < Levels) {
    Invoke("initializeGame", NextLevelDelay, &BeadPattern::initializeGame);
    return;
  }
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  Invoke("endGame", EndGameDelay, &BeadPattern::endGame);
}

}  // namespace Zentaly::Games::Patterns
