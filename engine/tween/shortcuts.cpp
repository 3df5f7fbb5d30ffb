// The plugins behind the generic and transform tweens.

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/plugin.h"
#include "engine/tween/tween.h"

namespace engine::tween {

namespace {

// Arithmetic on the value types, including Color, which has no operators of its own.
inline float Add(float a, float b) { return a + b; }
inline float Sub(float a, float b) { return a - b; }
inline float Mul(float a, float s) { return a * s; }
inline float Len(float a) { return std::fabs(a); }
inline Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
inline Vec2 Sub(Vec2 a, Vec2 b) { return a - b; }
inline Vec2 Mul(Vec2 a, float s) { return a * s; }
inline float Len(Vec2 a) { return a.Length(); }
inline Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
inline Vec3 Sub(Vec3 a, Vec3 b) { return a - b; }
inline Vec3 Mul(Vec3 a, float s) { return a * s; }
inline float Len(Vec3 a) { return a.Length(); }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color Mul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
// Alpha counts like the other channels, so a pure fade has a length too.
inline float Len(Color a) { return std::sqrt(a.r * a.r + a.g * a.g + a.b * a.b + a.a * a.a); }

// From the start value read at start to an end value.
template <class T>
class ValuePlugin final : public Plugin {
 public:
  // The end is kept as given, since whether it is absolute or an offset is known only when Capture
  // runs.
  ValuePlugin(Getter<T> get, Setter<T> set, T end)
      : get_(std::move(get)), set_(std::move(set)), given_(end) {}
  // The manager calls this once, after the delay and before the first Apply. A restart or a
  // further loop reuses these values instead of reading the getter again.
  void Capture(bool relative) override {
    start_ = get_();
    end_ = relative ? Add(start_, given_) : given_;
    change_ = Sub(end_, start_);
  }
  void Apply(float e, int loop, bool incremental) override {
    // The ends are written from the stored values because start + change can miss the end by a
    // rounding error. Eases that pass 1 extrapolate here: from 0 to 10, e = 1.1 writes 11.
    T v = e == 1.0f ? end_ : (e == 0.0f ? start_ : Add(start_, Mul(change_, e)));
    // Each finished loop shifts the whole range by one change: from 0 to 10, e = 0.5 in loop 2
    // gives 5 + 20 = 25.
    if (incremental && loop > 0) v = Add(v, Mul(change_, static_cast<float>(loop)));
    set_(v);
  }
  // Valid only after Capture. A speed-based tween divides it by its speed to get the duration, so
  // a change of 10 at speed 5 lasts 2 s.
  float Distance() const override { return Len(change_); }

 private:
  Getter<T> get_;
  Setter<T> set_;
  T given_;
  T start_{}, end_{}, change_{};
};

// Punch curve: offset(t) = punch * (1 - t) * s(t), s(t) = sin(pi * (vibrato + 1) * t), with
// negative swings of s scaled by elasticity. It is 0 at both ends, so the value returns
// exactly to its start; the linear decay keeps the first push the strongest.
float PunchCurve(float t, int vibrato, float elasticity) {
  // Returned outright because the float sine of a multiple of pi is not exactly 0.
  if (t <= 0 || t >= 1) return 0;
  // vibrato + 1 half waves fit in the duration; a negative vibrato counts as 0 and gives a single
  // push out and back.
  float s = std::sin(kPi * static_cast<float>(std::max(0, vibrato) + 1) * t);
  // Elasticity 0 removes the swings against the punch, 1 keeps them in full. With vibrato 2,
  // elasticity 0.5 and t = 0.5, s is -1, becomes -0.5, and the result is -0.25.
  if (s < 0) s *= std::clamp(elasticity, 0.0f, 1.0f);
  return (1 - t) * s;
}

// Adds a decaying swing to a start value and comes back to it. It ignores relative and
// incremental, as it has no separate end to offset, and its Distance stays the base class's 0.
class PunchPlugin final : public Plugin {
 public:
  PunchPlugin(Getter<Vec3> get, Setter<Vec3> set, Vec3 punch, int vibrato, float elasticity, bool snapping)
      : get_(std::move(get)),
        set_(std::move(set)),
        punch_(punch),
        vibrato_(vibrato),
        elasticity_(elasticity),
        snapping_(snapping) {}
  // The value at this moment is the resting point. A punch that starts while another is midway
  // rests at the displaced value, so complete the earlier one first to keep the original.
  void Capture(bool) override { start_ = get_(); }
  void Apply(float e, int, bool) override {
    // Both ends write the captured start unrounded, even with snapping. An ease that leaves 0 to 1
    // lands here as well.
    if (e <= 0 || e >= 1) {
      set_(start_);
      return;
    }
    Vec3 v = start_ + punch_ * PunchCurve(e, vibrato_, elasticity_);
    // Rounds the final value, not the offset: a start of 0.4 pushed by 0.3 becomes 1.
    if (snapping_) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
    set_(v);
  }

