#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animator/animator_controller.h"
#include "engine/core/object.h"

namespace engine {

// Plays the states of a controller on its object, advanced in Phase::Animators with the
// game delta time. Tracks write the local transform, the colour of a Tintable and the
// picture of a SpriteSwappable on the object or the child their path names; a missing child
// or interface skips the track with one warning. Events call OnAnimationEvent(name) on
// every component of this object that is an AnimationEventHandler, once per pass of the
// clip when its time is reached. Transitions switch at once (no blending); an exit-time
// transition hands the time beyond its exit point to the next state. Deactivating the object
// (or disabling the animator) forgets the state: it starts again from the default state,
// unless a state is played before it runs again.
class Animator : public Clonable<Animator> {
 public:
  // Template field: shared and never changed by the animator.
  std::shared_ptr<const AnimatorController> controller;
  float speed = 1;

  // Enters `state` at once at normalizedTime x its length; an unknown name logs a warning.
  void Play(std::string_view state, float normalizedTime = 0);
  bool HasState(std::string_view state) const;
  // A trigger stays set until a transition takes it or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  // Empty before the first frame when nothing was played.
  const std::string& currentStateName() const;
  bool IsInState(std::string_view state) const { return currentStateName() == state; }
  // Time in the state over its length: 1 at the end of the first pass, 2.5 halfway through
  // the third pass of a looping clip; a finished clip that does not loop keeps counting.
  float normalizedTime() const;
  float currentStateLength() const { return state_ ? state_->length : 0; }

  // Advances by `dt` (the animator service calls it every frame).
  void Tick(float dt);
  // Whether playing on would change nothing: a clip that does not loop has ended, and no
  // transition waits for an exit time or can be taken now. A settled animator lets the app
  // sleep; playing a state or setting a parameter wakes it.
  bool settled() const;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Enter(const AnimationState& s, double time, bool fireAtStart);
  const AnimatorTransition* PickTransition() const;
  bool ConditionsHold(const AnimatorTransition& t) const;
  // Fires the events between two times in the current state; false when an event changed
  // the state or destroyed the animator.
  bool FireEvents(double from, double to, bool includeFrom);
  void Apply();
  void Wake();  // asks the engine for the next frame
  void Warn(size_t track, const std::string& why);

  const AnimationState* state_ = nullptr;
  std::shared_ptr<const AnimatorController> playing_;  // keeps state_ alive if the field changes
  double time_ = 0;                                    // seconds in the state, unbounded
  uint64_t serial_ = 0;                                // counts state entries
  uint64_t enteredFrame_ = ~0ull;  // the frame of the last Play or wake: no time passes in it
  bool pendingStart_ = false;      // events at the entry time still to fire
  std::vector<std::string> triggers_;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, int, std::less<>> ints_;
  std::vector<int> lastSprite_;  // per track of the state: the key shown, so pictures swap only on change
  std::vector<bool> warned_;
  std::vector<Handle<Object>> bound_;  // per track: the object it writes
};

}  // namespace engine
