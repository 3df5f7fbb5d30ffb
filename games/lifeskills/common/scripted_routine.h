#pragma once

#include <memory>

#include "core/catalogue/prefab.h"
#include "engine/core/engine.h"
#include "engine/core/routine.h"

namespace engine {
class AudioClip;
}

namespace Zentaly::Games::LifeSkills {

// A narrated routine run by one timed routine, `StartGame`: a list of states that each do
// one thing and then wait a number of seconds or until the child has acted
// (`_isActionDone`, cleared when a step is armed and set by its callback). The hint is the
// host's shared hand. Back stops the routine, the calls and the tweens and closes input, so
// nothing more is narrated, armed or celebrated while the host leaves.
class ScriptedRoutine : public engine::Component {
 public:
  // Template field: the star shown where a used-up object was (routines that show one).
  Prefab starPrefab;

  bool _isActionDone = false;
  bool left() const { return left_; }
  // The index of the state the timed routine is in (for tests and logs).
  int state() const { return state_; }

  static constexpr float MissedDropReturn = 0.5f;

  // How a dragged object follows the finger: by itself (the touch component moves it,
  // keeping its z), 3.75 below it, or exactly at it (both with z 0).
  enum class Follow { Itself, Below, AtFinger };
  static constexpr float BelowFinger = 3.75f;

 protected:
  void Start() override;
  // The states, in order; Start runs it once.
  virtual engine::Routine StartGame() = 0;
  // Switches off the colliders of every interactive object of the routine.
  virtual void SetAllColliderFalse() {}

  // Marks the state the routine has reached.
  void Enter(int state) { state_ = state; }
  // Waits until the armed step's callback has run (tested once per frame).
  engine::detail::WaitAwaiter UntilActionDone();

  void ToggleCollider(const engine::Handle<engine::Object>& obj, bool status) const;
  // An armed tap: the tap hint at `p`, the target's collider on (unless the routine leaves
  // its targets' colliders alone), the flag cleared, and a tap callback that sets it.
  void ArmTap(const engine::Handle<engine::Object>& target, engine::Vec3 p, bool switchCollider = true);
  // An armed drop: the drag hint from `from` to `to`, both colliders on, the flag cleared,
  // and release and follow callbacks on the object's touch component (a fresh one first
  // with `freshHandler`). The drop counts when the two colliders touch at release: both go
  // off, the hint stops and the flag is set. A miss glides back in 0.5 s with its collider
  // off on the way.
  void ArmDrag(const engine::Handle<engine::Object>& obj, const engine::Handle<engine::Object>& target,
               engine::Vec3 from, engine::Vec3 to, Follow follow, bool freshHandler);
  // The done state of a tap step: the hint hidden, the tap callback cleared, the collider off.
  void Done(const engine::Handle<engine::Object>& target, bool switchCollider = true);

  void SpawnStar(engine::Vec3 p) const;
  // Plays the clip on the sound channel and returns its length plus 1 s; a missing clip logs
  // an error and counts as 0 s, so the story neither stalls nor breaks.
  float PlayAudio(const std::shared_ptr<engine::AudioClip>& clip) const;
  // Completion praise and confetti, then leaves `delay` seconds later.
  void Victory(float delay);

 private:
  void OnDropped(engine::Object& obj, engine::Vec3 start);
  void OnFollow(engine::Object& obj, engine::Vec3 point);
  void Leave();
  void OnBackButtonClicked();

  engine::Handle<engine::Object> dragged_;
  engine::Handle<engine::Object> dropTarget_;
  Follow follow_ = Follow::Itself;
  int state_ = -1;
  bool left_ = false;
};

}  // namespace Zentaly::Games::LifeSkills
