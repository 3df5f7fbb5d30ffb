#pragma once

// Tweens: values that change over time, written into objects and components.
//
// Every tween has a binder (the component that made it; when none is given, its first
// target is the binder) and targets (the entities it writes). A tween dies with its
// binder and its callbacks run only while the binder lives; a step whose target is gone
// ends quietly, without callbacks. Start values are read when a step starts running (after
// its delay), not when it is built; the end value is written exactly on completion; a
// finishing step hands its leftover time to what follows (the next step of a sequence, or
// a tween created in its OnComplete), so chains do not drift a frame per step.
//
// Tweens are advanced by a service of the current Engine in Phase::Tweens, with the game
// delta time. A tween made during a frame starts counting at the Tweens phase of that
// frame. `Tween` is a small value handle: calls on a tween that has died do nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine::tween {

enum class Ease {
  Unset,  // the engine's default ease (out-quad unless SetDefaultEase says otherwise)
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  InElastic,
  OutElastic,
  InOutElastic,
};

enum class LoopType {
  Restart,      // every loop replays from the values captured at the first start
  Yoyo,         // odd loops play backwards
  Incremental,  // every loop starts where the previous one ended
};

enum class RotateMode {
  Fast,           // the shortest way to the end orientation
  FastBeyond360,  // Euler angles interpolated as given: 0 -> 720 turns twice
};

constexpr float kDefaultOvershoot = 1.70158f;

// The eased value of `t` in [0, 1]. `overshoot` is the back overshoot, or the elastic
// amplitude (below 1 counts as 1); `period` is the elastic period (0: 0.3).
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);

// Names as written in data files: "Linear", "InQuad", "OutBack", ... (the enumerator's
// name; matching ignores case). Unknown names give nullopt.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

// The ease that tweens get when none is set; per engine.
void SetDefaultEase(Ease ease);
Ease DefaultEase();

class Tween;
class Sequence;

namespace detail {

// The routine awaiter behind `co_await tween`: resumes on the frame after the tween
// completed or died; does not suspend when it is already over.
struct TweenAwaiter {
  uint64_t id;
  engine::detail::WaitAwaiter wait;
  bool await_ready() const noexcept;
  void await_suspend(Routine::HandleType h) { wait.await_suspend(h); }
  void await_resume() noexcept {}
};

// The untyped operations behind the handles (implemented in tween.cpp).
Entity* BinderOf(uint64_t id);
void SetEase(uint64_t id, Ease ease, float overshoot, float period);
void SetCustomEase(uint64_t id, std::function<float(float)> curve);
void SetDelay(uint64_t id, float delay);
void SetLoops(uint64_t id, int loops, LoopType type);
void SetRelative(uint64_t id, bool relative);
void SetSpeedBased(uint64_t id, bool speedBased);
void SetAutoKill(uint64_t id, bool autoKill);
void SetAutoPlay(uint64_t id, bool autoPlay);
void SetKillAllImmune(uint64_t id, bool immune);
void AddTarget(uint64_t id, const Entity& target);
enum class Callback { Start, Update, StepComplete, Complete, Kill };
void SetCallback(uint64_t id, Callback which, std::function<void()> fn);
void Play(uint64_t id);
void Pause(uint64_t id);
void Restart(uint64_t id);
void Kill(uint64_t id, bool complete);
bool IsActive(uint64_t id);
bool IsPlaying(uint64_t id);
bool IsComplete(uint64_t id);
float Duration(uint64_t id, bool includeLoops);
float Elapsed(uint64_t id, bool includeLoops);
int CompletedLoops(uint64_t id);

void ReportBadBinder();

// A callable that calls `method` on the tween's binder while it lives. Logs an error and
// returns an empty function when the binder is not a C.
template <class C>
std::function<void()> BindToBinder(uint64_t id, void (C::*method)()) {
  Handle<C> self(dynamic_cast<C*>(BinderOf(id)));
  if (!self) {
    ReportBadBinder();
    return {};
  }
  return [self, method]() {
    if (C* p = self.Get()) (p->*method)();
  };
}

// The chainable setters and queries shared by Tween and Sequence.
template <class Self>
class TweenApi {
 public:
  uint64_t id() const { return id_; }
  explicit operator bool() const { return IsActive(); }

