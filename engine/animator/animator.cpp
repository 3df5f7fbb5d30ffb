/*
 * Plays key-framed clips on an object and its children and moves between them as triggers,
 * parameters and clip progress allow. Awake registers the animator with a per-engine service,
 * whose hook ticks it once a frame while it is active. A tick starts the default state if needed,
 * advances the time, fires the events it passed, follows transitions and writes the pose. Event
 * callbacks may destroy, disable or redirect the animator in the middle of this, so a handle to
 * itself, state_ and serial_ are checked after them.
 */
#include "engine/animator/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/renderable.h"

namespace engine {

namespace {

// Slack for comparing event times and exit times, so that rounding does not miss an event or an
// exit lying exactly on a clip's end.
constexpr double kEpsilon = 1e-6;
constexpr int kMaxTransitionsPerFrame = 8;  // a cycle of instant transitions cannot hang a frame
// Limits how many passes of a looping clip one FireEvents call walks through; events of passes
// beyond the limit are dropped.
constexpr int kMaxPassesPerFrame = 1000;

// Advances every live animator once per frame, in the order they woke.
class AnimatorSystem {
 public:
  // The hook captures this, so the destructor has to remove it before the service goes.
  explicit AnimatorSystem(Engine& e) : engine_(e) {
    hook_ = e.AddHook(Phase::Animators, [this] { Run(); });
  }
  ~AnimatorSystem() { engine_.RemoveHook(hook_); }
  static AnimatorSystem& Get() {
    Engine& e = Engine::Current();
    if (auto* s = e.Service<AnimatorSystem>()) return *s;
    return e.SetService(std::make_unique<AnimatorSystem>(e));
  }
  // The duplicate check keeps an animator that wakes twice from being ticked twice a frame.
  void Add(Animator& a) {
    Handle<Animator> h(&a);
    if (std::find(animators_.begin(), animators_.end(), h) == animators_.end()) animators_.push_back(h);
  }

 private:
  void Run() {
    float dt = engine_.deltaTime();
    auto list = animators_;  // animators may wake or die in event callbacks
    for (auto& h : list)
      if (Animator* a = h.Get())
        if (a->isActiveAndEnabled()) {
          a->Tick(dt);
          // A clip that plays on (idle loops too) needs the next frame; an ended one does not.
          if (h && !h->settled()) engine_.RequestFrame();
        }
    // Dead handles are removed after the loop and from the member list, which still holds
    // animators that woke during it; those get their first tick on the next run.
    std::erase_if(animators_, [](const Handle<Animator>& h) { return !h; });
  }
  Engine& engine_;
  int hook_ = 0;
  std::vector<Handle<Animator>> animators_;
};

// Returns the first live component that implements the interface; components already marked
// destroyed can still be in the list and are passed over.
template <class I>
I* FindInterface(Object& o) {
  for (auto& c : o.components())
    if (!c->destroyed())
      if (auto* i = dynamic_cast<I*>(c.get())) return i;
  return nullptr;
}

const char* PropertyName(AnimatedProperty p) {
  switch (p) {
    case AnimatedProperty::LocalPosition:
      return "position";
    case AnimatedProperty::LocalRotation:
      return "rotation";
    case AnimatedProperty::LocalScale:
      return "scale";
    case AnimatedProperty::Color:
      return "color";
    case AnimatedProperty::Sprite:
      return "sprite";
  }
  return "?";
}

}  // namespace

void Animator::Awake() {
  // A clone starts afresh from its controller's default state.
  state_ = nullptr;
  playing_.reset();
  time_ = 0;
  enteredFrame_ = Engine::Current().frameCount();
  AnimatorSystem::Get().Add(*this);
  Wake();
}

// Bools and integers survive being disabled, while triggers and the state do not. With playing_
// empty, the next tick starts again from the default state.
void Animator::OnDisable() {
  state_ = nullptr;
  playing_.reset();
  time_ = 0;
  triggers_.clear();
}

bool Animator::HasState(std::string_view state) const { return controller && controller->FindState(state); }

// Jumps to a state at a fraction of its length: 0.5 in a 2 s clip starts at 1 s, and negative
// values count as 0. An unknown name leaves the current state running. The pose is written at
// once, but events at the starting time wait for the next tick.
void Animator::Play(std::string_view name, float normalizedTime) {
  const AnimationState* s = controller ? controller->FindState(name) : nullptr;
  if (!s) {
    log::Warning("Animator on '" + object().name() + "': no state named '" + std::string(name) + "'");
    return;
  }
  // Set before entering, because Tick would otherwise see a new controller and replace this state
  // with the default one.
  playing_ = controller;
  Enter(*s, static_cast<double>(std::max(0.0f, normalizedTime)) * s->length, true);
  // Entered at this moment of the frame: the clip starts counting from the next frame.
  if (Engine* e = Engine::TryCurrent()) enteredFrame_ = e->frameCount();
  Apply();
  Wake();
}

// A trigger stays set until a transition uses it, it is reset, or the animator is disabled.
// Setting it twice before then still gives one transition.
void Animator::SetTrigger(std::string_view name) {
  if (std::find(triggers_.begin(), triggers_.end(), name) == triggers_.end()) triggers_.emplace_back(name);
  Wake();
}
void Animator::ResetTrigger(std::string_view name) { std::erase(triggers_, std::string(name)); }
void Animator::SetBool(std::string_view name, bool value) {
  bools_[std::string(name)] = value;
  Wake();
}
bool Animator::GetBool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}
void Animator::SetInteger(std::string_view name, int value) {
  ints_[std::string(name)] = value;
  Wake();
}

