/*
 * Runs the shared stages of an ordering game, while the derived game judges the drops. CollectRow
 * must succeed first, then PrepareRow records the rest positions and hides everything, and
 * DropSlotsIn brings the slots down; its completion leads by default through AnimObjectsDone to
 * AnimPanel, which finally lets the child touch the options. Wrong or missed options go home to
 * startpos, which this code reads but does not set, so the derived game has to keep it current.
 */
#include "games/patterns/common/seriation_row.h"

#include "core/audio/audio_handler.h"
#include "core/game_host/game_counter.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "games/patterns/common/pattern_hand.h"

namespace Zentaly::Games::Patterns {

namespace tween = engine::tween;
using MainApp::GamePlay::GameLoader;

namespace {
constexpr float SlotDropTime = 0.3f;
constexpr float PanelTime = 0.5f;
constexpr float HandMoveTime = 1.5f;
constexpr float ReturnTime = 0.5f;
constexpr float ExitTime = 1.0f;
}  // namespace

bool SeriationRow::CollectRow(int minSlots, int maxSlots, int optionCount) {
  // Without a main camera screenHeight_ keeps its default of 10.
  if (engine::Camera* camera = engine::Camera::main()) screenHeight_ = camera->viewHeight();
  for (int i = 0; objects && i < objects->childCount(); ++i) slots_.emplace_back(objects->GetChild(i));
  for (int i = 0; optionPanel && i < optionPanel->childCount() && i < optionCount; ++i)
    options_.emplace_back(optionPanel->GetChild(i));
  const int n = Slots();
  if (n >= minSlots && n <= maxSlots && static_cast<int>(options_.size()) >= optionCount) return true;
  engine::log::Error("Ordering game: template without its row or options");
  EndGame();
  return false;
}

// Needs a successful CollectRow with at least one option, because optionPanel is used here without
// a null check.
void SeriationRow::PrepareRow(float liftY, bool everyDragFrame) {
  liftY_ = liftY;
  PANEL_ORIGINAL_POS = optionPanel->transform().position();
  PANEL_EXIT_POS = {0, -screenHeight_, 0};
  optionPanel->transform().SetPosition(PANEL_EXIT_POS);
  for (int i = 0; i < Slots(); ++i) {
    // The rest position is read before the slot is lifted; restPositions_[i] belongs to slots_[i],
    // and both DropSlotsIn and ExitObjects rely on that pairing.
    engine::Vec3 rest = slots_[i]->transform().localPosition();
    restPositions_.push_back(rest);
    slots_[i]->transform().SetLocalPosition({rest.x, liftY_, rest.z});
    slotIndices_.push_back(i);
  }
  for (auto& option : options_) {
    auto* drag = option->GetComponent<DragDropHandler>();
    if (!drag) drag = &option->AddComponent<DragDropHandler>();
    if (everyDragFrame)
      drag->OnDrag.Add(*this, &SeriationRow::OnDragStart);
    else
      drag->OnBeginDrag.Add(*this, &SeriationRow::OnDragStart);
    drag->OnCompleteDrag.Add(*this, &SeriationRow::OnDragComplete);
  }
  // Touch stays off until AnimPanel has brought the panel up.
  ToggleCollider(false);
  if (GameLoader* host = GameLoader::Instance())
    host->OnBackButtonClickHandler.Add(*this, &SeriationRow::OnBackButtonClicked);
}

void SeriationRow::DropSlotsIn(bool lastFirst) {
  auto in = tween::Sequence(*this);
  const size_t n = slots_.size();
  for (size_t k = 0; k < n; ++k) {
    // With four slots and lastFirst, k = 0, 1, 2, 3 gives i = 3, 2, 1, 0; the moves follow one
    // another, so the row takes 4 x 0.3 = 1.2 seconds.
    const size_t i = lastFirst ? n - 1 - k : k;
    in.Append(tween::LocalMove(*this, slots_[i], restPositions_[i], SlotDropTime));
  }
  in.OnComplete(&SeriationRow::AnimObjectsDone);
}

void SeriationRow::AnimPanel(const char* instruction) {
  // Copied because the callback runs half a second later, when the caller's pointer need not be
  // valid.
  const std::string clip = instruction;
  tween::Move(*this, optionPanel, PANEL_ORIGINAL_POS, PanelTime).OnComplete([this, clip] {
    if (auto* audio = AudioHandler::Instance()) audio->PlaySound(clip);
    if (GameCounter::counter == 0) StartRoutine(Showtaphand(0));
    ToggleCollider(true);
  });
}

engine::Routine SeriationRow::Showtaphand(float waitTime) {
  co_await engine::Wait(waitTime);
  if (tutorialHand) tutorialHand->SetActive(true);
  CheckAnsForTut();
}

// On arrival CheckAnsForTut is asked again, so the hint repeats for as long as the override calls
// back here and KillTweens has not stopped the move.
void SeriationRow::Tutorial(engine::Vec3 from, engine::Vec3 to) {
  ShowHandAt(tutorialHand, from);
  handTween = tween::Move(*this, tutorialHand, to, HandMoveTime).OnComplete(&SeriationRow::CheckAnsForTut);
}

void SeriationRow::KillTweens() {
  StopHand(handTween, tutorialHand);
}

engine::Object* SeriationRow::TouchedSlot(engine::Object& option,
                                          const std::function<bool(engine::Object&)>& takes) const {
  auto* dropped = option.GetComponent<engine::Collider2D>();
  for (auto& slot : slots_) {
    auto* col = slot->GetComponent<engine::Collider2D>();
    // An empty `takes` accepts any touching slot; otherwise a refused slot is passed over and the
    // search goes on.
    if (dropped && col && col->IsTouching(*dropped) && (!takes || takes(*slot))) return slot.Get();
  }
  return nullptr;
}

void SeriationRow::DoWrongAnimation(engine::Object& option, bool moveBack) {
  // A handle is captured rather than the reference, since the option may be gone when the shake
  // ends.
  engine::Handle<engine::Object> handle = option.handle();
  tween::PunchPosition(*this, handle, {0.2f, 0, 0}, 0.75f, 10, 1)
      .OnStart([] {
        if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
      })
      .OnComplete([this, handle, moveBack] {
        ToggleCollider(true);
        if (moveBack && handle) MoveToPosition(*handle);
      });
}

void SeriationRow::MoveToPosition(engine::Object& option) {
  // Undoes the raise made for the drag, so the option must have been raised by DragRaise before:
  // an order of 5 raised to 15 returns to 5, but one never raised would sink to -5.
  Raise(option, -DragRaise);
  engine::Handle<engine::Object> handle = option.handle();
  tween::Sequence(*this)
      .Append(tween::Scale(*this, handle, RestScale(), ReturnTime))
      .Join(tween::LocalMove(*this, handle, startpos, ReturnTime))
      .OnComplete([this] { ToggleCollider(true); });
}

void SeriationRow::StowOption(engine::Object& option) {
  option.SetActive(false);
  option.transform().SetLocalPosition(startpos);
  const float s = RestScale();
  option.transform().SetLocalScale({s, s, s});
  Raise(option, -DragRaise);
}

void SeriationRow::ToggleCollider(bool status) {
  for (auto& option : options_)
    if (auto* col = option->GetComponent<engine::Collider2D>()) col->SetEnabled(status);
}

// The slots' moves are joined to the panel's, so all leave together in one second and OnExited
// follows once.
void SeriationRow::ExitObjects() {
  auto out = tween::Sequence(*this).Append(tween::Move(*this, optionPanel, PANEL_EXIT_POS, ExitTime));
  for (size_t i = 0; i < slots_.size(); ++i) {
    const engine::Vec3 rest = restPositions_[i];
    out.Join(tween::LocalMove(*this, slots_[i], {rest.x, liftY_, rest.z}, ExitTime));
  }
  out.OnComplete(&SeriationRow::OnExited);
}

void SeriationRow::EndGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

void SeriationRow::OnBackButtonClicked() {
  CancelInvoke();
  tween::KillAll();
}

}  // namespace Zentaly::Games::Patterns