  // `overshoot`: back overshoot or elastic amplitude; `period`: elastic period.
  Self& SetEase(Ease ease, float overshoot = kDefaultOvershoot, float period = 0) {
    detail::SetEase(id_, ease, overshoot, period);
    return self();
  }
  // Any curve from [0, 1] with f(0) = 0 and f(1) = 1 (the end is written exactly anyway).
  Self& SetEase(std::function<float(float)> curve) {
    detail::SetCustomEase(id_, std::move(curve));
    return self();
  }
  // Seconds before the first loop starts; start values are read after it.
  Self& SetDelay(float seconds) {
    detail::SetDelay(id_, seconds);
    return self();
  }
  // `loops` -1 repeats forever (inside a sequence it counts as 1).
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    detail::SetLoops(id_, loops, type);
    return self();
  }
  // The end value is an offset from the start value.
  Self& SetRelative(bool relative = true) {
    detail::SetRelative(id_, relative);
    return self();
  }
  // The duration given is a speed in units per second; the duration follows from the
  // distance found at start. Only for tweens of one value, not sequences.
  Self& SetSpeedBased(bool speedBased = true) {
    detail::SetSpeedBased(id_, speedBased);
    return self();
  }
  // With false the tween stays alive after completing, for Restart.
  Self& SetAutoKill(bool autoKill) {
    detail::SetAutoKill(id_, autoKill);
    return self();
  }
  // With false the tween waits for Play().
  Self& SetAutoPlay(bool autoPlay) {
    detail::SetAutoPlay(id_, autoPlay);
    return self();
  }
  // KillAll() leaves it running (the app shell's own motions survive a game's kill-all).
  Self& SetKillAllImmune(bool immune = true) {
    detail::SetKillAllImmune(id_, immune);
    return self();
  }
  // One more entity whose death ends the step quietly and that KillTweensOf finds. When
  // the tween has no binder yet the first target becomes its binder.
  Self& SetTarget(const Entity& target) {
    detail::AddTarget(id_, target);
    return self();
  }

  // Callbacks run only while the binder lives. OnStart: when the step starts running for
  // the first time (after its delay). OnUpdate: after every write. OnStepComplete: at the
  // end of each loop. OnComplete: once at the end. OnKill: when the tween dies for any
  // reason other than its binder dying.
  Self& OnStart(std::function<void()> fn) { return On(Callback::Start, std::move(fn)); }
  Self& OnUpdate(std::function<void()> fn) { return On(Callback::Update, std::move(fn)); }
  Self& OnStepComplete(std::function<void()> fn) { return On(Callback::StepComplete, std::move(fn)); }
  Self& OnComplete(std::function<void()> fn) { return On(Callback::Complete, std::move(fn)); }
  Self& OnKill(std::function<void()> fn) { return On(Callback::Kill, std::move(fn)); }
  // Member functions of the binder: `.OnComplete(&ShadowMatching::NextLevel)`.
  template <class C>
  Self& OnStart(void (C::*m)()) {
    return On(Callback::Start, BindToBinder(id_, m));
  }
  template <class C>
  Self& OnUpdate(void (C::*m)()) {
    return On(Callback::Update, BindToBinder(id_, m));
  }
  template <class C>
  Self& OnStepComplete(void (C::*m)()) {
    return On(Callback::StepComplete, BindToBinder(id_, m));
  }
  template <class C>
  Self& OnComplete(void (C::*m)()) {
    return On(Callback::Complete, BindToBinder(id_, m));
  }
  template <class C>
  Self& OnKill(void (C::*m)()) {
    return On(Callback::Kill, BindToBinder(id_, m));
  }

  // Control. A tween inside a sequence is driven by the sequence: these do nothing on it.
  void Play() const { detail::Play(id_); }
  void Pause() const { detail::Pause(id_); }
  // Back to the start (with its delay) and playing; the start values captured first are kept.
  void Restart() const { detail::Restart(id_); }
  // With complete, the end values are written and OnComplete runs before the tween dies.
  void Kill(bool complete = false) const { detail::Kill(id_, complete); }
  void Complete() const { detail::Kill(id_, true); }

  // Alive (not killed; a finished tween with auto-kill off stays alive).
  bool IsActive() const { return detail::IsActive(id_); }
  // Alive, not paused and not finished.
  bool IsPlaying() const { return detail::IsPlaying(id_); }
  bool IsComplete() const { return detail::IsComplete(id_); }
  // Seconds, without the delay; with includeLoops false, one loop.
  float Duration(bool includeLoops = true) const { return detail::Duration(id_, includeLoops); }
  float Elapsed(bool includeLoops = true) const { return detail::Elapsed(id_, includeLoops); }
  int CompletedLoops() const { return detail::CompletedLoops(id_); }

  // `co_await tween;` in a routine waits until it has completed or died.
  TweenAwaiter operator co_await() const;

