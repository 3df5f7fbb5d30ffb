#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"

namespace Zentaly::Games::Patterns {

// What the number and shade ordering games share: a row of slots that drops in from above
// the view, a panel of options that rises from below, the hint hand from an option to its
// gap on the first level, the way a wrong or missed option goes home, the row's exit and
// the clean-up when the child leaves by the back button.
class SeriationRow : public engine::Component {
 public:
  static constexpr int GAME_REPETITION = 4;
  static constexpr float EndGameDelay = 5.0f;

  // Template fields.
  engine::Handle<engine::Object> objects;
  engine::Handle<engine::Object> optionPanel;
  engine::Handle<engine::Object> tutorialHand;

  int Slots() const { return static_cast<int>(slots_.size()); }
  const std::vector<engine::Handle<engine::Object>>& SlotObjects() const { return slots_; }
  const std::vector<engine::Handle<engine::Object>>& Options() const { return options_; }
  bool HandShown() const { return tutorialHand && tutorialHand->activeSelf(); }

 protected:
  // The slots in child order and the first `optionCount` options; false (and the game
  // leaves) when the template holds fewer than `minSlots`..`maxSlots` slots or options.
  bool CollectRow(int minSlots, int maxSlots, int optionCount);
  // The panel goes below the view and the slots to local height `liftY`; the options report
  // their drags to the game, every frame or only at the start; the back button cleans up.
  void PrepareRow(float liftY, bool everyDragFrame);
  void DropSlotsIn(bool lastFirst);
  // The panel rises; on arrival the instruction, the hint on the first level, and touch.
  void AnimPanel(const char* instruction);
  engine::Routine Showtaphand(float waitTime);
  virtual void CheckAnsForTut() = 0;
  virtual void AnimObjectsDone() { AnimPanel(Instruction()); }
  virtual const char* Instruction() const = 0;
  virtual void OnDragStart(engine::Object& option, engine::Vec3 pos) = 0;
  virtual void OnDragComplete(engine::Object& option, engine::Vec3 pos) = 0;
  void Tutorial(engine::Vec3 from, engine::Vec3 to);
  void KillTweens();
  // The slot whose collider touches the option, the first in row order.
  engine::Object* TouchedSlot(engine::Object& option, const std::function<bool(engine::Object&)>& takes = {}) const;
  void DoWrongAnimation(engine::Object& option, bool moveBack);
  void MoveToPosition(engine::Object& option);
  // The option taken out of play after a right drop: hidden, home and at rest size.
  void StowOption(engine::Object& option);
  // Sorting order of what the option draws, raised while it is dragged.
  virtual void Raise(engine::Object& option, int by) = 0;
  virtual float RestScale() const = 0;
  void ToggleCollider(bool status);
  void ExitObjects();
  virtual void OnExited() {}
  void EndGame();
  void OnBackButtonClicked();

  static constexpr int DragRaise = 10;
  float screenHeight_ = 10;
  float liftY_ = 10;
  engine::Vec3 PANEL_ORIGINAL_POS{}, PANEL_EXIT_POS{};
  std::vector<engine::Handle<engine::Object>> slots_, options_;
  std::vector<engine::Vec3> restPositions_;
  std::vector<int> slotIndices_;
  int rightCount = 0;
  engine::Vec3 startpos{};
  bool dragstate = false;
  engine::tween::Tween handTween;
};

}  // namespace Zentaly::Games::Patterns