 private:
  Getter<Vec3> get_;
  Setter<Vec3> set_;
  Vec3 punch_;
  int vibrato_;
  float elasticity_;
  bool snapping_;
  Vec3 start_;
};

// Random offsets on x and y, drawn at start, fading linearly to zero at the end.
class ShakePlugin final : public Plugin {
 public:
  ShakePlugin(Getter<Vec3> get, Setter<Vec3> set, float duration, float strength, int vibrato)
      : get_(std::move(get)), set_(std::move(set)), strength_(strength) {
    // vibrato is the number of segments per second: 10 over 0.5 s gives 5. At least 2 are needed,
    // because only the points between the first and the last get an offset.
    points_ = std::max(2, static_cast<int>(std::ceil(std::max(1, vibrato) * std::max(0.0f, duration))));
  }
  void Capture(bool) override {
    start_ = get_();
    // One more point than segments. The first and last stay zero, so the shake leaves from the
    // start value and returns to it without a jump.
    offsets_.assign(points_ + 1, Vec3{});
    for (int i = 1; i < points_; ++i) {
      float fade = 1.0f - static_cast<float>(i) / points_;
      // With 5 points and strength 10, point 1 has fade 0.8 and draws within 8 either way, point 4
      // within 2. The offsets are drawn once, so loops and restarts repeat the same shake.
      offsets_[i] = Vec3{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 0} * (strength_ * fade);
    }
  }
  void Apply(float e, int, bool) override {
    if (e <= 0 || e >= 1) {
      set_(start_);
      return;
    }
    float f = e * points_;
    // The clamp keeps i + 1 inside offsets_ even if rounding brings f up to points_. With 5
    // points, e = 0.5 gives f = 2.5: halfway between offsets 2 and 3.
    int i = std::clamp(static_cast<int>(f), 0, points_ - 1);
    set_(start_ + Vec3::Lerp(offsets_[i], offsets_[i + 1], f - i));
  }

