/*
 * Carries out the shared steps of a copy game, from collecting the trays to ending through the
 * host. The drag callbacks record the picked option in SelectedObject and its home fields; a
 * derived game's CheckIfMatched then judges the drop, and the helpers here send a piece back, stow
 * it or fly it to its place. The tutorial hand repeats its run by way of its own tween's
 * completion. Collecting has to come first, since dealing, matching and the hand all work on the
 * three lists.
 */
#include "games/patterns/common/bead_game.h"

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"
#include "games/patterns/common/pattern_hand.h"

namespace Zentaly::Games::Patterns {

namespace tween = engine::tween;
using MainApp::GamePlay::GameLoader;

namespace {
constexpr float HandMoveTime = 1.5f;
constexpr int OptionOrder = 25;
// Above OptionOrder, so that a dragged piece passes in front of the options still in the tray.
constexpr int DragOrder = 30;
constexpr float ReturnTime = 0.25f;
constexpr float OtherSideX = 3.45f;
}  // namespace

void BeadGame::ReadGameType() {
  if (GameLoader* host = GameLoader::Instance()) GAME_TYPE = host->GameName() == "BeadsPattern2" ? 1 : 0;
  if (GAME_TYPE == 1 && TargetTray) {
    engine::Vec3 p = TargetTray->transform().position();
    TargetTray->transform().SetPosition({OtherSideX, p.y, 0});
  }
}

void BeadGame::CollectTrays(const engine::Object* skip) {
  CollectOptions();
  for (int i = 0; TargetTray && i < TargetTray->childCount(); ++i)
    if (TargetTray->GetChild(i) != skip) targetTrayArray_.emplace_back(TargetTray->GetChild(i));
  for (int i = 0; DisplayTray && i < DisplayTray->childCount(); ++i)
    displayTrayArray_.emplace_back(DisplayTray->GetChild(i));
}

// Appends to the list without clearing it and adds listeners without removing old ones, so it is
// meant to run once per game. CollectTrays already calls it; calling both would list the options
// twice and double their callbacks.
void BeadGame::CollectOptions() {
  for (int i = 0; OptionTray && i < OptionTray->childCount(); ++i) {
    engine::Object* option = OptionTray->GetChild(i);
    optionTrayArray_.emplace_back(option);
    if (auto* r = option->GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(OptionOrder);
    auto* drag = option->GetComponent<DragDropHandler>();
    if (!drag) drag = &option->AddComponent<DragDropHandler>();
    drag->OnBeginDrag.Add(*this, &BeadGame::ObjectClicked);
    drag->OnCompleteDrag.Add(*this, &BeadGame::CheckIfMatched);
  }
}

// Demands options >= model items >= copy places >= 1, which lets later code index the longer lists
// with a place's number. Six options, five model beads and five places pass; five options for six
// model beads do not. On false the exit has already been requested, so the caller should just stop
// its setup.
bool BeadGame::TraysUsable(size_t tableSize) {
  if (AllPatternImages.size() >= tableSize && optionTrayArray_.size() >= displayTrayArray_.size() &&
      displayTrayArray_.size() >= targetTrayArray_.size() && !targetTrayArray_.empty())
    return true;
  engine::log::Error("Bead game: template without its beads");
  endGame();
  return false;
}

void BeadGame::ObjectClicked(engine::Object& obj, engine::Vec3) {
  if (auto* r = obj.GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(DragOrder);
  // Position and scale are read before the piece is resized, because BackToPosition and
  // StowPlacedBead restore from these fields. There is one set of them: the next drag overwrites
  // it.
  SelectedObject = obj.handle();
  SelectedObjectPosition = obj.transform().position();
  SelectedObjectScale = obj.transform().localScale();
  obj.transform().SetLocalScale(DragScale(obj));
}

engine::Vec3 BeadGame::DragScale(const engine::Object& dragged) const {
  return targetTrayArray_.empty() ? dragged.transform().localScale()
                                  : targetTrayArray_.front()->transform().localScale();
}

// Needs at least as many sprites as there are options, as sprites[i] is not checked. The list is
// changed in place: the second shuffle leaves the caller an order independent of the one on the
// options.
void BeadGame::DealSprites(std::vector<SpriteRef>& sprites) {
  ShuffleHandler::Shuffle(sprites);
  for (size_t i = 0; i < optionTrayArray_.size(); ++i) {
    optionTrayArray_[i]->SetActive(true);
    if (auto* r = Renderer(optionTrayArray_[i])) r->sprite = sprites[i];
  }
  ShuffleHandler::Shuffle(sprites);
}

// Fills the place numbered beadCount_, then advances the count, so beadCount_ must still be below
// the number of places and SelectedObject must be set. The sprite is copied before the option is
// hidden. The way home uses positionStored, a local position, whereas SelectedObjectPosition is a
// world one.
void BeadGame::StowPlacedBead() {
  if (auto* r = Renderer(targetTrayArray_[beadCount_])) {
    r->sprite = Renderer(SelectedObject) ? Renderer(SelectedObject)->sprite : nullptr;
    r->color = {1, 1, 1, 1};
  }
  SelectedObject->SetActive(false);
  SelectedObject->transform().SetLocalScale(SelectedObjectScale);
  SelectedObject->transform().SetLocalPosition(positionStored);
  isPatternMatched = false;
  ++beadCount_;
}

void BeadGame::BackToPosition() {
  if (!SelectedObject) return;
  tween::Move(*this, SelectedObject, SelectedObjectPosition, ReturnTime)
      .OnComplete(&BeadGame::ActivateCollider);
  tween::Scale(*this, SelectedObject, SelectedObjectScale, ReturnTime);
}

void BeadGame::Fly(engine::Object& piece, const engine::Handle<engine::Object>& target, float time,
                   std::function<void(const Flight&)> landed) {
  // The home position is copied now, while SelectedObjectPosition still belongs to this piece; a
  // drag begun during the flight replaces that field.
  Flight flight{piece.handle(), target, SelectedObjectPosition};
  // The tween is bound to this game: `landed` never outlives it.
  tween::Move(*this, flight.piece, target->transform().position(), time)
      .OnComplete([flight, landed = std::move(landed)] { landed(flight); });
}

void BeadGame::Land(const Flight& flight) {
  killTweens();
  if (auto* r = Renderer(flight.target)) {
    r->sprite = Renderer(flight.piece) ? Renderer(flight.piece)->sprite : nullptr;
    r->color = {1, 1, 1, 1};
  }
  flight.piece->SetActive(false);
  flight.piece->transform().SetPosition(flight.home);
}

// The counter belongs to the caller and counts finished levels. With Levels at 3, calls that raise
// it to 1 and 2 return true, and the one that raises it to 3 starts the ending and returns false,
// after which no new level should be dealt.
bool BeadGame::LevelDone(int& counter, float endDelay) {
  engine::log::Info("SwitchActivity ");
  ++counter;
  if (counter < Levels) return true;
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  Invoke("endGame", endDelay, &BeadGame::endGame);
  return false;
}

void BeadGame::Show(const engine::Handle<engine::Object>& obj, bool on) {
  if (obj) obj->SetActive(on);
}

void BeadGame::FadeTo(const engine::Handle<engine::Object>& obj, float alpha, float time) {
  if (auto* r = Renderer(obj)) tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(r), alpha, time);
}

engine::SpriteRenderer* BeadGame::Renderer(const engine::Handle<engine::Object>& obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// Gives an empty name when the object, its renderer or its picture is missing. Code that compares
// names has to rule out the empty one, or two missing pictures would count as a match.
std::string BeadGame::SpriteName(const engine::Handle<engine::Object>& obj) {
  auto* r = Renderer(obj);
  return r && r->sprite ? r->sprite->name : std::string();
}

bool BeadGame::HandShown() const { return TutorialHand && TutorialHand->activeSelf(); }

void BeadGame::PrepareHand(float scale) { Patterns::PrepareHand(TutorialHand, scale); }

void BeadGame::ToggleCollider(bool status) {
  for (auto& option : optionTrayArray_)
    if (auto* col = option ? option->GetComponent<engine::Collider2D>() : nullptr) col->SetEnabled(status);
}

void BeadGame::ActivateCollider() { ToggleCollider(true); }

// Searches for the pair once and keeps it in tweenOptionObj and rightOption; later calls skip the
// search but read both positions afresh. The pair holds until tweenOptionObj is cleared, so a new
// deal needs it cleared to get a new match.
void BeadGame::checkAnsForTut() {
  if (!tweenOptionObj && !displayTrayArray_.empty() && !targetTrayArray_.empty()) {
    const std::string first = SpriteName(displayTrayArray_.front());
    for (auto& option : optionTrayArray_)
      if (!first.empty() && SpriteName(option) == first) {
        tweenOptionObj = option;
        rightOption = targetTrayArray_.front();
        break;
      }
  }
  if (tweenOptionObj && rightOption)
    Tutorial(tweenOptionObj->transform().position(), rightOption->transform().position());
}

void BeadGame::Tutorial(engine::Vec3 startPos, engine::Vec3 endPos) {
  if (!TutorialHand) return;
  ShowHandAt(TutorialHand, startPos);
  // Completion calls checkAnsForTut, which calls back here, so the hand repeats its run. The tween
  // is kept in handTween so that killTweens can hand it to StopHand and break the cycle.
  handTween = tween::Move(*this, TutorialHand, endPos, HandMoveTime).OnComplete(&BeadGame::checkAnsForTut);
}

void BeadGame::killTweens() { StopHand(handTween, TutorialHand); }

void BeadGame::endGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

}  // namespace Zentaly::Games::Patterns