void Animator::Wake() {
  if (Engine* e = Engine::TryCurrent()) e->RequestFrame();
}

// Tells the service whether it may stop asking for frames on this animator's behalf. That needs a
// finished, non-looping clip with no start events pending and no transition ready or still waiting
// for its exit time.
bool Animator::settled() const {
  if (!state_ || !playing_ || state_->loop || pendingStart_) return false;
  if (state_->length > 0 && time_ < state_->length) return false;
  // The time runs on past a clip's end, so an exit time of 1.5 on a 2 s clip is reached at 3 s and
  // frames are needed until then.
  for (const auto& t : playing_->transitions)
    if ((t.from.empty() || t.from == state_->name) && t.exitTime && normalizedTime() + kEpsilon < *t.exitTime)
      return false;
  return PickTransition() == nullptr;
}
int Animator::GetInteger(std::string_view name) const {
  auto it = ints_.find(name);
  return it == ints_.end() ? 0 : it->second;
}

const std::string& Animator::currentStateName() const {
  static const std::string kNone;
  return state_ ? state_->name : kNone;
}

// The value is not wrapped: a looping 2 s clip at 5 s gives 2.5. A clip without length counts as
// finished.
float Animator::normalizedTime() const {
  if (!state_) return 0;
  if (state_->length <= 0) return 1;
  return static_cast<float>(time_ / state_->length);
}

// The per-track caches are resized for the new state, and state_ points into the controller in
// playing_, so that must be set first. Raising serial_ makes even a re-entry of the same state
// visible to a FireEvents call in progress.
void Animator::Enter(const AnimationState& s, double time, bool fireAtStart) {
  state_ = &s;
  time_ = time;
  ++serial_;
  lastSprite_.assign(s.tracks.size(), -1);
  warned_.assign(s.tracks.size(), false);
  bound_.assign(s.tracks.size(), Handle<Object>());
  pendingStart_ = fireAtStart;
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (auto& [name, v] : t.bools)
    if (GetBool(name) != v) return false;
  for (auto& [name, v] : t.ints)
    if (GetInteger(name) != v) return false;
  return true;
}

// The first match in list order wins, and an empty `from` matches any state. A trigger is tested
// but not consumed here, since settled() asks the same question without taking the transition.
const AnimatorTransition* Animator::PickTransition() const {
  for (auto& t : playing_->transitions) {
    if (!t.from.empty() && t.from != state_->name) continue;
    if (!t.trigger.empty()) {
      if (std::find(triggers_.begin(), triggers_.end(), t.trigger) == triggers_.end()) continue;
    } else if (!t.exitTime && t.to == state_->name) {
      continue;  // a standing condition does not re-enter the state it leads to every frame
    }
    if (t.exitTime && normalizedTime() + kEpsilon < *t.exitTime) continue;
    if (!ConditionsHold(t)) continue;
    return &t;
  }
  return nullptr;
}