 private:
  Getter<Vec3> get_;
  Setter<Vec3> set_;
  float strength_;
  int points_;
  Vec3 start_;
  std::vector<Vec3> offsets_;
};

// Rotation of an object, world or local.
class RotatePlugin final : public Plugin {
 public:
  RotatePlugin(Handle<Object> obj, bool world, Vec3 to, RotateMode mode)
      : obj_(obj), world_(world), given_(to), mode_(mode) {}
  void Capture(bool relative) override {
    // No null check is needed here: DoRotate registers the object as a target, and the manager
    // checks targets before it calls Capture.
    Transform& t = obj_->transform();
    startQ_ = world_ ? t.rotation() : t.localRotation();
    startEuler_ = startQ_.EulerAngles();
    // A relative turn adds to the angles read back from the quaternion, which can differ from
    // those last set while meaning the same orientation.
    endEuler_ = relative ? startEuler_ + given_ : given_;
    endQ_ = Quat::Euler(endEuler_);
    change_ = endEuler_ - startEuler_;
    // Slerp does not use change_, so in Fast mode the wrapped angles matter only to Distance and
    // to incremental loops.
    if (mode_ == RotateMode::Fast && !relative)
      change_ = {WrapAngle(change_.x), WrapAngle(change_.y), WrapAngle(change_.z)};
  }
  void Apply(float e, int loop, bool incremental) override {
    Object* o = obj_.Get();
    if (!o) return;
    Transform& t = o->transform();
    // Loops after the first use angles in every mode, since a quaternion cannot count turns: from
    // 0 by 90, e = 0.5 in loop 2 gives 225. Loop 0 takes the path below.
    if (incremental && loop > 0) {
      // Every loop turns once more by the same angles.
      Vec3 deg = startEuler_ + change_ * (static_cast<float>(loop) + e);
      world_ ? t.SetEulerAngles(deg) : t.SetLocalEulerAngles(deg);
      return;
    }
    // Outside Fast mode the angles themselves are interpolated, which keeps full turns: 0 to 360
    // passes 180 at e = 0.5, though both ends are the same orientation.
    Quat q;
    if (e == 1.0f)
      q = endQ_;
    else if (e == 0.0f)
      q = startQ_;
    else if (mode_ == RotateMode::Fast)
      q = Quat::Slerp(startQ_, endQ_, e);
    else
      q = Quat::Euler(startEuler_ + change_ * e);
    world_ ? t.SetRotation(q) : t.SetLocalRotation(q);
  }
  // Length of the three angle changes taken as one vector, so a speed-based rotation has its speed
  // in degrees per second.
  float Distance() const override { return change_.Length(); }

