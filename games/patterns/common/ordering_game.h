#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/touch/drag_drop_handler.h"
#include "engine/core/engine.h"

namespace Zentaly::Games::Patterns {

// The skeleton of the ordering games (letters on trees, letters on bulbs, sizes): levels
// counted by the shared level counter, options that report their drops, collider gating of
// the options, drops tried on targets in a fixed order, the end of a level and the clean-up
// when the child leaves by the back button.
class OrderingGame : public engine::Component {
 public:
  static constexpr int Levels = 3;
  static constexpr float EndGameDelay = 5.0f;

  const std::vector<engine::Handle<engine::Object>>& Options() const { return options_; }

 protected:
  // Counts `levels` levels; with `cleanUp` the back button stops the game's calls and tweens.
  void InitOrdering(int levels, bool cleanUp);
  // Each option gets a drag handler whose drop goes to `onDrop` (and drag start to `onBegin`
  // when given).
  template <class C>
  void HookOptions(std::vector<engine::Handle<engine::Object>> options, void (C::*onDrop)(engine::Object&, engine::Vec3),
                   void (C::*onBegin)(engine::Object&, engine::Vec3) = nullptr) {
    options_ = std::move(options);
    for (auto& option : options_) {
      DragDropHandler& drag = DragHandler(*option);
      if (onBegin) drag.OnBeginDrag.Add(static_cast<C&>(*this), onBegin);
      drag.OnCompleteDrag.Add(static_cast<C&>(*this), onDrop);
    }
  }
  // Options whose collider is off cannot be picked up.
  void SetListeners(bool status);

  struct Drop {
    int taken = -1;        // the index of the target that took the option, or -1
    bool touched = false;  // whether the option touched any target
  };
  // Tries `targets` in order: a target counts only while its collider touches the option's,
  // and takes the option when `takes(index)` says so; the first that takes it wins.
  Drop TryTargets(engine::Object& option, const std::vector<engine::Handle<engine::Object>>& targets,
                  const std::function<bool(int)>& takes) const;
  // A drop no target took: the wrong sound only when a target was touched; a drop on the
  // open sky is silent.
  static void Missed(const Drop& drop);
  // After a level's closing animation: the next level through the named call `next`, or the
  // victory and leaving 5 s later.
  void LevelClosed(const std::string& next, float delay, std::function<void()> nextLevel);
  void EndGame();
  void OnBackButtonClicked();

  std::vector<engine::Handle<engine::Object>> options_;

 private:
  static DragDropHandler& DragHandler(engine::Object& option);
};

}  // namespace Zentaly::Games::Patterns