// Fires the events between two clip times and returns false once a callback has destroyed or
// disabled the animator or entered a state; the caller must then recheck before touching members.
// The lower bound is normally excluded: an event at 0.5 fires in the step 0.4 to 0.5 and not again
// in 0.5 to 0.6.
bool Animator::FireEvents(double from, double to, bool includeFrom) {
  const auto& events = state_->events;
  if (events.empty() || to < from) return true;
  Handle<Animator> self(this);
  const uint64_t serial = serial_;
  auto fire = [&](const std::string& name) {
    for (Component* c : object().GetComponents<Component>()) {
      Handle<Component> h(c);
      if (auto* handler = dynamic_cast<AnimationEventHandler*>(c); handler && h)
        handler->OnAnimationEvent(name);
      // Switching the object off forgets the state (OnDisable): nothing more to fire.
      if (!self || serial != serial_ || !state_) return false;
    }
    return true;
  };
  auto inRange = [](float t, double lo, double hi, bool incl) {
    return (incl ? t + kEpsilon >= lo : t > lo + kEpsilon) && t <= hi + kEpsilon;
  };
  const double len = state_->length;
  if (!state_->loop || len <= 0) {
    // The upper bound stops at the clip's end, although the time itself keeps growing.
    double hi = std::min(to, len);
    for (const auto& e : events)
      if (inRange(e.time, from, hi, includeFrom) && !fire(e.name)) return false;
    return true;
  }
  // A looping clip: every pass fires its events once.
  int64_t first = static_cast<int64_t>(std::floor(from / len));
  int64_t last = static_cast<int64_t>(std::floor(to / len));
  last = std::min(last, first + kMaxPassesPerFrame);
  // A step from 1.8 to 2.3 in a 2 s clip covers 1.8 to 2.0 of one pass and 0 to 0.3 of the next.
  // Later passes include their start, so an event at 0 fires on every wrap.
  for (int64_t p = first; p <= last; ++p) {
    double base = static_cast<double>(p) * len;
    double lo = std::max(from, base) - base;
    double hi = std::min(to, base + len) - base;
    bool incl = p > first || includeFrom;
    for (const auto& e : events)
      if (inRange(e.time, lo, hi, incl) && !fire(e.name)) return false;
  }
  return true;
}

void Animator::Tick(float dt) {
  if (!controller) return;
  if (playing_ != controller) {  // first frame, or a new controller: start from its default
    const AnimationState* d = controller->FindState(controller->defaultState);
    if (!d) return;
    playing_ = controller;
    Enter(*d, 0, true);
  }
  Handle<Animator> self(this);
  uint64_t frame = Engine::Current().frameCount();
  // A state entered earlier in this frame gets no time yet. The mark is cleared right after, so
  // this holds for one tick.
  double advance = enteredFrame_ == frame ? 0.0 : static_cast<double>(dt) * speed * state_->speed;
  enteredFrame_ = ~0ull;
  double from = time_;
  // A negative speed holds the clip still; time does not run backwards.
  time_ += std::max(0.0, advance);
  bool start = pendingStart_;
  // Cleared before the events fire, because a callback that calls Play sets it again for its own
  // state.
  pendingStart_ = false;
  uint64_t serial = serial_;
  if (!FireEvents(from, time_, start)) {
    if (!self || !state_) return;
    if (serial != serial_) {  // an event played another state: it starts counting next frame
      Apply();
      return;
    }
  }

  for (int i = 0; i < kMaxTransitionsPerFrame; ++i) {
    const AnimatorTransition* t = PickTransition();
    if (!t) break;
    Apply();  // the pose the clip reached (its last key at its end) stays when it is left
    const AnimationState* next = playing_->FindState(t->to);
    if (!next) break;
    double leftover = 0;
    if (t->exitTime) {
      // The time past the exit carries over, converted between speeds: 0.3 s too far at speed 1
      // becomes 0.6 s in a state running at speed 2.
      double over = time_ - static_cast<double>(*t->exitTime) * state_->length;
      double oldSpeed = std::fabs(speed * state_->speed);
      leftover = oldSpeed > kEpsilon ? std::max(0.0, over) / oldSpeed * std::fabs(speed * next->speed) : 0.0;
    }
    // Consumed before the next round of the loop, so one trigger cannot drive two transitions.
    if (!t->trigger.empty()) ResetTrigger(t->trigger);
    Enter(*next, 0, true);
    // The start events are fired just below with the start included; leaving the flag set would
    // fire them again next tick.
    pendingStart_ = false;
    time_ = leftover;
    serial = serial_;
    if (!FireEvents(0, leftover, true)) {
      if (!self || !state_) return;
      if (serial != serial_) break;
    }
  }
  Apply();
}