 protected:
  TweenApi() = default;
  explicit TweenApi(uint64_t id) : id_(id) {}
  Self& self() { return static_cast<Self&>(*this); }
  Self& On(Callback which, std::function<void()> fn) {
    detail::SetCallback(id_, which, std::move(fn));
    return self();
  }
  uint64_t id_ = 0;
};

}  // namespace detail

// A handle to one tween or sequence. Default-constructed it refers to nothing.
class Tween : public detail::TweenApi<Tween> {
 public:
  Tween() = default;
  explicit Tween(uint64_t id) : TweenApi(id) {}
  bool operator==(const Tween& o) const { return id_ == o.id_; }
};

// A chain of tweens on one timeline. The tweens added to it are driven by it (they leave
// the top level); each one's OnStart fires when its step starts, in timeline order. An ease
// set on the sequence maps the sequence's time, and its callbacks and interval boundaries
// fire exactly once per loop even when that ease overshoots or bounces. Yoyo loops play the
// values backwards without firing callbacks; incremental loops count as restart loops.
class Sequence : public detail::TweenApi<Sequence> {
 public:
  Sequence();                            // no binder: lives until it ends or is killed
  explicit Sequence(Component& binder);  // dies with `binder`; member callbacks call it
  explicit Sequence(uint64_t id) : TweenApi(id) {}
  operator Tween() const { return Tween(id_); }  // NOLINT: a sequence is a tween

  // At the end of the timeline.
  Sequence& Append(Tween t);
  // At the same time as the last tween appended, joined or inserted.
  Sequence& Join(Tween t);
  // At `time` seconds.
  Sequence& Insert(float time, Tween t);
  // At the start, pushing everything else later.
  Sequence& Prepend(Tween t);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float time, std::function<void()> fn);
  Sequence& PrependCallback(std::function<void()> fn);
  template <class C>
  Sequence& AppendCallback(void (C::*m)()) {
    return AppendCallback(detail::BindToBinder(id_, m));
  }
  template <class C>
  Sequence& InsertCallback(float time, void (C::*m)()) {
    return InsertCallback(time, detail::BindToBinder(id_, m));
  }
};

// ---------------------------------------------------------------- generic

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;

// From the value the getter returns when the tween starts to `end`.
Tween To(Getter<float> get, Setter<float> set, float end, float duration);
Tween To(Getter<Vec2> get, Setter<Vec2> set, Vec2 end, float duration);
Tween To(Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float duration);
Tween To(Getter<Color> get, Setter<Color> set, Color end, float duration);
// The same, bound to `binder`. Add `.SetTarget(entity)` so that the step ends quietly when
// the entity it writes is gone and KillTweensOf(entity) finds it.
Tween To(Component& binder, Getter<float> get, Setter<float> set, float end, float duration);
Tween To(Component& binder, Getter<Vec2> get, Setter<Vec2> set, Vec2 end, float duration);
Tween To(Component& binder, Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float duration);
Tween To(Component& binder, Getter<Color> get, Setter<Color> set, Color end, float duration);

// The same with the entity they write named at once (like `.SetTarget(target)`).
Tween To(Component& binder, const Entity& target, Getter<float> get, Setter<float> set, float end,
         float duration);
Tween To(Component& binder, const Entity& target, Getter<Vec2> get, Setter<Vec2> set, Vec2 end,
         float duration);
Tween To(Component& binder, const Entity& target, Getter<Vec3> get, Setter<Vec3> set, Vec3 end,
         float duration);
Tween To(Component& binder, const Entity& target, Getter<Color> get, Setter<Color> set, Color end,
         float duration);

// A tween that only waits (callbacks, and a step in sequences).
Tween Delay(float seconds);
Tween Delay(Component& binder, float seconds);

// ---------------------------------------------------------------- transforms
// Each has a binderless form (the object is the binder) and a binder-first form.
// Targets are the objects; a destroyed object ends the step quietly.

Tween Move(Handle<Object> obj, Vec3 to, float duration);  // world position
Tween Move(Component& binder, Handle<Object> obj, Vec3 to, float duration);
Tween MoveX(Handle<Object> obj, float to, float duration);
Tween MoveX(Component& binder, Handle<Object> obj, float to, float duration);
Tween MoveY(Handle<Object> obj, float to, float duration);
Tween MoveY(Component& binder, Handle<Object> obj, float to, float duration);
Tween MoveZ(Handle<Object> obj, float to, float duration);
Tween MoveZ(Component& binder, Handle<Object> obj, float to, float duration);
Tween LocalMove(Handle<Object> obj, Vec3 to, float duration);
Tween LocalMove(Component& binder, Handle<Object> obj, Vec3 to, float duration);
Tween LocalMoveX(Handle<Object> obj, float to, float duration);
Tween LocalMoveX(Component& binder, Handle<Object> obj, float to, float duration);
Tween LocalMoveY(Handle<Object> obj, float to, float duration);
Tween LocalMoveY(Component& binder, Handle<Object> obj, float to, float duration);
Tween LocalMoveZ(Handle<Object> obj, float to, float duration);
Tween LocalMoveZ(Component& binder, Handle<Object> obj, float to, float duration);

