/*
 * Carries the parts of a sorting game that do not depend on its rules: requesting pictures, wiring
 * the options for dragging, finding the slot under a drop, the hint hand and the ending. A drag
 * raises the option in ObjectClicked and ends in CheckIfMatched; after that SendBack returns the
 * option or ObjectMoved puts its picture into the slot, and both make the options draggable again.
 * Slots are told apart by object name, which is also the value a picture is judged by. The hint
 * hand repeats its trip until killTweens stops it.
 */
#include "games/sorting/common/sorting_tray.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/sorting/common/tray_parts.h"

namespace Zentaly::Games::Sorting {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

// The slot name must equal one of the judged values in full; a fragment is not enough.
bool SortingTray::Belongs(const std::string& pictureName, const std::string& slotName) const {
  auto values = JudgedValues(pictureName);
  return std::find(values.begin(), values.end(), slotName) != values.end();
}

// Makes the hand transparent; showtaphand sets its alpha back to 1 when the hint is due.
void SortingTray::PrepareHand() {
  if (engine::Object* sprite = HandSprite(TutorialHand))
    if (auto* r = Renderer(*sprite)) {
      r->color = {1, 1, 1, 0};
      r->SetSortingOrder(100);
    }
}

void SortingTray::RequestPictures(std::vector<std::string>& names, int count, int setCount) {
  auto& provider = CommonData::DataProvider::GetInstance();
  // Set before the request, so that a failure during the call already ends the game through Leave.
  // The provider is shared, and this replaces the handler it had.
  provider.onLoadFailed = BindFn([this](const std::string& error) { Leave("no pictures: " + error); });
  // A count of 0 or less asks for as many pictures as there are names: four names and count 0
  // request four.
  provider.GetImagesByName(names, count > 0 ? count : static_cast<int>(names.size()), setCount,
                           Bind(&SortingTray::OnComplete), "");
}

// Starts from an empty list, so options of an earlier reading do not linger, and puts each picture
// back to the resting order that ObjectClicked raises.
void SortingTray::ReadOptions() {
  OptionTrayArray.clear();
  for (auto& option : Children(OptionTray)) {
    OptionTrayArray.push_back(option);
    if (auto* r = Renderer(option)) r->SetSortingOrder(OptionOrder);
    auto& drag = DragOf(*option);
    drag.OnCompleteDrag.Add(*this, &SortingTray::CheckIfMatched);
    drag.OnBeginDrag.Add(*this, &SortingTray::ObjectClicked);
  }
}

void SortingTray::ToggleCollider(bool status) {
  for (auto& option : OptionTrayArray)
    if (auto* c = option ? option->GetComponent<engine::Collider2D>() : nullptr) c->SetEnabled(status);
}

// Returns the first match in the order of TargetTrayArray, so where several slots touch the option
// the earlier one wins. With `byBox` the slot's parent is tested instead, and a drop anywhere on a
// box finds its first free slot.
engine::Object* SortingTray::FreeSlotHit(engine::Object& option, bool byBox) const {
  auto* dropped = option.GetComponent<engine::Collider2D>();
  if (!dropped) return nullptr;
  for (auto& slot : TargetTrayArray) {
    // A slot's name doubles as its state: one called SampleSlot or FilledSlot takes no drop.
    if (!slot || slot->name() == SampleSlot || slot->name() == FilledSlot) continue;
    engine::Object* target = byBox ? slot->parent() : slot.Get();
    auto* collider = target ? target->GetComponent<engine::BoxCollider2D>() : nullptr;
    if (collider && collider->IsTouching(*dropped)) return slot.Get();
  }
  return nullptr;
}

void SortingTray::ObjectClicked(engine::Object& option, engine::Vec3) {
  if (auto* r = Renderer(option)) r->SetSortingOrder(DraggedOrder);
}

void SortingTray::SendBack(engine::Object& option) {
  option.transform().SetLocalPosition(positionStored);
  ToggleCollider(true);
}

// Works from the stored slot and option handles, either of which may be empty; each half then runs
// on its own.
void SortingTray::ObjectMoved() {
  engine::Object* slot = _tempObject.Get();
  engine::Object* option = _tempOption.Get();
  if (slot) {
    if (auto* r = Renderer(*slot)) {
      // Copies the picture while the option still shows it; the full alpha below then makes the
      // slot visible.
      if (option && Renderer(*option)) r->sprite = Renderer(*option)->sprite;
      r->color = {1, 1, 1, 1};
    }
    spawnStar(slot->transform().position());
  }
  if (option) {
    // Hidden before it is moved home, so the jump back is not seen.
    option->SetActive(false);
    option->transform().SetLocalPosition(positionStored);
  }
  // Outside both checks, so dragging comes back even if the slot or option is gone.
  ToggleCollider(true);
}

void SortingTray::spawnStar(engine::Vec3 point) {
  // Halves the height and flattens z: a slot at (3, -2) gets its star at (3, -1, 0).
  starAnim.Instantiate(engine::Vec3{point.x, point.y / 2, 0});
}

engine::Routine SortingTray::showtaphand(float waitTime) {
  co_await engine::Wait(waitTime);
  // Checked after the wait, because killTweens may have run in the meantime.
  if (handStopped_ || !TutorialHand) co_return;
  if (engine::Object* sprite = HandSprite(TutorialHand))
    if (auto* r = Renderer(*sprite)) r->color.a = 1;
  TutorialHand->SetActive(true);
  checkAnsForTut();
}

// One round of the hint, called again at the end of each trip. It always shows the first option;
// without a matching box no new trip starts.
void SortingTray::checkAnsForTut() {
  if (handStopped_ || OptionTrayArray.empty()) return;
  tweenOption = OptionTrayArray[0];
  // The box is looked up only while none is known. The loop does not stop at a match, so the last
  // matching slot decides.
  if (!rightOption && tweenOption) {
    std::string name = SpriteName(*tweenOption);
    for (auto& slot : TargetTrayArray) {
      if (logTutorialSlots) engine::log::Info("TargetTrayArray " + slot->name());
      if (Belongs(name, slot->name())) rightOption = engine::Handle<engine::Object>(slot->parent());
    }
  }
  if (rightOption && tweenOption)
    Tutorial(tweenOption->transform().position(), rightOption->transform().position() + handTargetOffset);
}

void SortingTray::Tutorial(engine::Vec3 start, engine::Vec3 end) {
  if (!TutorialHand) return;
  TutorialHand->transform().SetPosition(start);
  // Completion calls checkAnsForTut, which is what makes the hand loop, 1.5 seconds a trip.
  handTween = tween::Move(*this, TutorialHand, end, 1.5f).OnComplete(&SortingTray::checkAnsForTut);
}

void SortingTray::killTweens() {
  // Set first, so a waiting showtaphand or a late call of checkAnsForTut returns without moving
  // the hand again.
  handStopped_ = true;
  if (handTween.IsActive()) handTween.Kill(false);
  if (TutorialHand) TutorialHand->SetActive(false);
}

bool SortingTray::FinishLevel() {
  // Holds the count before the increment: with Levels at 3 the calls see 0, 1 and 2, and only the
  // third ends the game and resets the counter.
  int finished = GameCounter++;
  if (finished != Levels - 1) return false;
  GameCounter = 0;
  Invoke("PrepareToEnd", 2.0f, &SortingTray::PrepareToEnd);
  // Five seconds after the confetti, which leaves time to see it before the game closes.
  Invoke("endGame", 7.0f, &SortingTray::endGame);
  return true;
}

void SortingTray::PrepareToEnd() {
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
}

void SortingTray::endGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

// Closes the game by the same host call as endGame, but at once and with the reason logged.
void SortingTray::Leave(const std::string& why) {
  engine::log::Error("Sorting: " + why);
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

}  // namespace Zentaly::Games::Sorting
