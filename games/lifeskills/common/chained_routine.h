#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"

namespace engine {
class SpriteRenderer;
}

namespace Zentaly::Games::LifeSkills {

// What every narrated routine of fixed steps shares. A step is a method; it ends by
// scheduling the next ones as named delayed calls (the call's name is the method's) or
// from a tween completion. Only the armed target reacts: every other interactive object
// has its collider off, so there is no wrong answer and nothing to say about one.
//
// Leaving by the back button stops the story where it is: the pending calls, the routines
// and the tweens go, the colliders close and any touch still under way reaches nothing,
// so nothing more is narrated or armed and the victory (which records a daily-path game as
// done) can no longer be reached while the host leaves.
class ChainedRoutine : public engine::Component {
 public:
  // Template field: the hint hand; its tinted sprite is the first child of its first child.
  engine::Handle<engine::Object> TutorialHand;

  // The hint shows: the hand active and not faded out (what the child sees).
  bool HandShown() const;
  // The blink step's phase; never reset, so a hint that starts with it set first fades to 1.
  bool IsAlpha = false;
  engine::Vec3 Tutorial_startPoint;
  engine::Vec3 Tutorial_endPoint;
  // The back button was pressed: the story is over.
  bool left() const { return left_; }

  static constexpr float BlinkFade = 0.25f;
  static constexpr float DragHintSeconds = 1.0f;
  static constexpr float MissedDropReturn = 0.5f;
  static constexpr float EndDelay = 2.0f;

 protected:
  // The routine's clip keys by index; PlaySounds plays nothing for an index not in it.
  virtual const std::map<int, std::string>& Clips() const = 0;
  // Switches off the colliders of every interactive object of the routine.
  virtual void SetAllColliderFalse() = 0;

  // Adds the back handler and hides the hand; a routine's Start begins with it.
  void StartChain();
  // A named delayed call of the chain; none once the child has left.
  template <class C>
  void Next(const std::string& name, float delay, void (C::*method)()) {
    if (!left_) Invoke(name, delay, method);
  }

  void ToggleCollider(const engine::Handle<engine::Object>& obj, bool status) const;
  void PlaySounds(int index) const;

  // The blinking tap hint at `p`.
  void setTapHandPosition(engine::Vec3 p);
  void TappableHandTut();
  // The looping drag hint: start to end in 1 s, again from the start on arrival.
  void Tutorial(engine::Vec3 start, engine::Vec3 end);
  void StartDragTutorial();
  // Stops the hint and hides the hand; nothing before the first hint.
  void killTweens();

  // A tap step: the blinking hint on the target, its collider on, and `check` as its only
  // tap callback (replacing any earlier one).
  template <class C>
  void ArmTap(const engine::Handle<engine::Object>& target, void (C::*check)(engine::Object&)) {
    ArmTapWith(target, Guarded(check));
  }
  // The start of a tap step's check: clears the target's callback, then compares the tapped
  // object's name with the expected one (exactly). On a match the target's collider goes off
  // and the hint stops, and the step's effect follows.
  bool TapMatches(engine::Object& tapped, const std::string& expected);

  // A callback of a touch component that does nothing once the child has left.
  template <class C, class... A>
  std::function<void(A...)> Guarded(void (C::*method)(A...)) {
    engine::Handle<C> self(static_cast<C*>(this));
    return [self, method](A... args) {
      C* p = self.Get();
      if (p && !p->left()) (p->*method)(args...);
    };
  }

  // Whether the two objects' colliders touch, as of the last physics step.
  static bool Touching(const engine::Handle<engine::Object>& a, const engine::Handle<engine::Object>& b);
  // A missed drop: the object glides in 0.5 s to where its drag began (the local position
  // the touch component reports, used as a world target: draggables sit directly under the
  // template root at the origin). With `closeWhileReturning` its collider is off on the way
  // and on again on arrival.
  void ReturnMissedDrop(engine::Object& obj, engine::Vec3 start, bool closeWhileReturning);

  // The ending: completion praise, confetti, and "endGame" 2 s later.
  void InvokeEndGame();
  void endGame();

  engine::tween::Tween handTween;
  bool handTweenSet = false;

 private:
  void ArmTapWith(const engine::Handle<engine::Object>& target, std::function<void(engine::Object&)> check);
  engine::SpriteRenderer* HandSprite() const;
  void OnBackButtonClicked();
  bool left_ = false;
};

}  // namespace Zentaly::Games::LifeSkills