Tween Scale(Handle<Object> obj, Vec3 to, float duration);  // local scale
Tween Scale(Component& binder, Handle<Object> obj, Vec3 to, float duration);
Tween Scale(Handle<Object> obj, float to, float duration);  // all three axes
Tween Scale(Component& binder, Handle<Object> obj, float to, float duration);
Tween ScaleX(Handle<Object> obj, float to, float duration);
Tween ScaleX(Component& binder, Handle<Object> obj, float to, float duration);
Tween ScaleY(Handle<Object> obj, float to, float duration);
Tween ScaleY(Component& binder, Handle<Object> obj, float to, float duration);
Tween ScaleZ(Handle<Object> obj, float to, float duration);
Tween ScaleZ(Component& binder, Handle<Object> obj, float to, float duration);

// Euler degrees; world rotation (Rotate) or local (LocalRotate).
Tween Rotate(Handle<Object> obj, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);
Tween Rotate(Component& binder, Handle<Object> obj, Vec3 to, float duration,
             RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Handle<Object> obj, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Component& binder, Handle<Object> obj, Vec3 to, float duration,
                  RotateMode mode = RotateMode::Fast);

// Punches: the value swings around its start and returns exactly to it. The offset at
// time t in [0, 1] is punch * (1 - t) * s(t), s(t) = sin(pi * (vibrato + 1) * t), with the
// swings to the other side (s < 0) scaled by elasticity (0: only towards the punch, 1:
// full swings). vibrato 0 is a single push out and back. A negative punch pushes the other
// way. The tween's ease (linear by default for punches) warps t.
Tween PunchScale(Handle<Object> obj, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Component& binder, Handle<Object> obj, Vec3 punch, float duration, int vibrato = 10,
                 float elasticity = 1);
// Local position. With snapping, every written position is rounded to whole units.
Tween PunchPosition(Handle<Object> obj, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1,
                    bool snapping = false);
Tween PunchPosition(Component& binder, Handle<Object> obj, Vec3 punch, float duration, int vibrato = 10,
                    float elasticity = 1, bool snapping = false);
// Local Euler angles.
Tween PunchRotation(Handle<Object> obj, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Component& binder, Handle<Object> obj, Vec3 punch, float duration, int vibrato = 10,
                    float elasticity = 1);

// Shakes: `vibrato` random offsets per second of up to `strength` on x and y, fading out
// linearly, back exactly to the start at the end. Random draws use the engine generator.
Tween ShakePosition(Handle<Object> obj, float duration, float strength = 1, int vibrato = 10);
Tween ShakePosition(Component& binder, Handle<Object> obj, float duration, float strength = 1,
                    int vibrato = 10);
Tween ShakeScale(Handle<Object> obj, float duration, float strength = 1, int vibrato = 10);
Tween ShakeScale(Component& binder, Handle<Object> obj, float duration, float strength = 1, int vibrato = 10);

// ---------------------------------------------------------------- global control

// Kills every top-level tween except the immune ones (see SetKillAllImmune). Returns how many.
int KillAll(bool complete = false);
// Kills the top-level tweens whose targets include `target` (or, for an object, one of its
// components); tweens without targets (sequences, To without a target) match by binder. A
// step inside a sequence that writes `target` ends quietly and the sequence goes on.
int KillTweensOf(const Entity& target, bool complete = false);
template <class T>
int KillTweensOf(const Handle<T>& target, bool complete = false) {
  T* p = target.Get();
  return p ? KillTweensOf(static_cast<const Entity&>(*p), complete) : 0;
}
bool IsTweening(const Entity& target);
// Every tween bound to `binder` is spared by KillAll (the app shell marks its own components).
void SetKillAllImmune(const Entity& binder, bool immune = true);
// Live top-level tweens and sequences (tests and diagnostics).
int ActiveCount();

// `co_await tween::WaitForCompletion(t);`, the same as `co_await t;`.
detail::TweenAwaiter WaitForCompletion(Tween t);

template <class Self>
detail::TweenAwaiter detail::TweenApi<Self>::operator co_await() const {
  return WaitForCompletion(Tween(id_));
}

}  // namespace engine::tween