// Warns once per track for each entry into a state, as Enter clears the flags; otherwise a missing
// child would log on every frame.
void Animator::Warn(size_t track, const std::string& why) {
  if (track < warned_.size() && warned_[track]) return;
  if (track < warned_.size()) warned_[track] = true;
  const AnimationTrack& t = state_->tracks[track];
  log::Warning("Animator on '" + object().name() + "', state '" + state_->name + "': " + why + "; the " +
               PropertyName(t.property) + " track is skipped");
}

void Animator::Apply() {
  if (!state_) return;
  const double len = state_->length;
  // At 5 s a 2 s clip shows its pose at 1 s when looping, and its final pose otherwise.
  double at = len <= 0 ? 0 : (state_->loop ? std::fmod(time_, len) : std::min(time_, len));
  for (size_t i = 0; i < state_->tracks.size(); ++i) {
    const AnimationTrack& t = state_->tracks[i];
    // Children are looked up once per state entry, and again only when the one found is gone.
    Object* target = bound_[i].Get();
    if (!target) {
      target = t.path.empty() ? &object() : object().Find(t.path);
      bound_[i] = target;
    }
    if (!target) {
      Warn(i, "no child '" + t.path + "'");
      continue;
    }
    // The key at or before `at`, and how far towards the next one.
    size_t k = 0;
    while (k + 1 < t.times.size() && t.times[k + 1] <= at) ++k;
    // With keys at 0, 1 and 3 and a time of 2, k is 1 and f is 0.5. Stepped tracks keep f at 0 and
    // so hold a key until the next.
    float f = 0;
    if (!t.stepped && k + 1 < t.times.size() && at > t.times[k]) {
      float span = t.times[k + 1] - t.times[k];
      f = span > 0 ? static_cast<float>((at - t.times[k]) / span) : 1.0f;
    }
    // Before its first key a track shows that key. Every track needs at least one key, since
    // times[0] is read unconditionally.
    if (at < t.times[0]) f = 0;
    if (t.property == AnimatedProperty::Sprite) {
      auto* swap = FindInterface<SpriteSwappable>(*target);
      if (!swap) {
        Warn(i, "'" + target->name() + "' has no swappable sprite");
        continue;
      }
      // The sprite is set when the key changes, not on every frame; Enter resets the index to -1,
      // so a new entry sets it again.
      if (lastSprite_[i] != static_cast<int>(k)) {
        lastSprite_[i] = static_cast<int>(k);
        swap->SetSpriteByName(t.sprites[k]);
      }
      continue;
    }
    // Key values share the Color type, with r, g and b serving as x, y and z. Rotations are
    // therefore blended angle by angle: halfway from 350 to 10 degrees is 180, not 0.
    Color v = f > 0 && k + 1 < t.values.size() ? Color::Lerp(t.values[k], t.values[k + 1], f) : t.values[k];
    Vec3 xyz{v.r, v.g, v.b};
    Transform& tr = target->transform();
    switch (t.property) {
      case AnimatedProperty::LocalPosition:
        tr.SetLocalPosition(xyz);
        break;
      case AnimatedProperty::LocalRotation:
        tr.SetLocalEulerAngles(xyz);
        break;
      case AnimatedProperty::LocalScale:
        tr.SetLocalScale(xyz);
        break;
      case AnimatedProperty::Color:
        if (auto* tint = FindInterface<Tintable>(*target))
          tint->SetColor(v);
        else
          Warn(i, "'" + target->name() + "' has nothing to tint");
        break;
      case AnimatedProperty::Sprite:
        break;
    }
  }
}

}  // namespace engine