 private:
  Handle<Object> obj_;
  bool world_;
  Vec3 given_;
  RotateMode mode_;
  Quat startQ_, endQ_;
  Vec3 startEuler_, endEuler_, change_;
};

// Gives the tween no target. With a binder, KillTweensOf and IsTweening match that binder; without
// one they cannot find the tween, and whatever get and set capture must stay valid while it runs.
template <class T>
Tween MakeTo(Component* binder, Getter<T> get, Setter<T> set, T end, float duration) {
  return Custom(binder, nullptr, std::make_unique<ValuePlugin<T>>(std::move(get), std::move(set), end),
                duration);
}

// Transform accessors by handle: a tween checks its target before every write.
Getter<Vec3> PositionGet(Handle<Object> o, bool world) {
  // The handle is dereferenced unchecked, so use this only in a tween that has the same object as
  // its target. Capturing by value lets the function outlive the call.
  return [o, world] { return world ? o->transform().position() : o->transform().localPosition(); };
}
Setter<Vec3> PositionSet(Handle<Object> o, bool world) {
  return [o, world](Vec3 v) { world ? o->transform().SetPosition(v) : o->transform().SetLocalPosition(v); };
}

// Any axis other than 0 or 1 means z. The result refers into v, so callers pass a named local and
// write it back whole.
float& Axis(Vec3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// Tweens one coordinate as a float. A dead handle gives an empty Tween and creates nothing, as in
// the other helpers below.
Tween AxisMove(Component* binder, Handle<Object> obj, int axis, bool world, float to, float duration) {
  if (!obj) return {};
  auto get = [obj, axis, world] {
    Vec3 p = world ? obj->transform().position() : obj->transform().localPosition();
    return Axis(p, axis);
  };
  auto set = [obj, axis, world](float v) {
    Transform& t = obj->transform();
    // Read afresh at each write so the other two coordinates keep what others wrote: tweens on x
    // and y can run together on one object.
    Vec3 p = world ? t.position() : t.localPosition();
    Axis(p, axis) = v;
    world ? t.SetPosition(p) : t.SetLocalPosition(p);
  };
  // Passing the object as target ends the tween silently once the object is gone. Without a binder
  // the object also becomes the binder, which gates the callbacks.
  return Custom(binder, obj.Get(), std::make_unique<ValuePlugin<float>>(get, set, to), duration);
}

// Writes all three coordinates at each step, so it overrides an axis tween that runs earlier in
// the same pass.
Tween DoMove(Component* binder, Handle<Object> obj, bool world, Vec3 to, float duration) {
  if (!obj) return {};
  return Custom(binder, obj.Get(),
                std::make_unique<ValuePlugin<Vec3>>(PositionGet(obj, world), PositionSet(obj, world), to),
                duration);
}

Tween DoScale(Component* binder, Handle<Object> obj, Vec3 to, float duration) {
  if (!obj) return {};
  auto get = [obj] { return obj->transform().localScale(); };
  auto set = [obj](Vec3 v) { obj->transform().SetLocalScale(v); };
  return Custom(binder, obj.Get(), std::make_unique<ValuePlugin<Vec3>>(get, set, to), duration);
}

// Like AxisMove, reads the scale back before each write to leave the other axes alone.
Tween AxisScale(Component* binder, Handle<Object> obj, int axis, float to, float duration) {
  if (!obj) return {};
  auto get = [obj, axis] {
    Vec3 s = obj->transform().localScale();
    return Axis(s, axis);
  };
  auto set = [obj, axis](float v) {
    Vec3 s = obj->transform().localScale();
    Axis(s, axis) = v;
    obj->transform().SetLocalScale(s);
  };
  return Custom(binder, obj.Get(), std::make_unique<ValuePlugin<float>>(get, set, to), duration);
}

Tween DoRotate(Component* binder, Handle<Object> obj, bool world, Vec3 to, float duration, RotateMode mode) {
  if (!obj) return {};
  // The plugin gets the handle for its own lookups; the raw pointer only registers the target.
  return Custom(binder, obj.Get(), std::make_unique<RotatePlugin>(obj, world, to, mode), duration);
}

// Selects the local property that a punch or shake moves. The getter and setter must be given the
// same value, or the start read from one property would be written to another.
enum class Prop { Scale, Position, Rotation };
// Rotation is read as local Euler angles so that the plugins can add a Vec3 offset to it like to a
// position or scale.
Getter<Vec3> PropGet(Handle<Object> o, Prop p) {
  return [o, p] {
    Transform& t = o->transform();
    return p == Prop::Scale ? t.localScale()
                            : (p == Prop::Position ? t.localPosition() : t.localEulerAngles());
  };
}
Setter<Vec3> PropSet(Handle<Object> o, Prop p) {
  return [o, p](Vec3 v) {
    Transform& t = o->transform();
    p == Prop::Scale ? t.SetLocalScale(v)
                     : (p == Prop::Position ? t.SetLocalPosition(v) : t.SetLocalEulerAngles(v));
  };
}

// Linear is set explicitly because PunchCurve has its own decay. Under OutQuad, half of the time
// would already show the curve at 0.75.
Tween DoPunch(Component* binder, Handle<Object> obj, Prop p, Vec3 punch, float duration, int vibrato,
              float elasticity, bool snapping) {
  if (!obj) return {};
  return Custom(
      binder, obj.Get(),
      std::make_unique<PunchPlugin>(PropGet(obj, p), PropSet(obj, p), punch, vibrato, elasticity, snapping),
      duration, Ease::Linear);
}

// The duration is used twice: the plugin derives its number of points from it, Custom the length
// of the tween. Linear keeps the points evenly spaced in time.
Tween DoShake(Component* binder, Handle<Object> obj, Prop p, float duration, float strength, int vibrato) {
  if (!obj) return {};
  return Custom(binder, obj.Get(),
                std::make_unique<ShakePlugin>(PropGet(obj, p), PropSet(obj, p), duration, strength, vibrato),
                duration, Ease::Linear);
}

}  // namespace

// Without a binder nothing ends this tween early except an explicit kill.
Tween To(Getter<float> g, Setter<float> s, float end, float d) {
  return MakeTo<float>(nullptr, g, s, end, d);
}
Tween To(Getter<Vec2> g, Setter<Vec2> s, Vec2 end, float d) { return MakeTo<Vec2>(nullptr, g, s, end, d); }
Tween To(Getter<Vec3> g, Setter<Vec3> s, Vec3 end, float d) { return MakeTo<Vec3>(nullptr, g, s, end, d); }
Tween To(Getter<Color> g, Setter<Color> s, Color end, float d) {
  return MakeTo<Color>(nullptr, g, s, end, d);
}
// Bound to b: when b is gone the tween stops without callbacks and the setter is not called again.
Tween To(Component& b, Getter<float> g, Setter<float> s, float end, float d) {
  return MakeTo<float>(&b, g, s, end, d);
}
Tween To(Component& b, Getter<Vec2> g, Setter<Vec2> s, Vec2 end, float d) {
  return MakeTo<Vec2>(&b, g, s, end, d);
}
Tween To(Component& b, Getter<Vec3> g, Setter<Vec3> s, Vec3 end, float d) {
  return MakeTo<Vec3>(&b, g, s, end, d);
}
Tween To(Component& b, Getter<Color> g, Setter<Color> s, Color end, float d) {
  return MakeTo<Color>(&b, g, s, end, d);
}

// With a target set, KillTweensOf and IsTweening compare t instead of the binder, and the tween
// ends when either b or t is gone.
Tween To(Component& b, const Entity& t, Getter<float> g, Setter<float> s, float end, float d) {
  return MakeTo<float>(&b, g, s, end, d).SetTarget(t);
}
Tween To(Component& b, const Entity& t, Getter<Vec2> g, Setter<Vec2> s, Vec2 end, float d) {
  return MakeTo<Vec2>(&b, g, s, end, d).SetTarget(t);
}
Tween To(Component& b, const Entity& t, Getter<Vec3> g, Setter<Vec3> s, Vec3 end, float d) {
  return MakeTo<Vec3>(&b, g, s, end, d).SetTarget(t);
}
Tween To(Component& b, const Entity& t, Getter<Color> g, Setter<Color> s, Color end, float d) {
  return MakeTo<Color>(&b, g, s, end, d).SetTarget(t);
}

// The true passed here and in the axis variants selects world space.
Tween Move(Handle<Object> o, Vec3 to, float d) { return DoMove(nullptr, o, true, to, d); }
Tween Move(Component& b, Handle<Object> o, Vec3 to, float d) { return DoMove(&b, o, true, to, d); }
Tween MoveX(Handle<Object> o, float to, float d) { return AxisMove(nullptr, o, 0, true, to, d); }
Tween MoveX(Component& b, Handle<Object> o, float to, float d) { return AxisMove(&b, o, 0, true, to, d); }
Tween MoveY(Handle<Object> o, float to, float d) { return AxisMove(nullptr, o, 1, true, to, d); }
Tween MoveY(Component& b, Handle<Object> o, float to, float d) { return AxisMove(&b, o, 1, true, to, d); }
Tween MoveZ(Handle<Object> o, float to, float d) { return AxisMove(nullptr, o, 2, true, to, d); }
Tween MoveZ(Component& b, Handle<Object> o, float to, float d) { return AxisMove(&b, o, 2, true, to, d); }
// With false the values are relative to the parent, so the object still follows a parent that
// moves meanwhile.
Tween LocalMove(Handle<Object> o, Vec3 to, float d) { return DoMove(nullptr, o, false, to, d); }
Tween LocalMove(Component& b, Handle<Object> o, Vec3 to, float d) { return DoMove(&b, o, false, to, d); }
Tween LocalMoveX(Handle<Object> o, float to, float d) { return AxisMove(nullptr, o, 0, false, to, d); }
Tween LocalMoveX(Component& b, Handle<Object> o, float to, float d) {
  return AxisMove(&b, o, 0, false, to, d);
}
Tween LocalMoveY(Handle<Object> o, float to, float d) { return AxisMove(nullptr, o, 1, false, to, d); }
Tween LocalMoveY(Component& b, Handle<Object> o, float to, float d) {
  return AxisMove(&b, o, 1, false, to, d);
}
Tween LocalMoveZ(Handle<Object> o, float to, float d) { return AxisMove(nullptr, o, 2, false, to, d); }
Tween LocalMoveZ(Component& b, Handle<Object> o, float to, float d) {
  return AxisMove(&b, o, 2, false, to, d);
}

Tween Scale(Handle<Object> o, Vec3 to, float d) { return DoScale(nullptr, o, to, d); }
Tween Scale(Component& b, Handle<Object> o, Vec3 to, float d) { return DoScale(&b, o, to, d); }
// One number sets all three axes, so a scale of (1, 2, 1) tweened to 3 ends at (3, 3, 3) and loses
// its proportions.
Tween Scale(Handle<Object> o, float to, float d) { return DoScale(nullptr, o, {to, to, to}, d); }
Tween Scale(Component& b, Handle<Object> o, float to, float d) { return DoScale(&b, o, {to, to, to}, d); }
Tween ScaleX(Handle<Object> o, float to, float d) { return AxisScale(nullptr, o, 0, to, d); }
Tween ScaleX(Component& b, Handle<Object> o, float to, float d) { return AxisScale(&b, o, 0, to, d); }
Tween ScaleY(Handle<Object> o, float to, float d) { return AxisScale(nullptr, o, 1, to, d); }
Tween ScaleY(Component& b, Handle<Object> o, float to, float d) { return AxisScale(&b, o, 1, to, d); }
Tween ScaleZ(Handle<Object> o, float to, float d) { return AxisScale(nullptr, o, 2, to, d); }
Tween ScaleZ(Component& b, Handle<Object> o, float to, float d) { return AxisScale(&b, o, 2, to, d); }

// World angles; the mode decides between turning straight to the end orientation and running
// through the angles.
Tween Rotate(Handle<Object> o, Vec3 to, float d, RotateMode m) {
  return DoRotate(nullptr, o, true, to, d, m);
}
Tween Rotate(Component& b, Handle<Object> o, Vec3 to, float d, RotateMode m) {
  return DoRotate(&b, o, true, to, d, m);
}
Tween LocalRotate(Handle<Object> o, Vec3 to, float d, RotateMode m) {
  return DoRotate(nullptr, o, false, to, d, m);
}
Tween LocalRotate(Component& b, Handle<Object> o, Vec3 to, float d, RotateMode m) {
  return DoRotate(&b, o, false, to, d, m);
}

// p is added to the scale, not multiplied: scale 2 with a punch of 0.5 stays below 2.5.
Tween PunchScale(Handle<Object> o, Vec3 p, float d, int v, float e) {
  return DoPunch(nullptr, o, Prop::Scale, p, d, v, e, false);
}
Tween PunchScale(Component& b, Handle<Object> o, Vec3 p, float d, int v, float e) {
  return DoPunch(&b, o, Prop::Scale, p, d, v, e, false);
}
// With snap, the local position moves in whole units until the end restores the exact start.
Tween PunchPosition(Handle<Object> o, Vec3 p, float d, int v, float e, bool snap) {
  return DoPunch(nullptr, o, Prop::Position, p, d, v, e, snap);
}
Tween PunchPosition(Component& b, Handle<Object> o, Vec3 p, float d, int v, float e, bool snap) {
  return DoPunch(&b, o, Prop::Position, p, d, v, e, snap);
}
// p is in degrees, added to the local Euler angles.
Tween PunchRotation(Handle<Object> o, Vec3 p, float d, int v, float e) {
  return DoPunch(nullptr, o, Prop::Rotation, p, d, v, e, false);
}
Tween PunchRotation(Component& b, Handle<Object> o, Vec3 p, float d, int v, float e) {
  return DoPunch(&b, o, Prop::Rotation, p, d, v, e, false);
}

// Offsets apply to local x and y, but z is written too, with its captured value, so a z tween on
// the same object would conflict.
Tween ShakePosition(Handle<Object> o, float d, float s, int v) {
  return DoShake(nullptr, o, Prop::Position, d, s, v);
}
Tween ShakePosition(Component& b, Handle<Object> o, float d, float s, int v) {
  return DoShake(&b, o, Prop::Position, d, s, v);
}
// x and y get independent offsets, so the shape distorts rather than pulsing evenly.
Tween ShakeScale(Handle<Object> o, float d, float s, int v) {
  return DoShake(nullptr, o, Prop::Scale, d, s, v);
}
Tween ShakeScale(Component& b, Handle<Object> o, float d, float s, int v) {
  return DoShake(&b, o, Prop::Scale, d, s, v);
}

}  // namespace engine::tween
