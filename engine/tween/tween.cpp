#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/plugin.h"

namespace engine::tween {

namespace {

using detail::Callback;

constexpr double kEpsilon = 1e-6;  // the engine clock's tolerance, so 60 x 1/60 s reaches 1 s
constexpr double kInfinite = std::numeric_limits<double>::infinity();
constexpr size_t kMaxMadeInPass = 10000;

// Ids are unique across engines, so a handle kept from an earlier engine finds nothing.
uint64_t g_nextId = 1;

struct Record;

// One entry on a sequence's timeline: a nested tween, or a callback (child == null).
struct Item {
  double start = 0;
  Record* child = nullptr;
  std::function<void()> fn;
  bool started = false;  // this loop
  bool done = false;     // this loop
};

struct Record {
  uint64_t id = 0;
  bool isSequence = false;
  Handle<Entity> binder;
  bool hasBinder = false;
  std::vector<Handle<Entity>> targets;
  std::unique_ptr<Plugin> plugin;

  float duration = 0;  // one loop; for speed-based tweens the speed until the start
  float delay = 0;
  Ease ease = Ease::Unset;
  float overshoot = kDefaultOvershoot;
  float period = 0;
  std::function<float(float)> curve;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  bool speedBased = false;
  bool autoKill = true;
  bool immune = false;
  std::function<void()> callbacks[5];

  Record* parent = nullptr;  // the sequence driving it
  double elapsed = 0;        // own time, delay included
  bool startedOnce = false;  // start values captured, OnStart fired
  bool complete = false;
  bool killed = false;  // dead: handles find it no more
  bool paused = false;
  int loopsDone = 0;
  // The frame in which it was made, played or restarted, and the time it gets in that frame's
  // pass: none before the pass, what is left of the frame when it happened within the pass.
  uint64_t holdFrame = 0;
  double credit = 0;
  uint64_t visitedFrame = ~0ull;  // the last frame whose pass went by it

  std::vector<Item> items;
  double seqDuration = 0;
  double lastStart = 0;

  bool BinderAlive() const { return !hasBinder || binder.Get() != nullptr; }
  bool TargetsAlive() const {
    for (auto& t : targets)
      if (!t.Get()) return false;
    return true;
  }
  double LoopDuration() const { return isSequence ? seqDuration : duration; }
  bool Infinite() const { return loops < 0; }
  // Whole length with delay; a sequence plays an infinite child once.
  double Full(bool asChild = false) const {
    if (Infinite()) return asChild ? delay + LoopDuration() : kInfinite;
    return delay + LoopDuration() * std::max(1, loops);
  }
};

// The tween service of one engine, advanced in Phase::Tweens.
class Manager {
 public:
  explicit Manager(Engine& e) : engine_(e) {
    hook_ = e.AddHook(Phase::Tweens, [this] { Update(engine_.deltaTime()); });
  }

  static Manager* Find() {
    Engine* e = Engine::TryCurrent();
    return e ? e->Service<Manager>() : nullptr;
  }
  static Manager& Get() {
    Engine& e = Engine::Current();
    if (Manager* m = e.Service<Manager>()) return *m;
    return e.SetService(std::make_unique<Manager>(e));
  }
  static Record* Lookup(uint64_t id) {
    Manager* m = Find();
    if (!m || id == 0) return nullptr;
    auto it = m->records_.find(id);
    return it == m->records_.end() ? nullptr : it->second.get();
  }
  static Record* Live(uint64_t id) {
    Record* r = Lookup(id);
    return r && !r->killed ? r : nullptr;
  }

  Record& Create(Component* binder, const Entity* target) {
    auto rec = std::make_unique<Record>();
    Record& r = *rec;
    r.id = g_nextId++;
    if (binder) {
      r.binder = Handle<Entity>(binder);
      r.hasBinder = true;
    }
    if (target) AddTarget(r, *target);
    Hold(r);
    records_.emplace(r.id, std::move(rec));
    top_.push_back(&r);
    engine_.RequestFrame();  // made after this frame's pass: it starts in the next
    return r;
  }

  static void AddTarget(Record& r, const Entity& target) {
    r.targets.emplace_back(const_cast<Entity*>(&target));
    if (!r.hasBinder) {
      r.binder = Handle<Entity>(const_cast<Entity*>(&target));
      r.hasBinder = true;
    }
  }

  Ease defaultEase = Ease::OutQuad;
  std::vector<Handle<Entity>> immuneBinders;

  float EaseOf(const Record& r, float x) const {
    if (r.curve) return r.curve(x);
    return Evaluate(r.ease == Ease::Unset ? defaultEase : r.ease, x, r.overshoot, r.period);
  }

  void Fire(Record& r, Callback which) {
    auto& fn = r.callbacks[static_cast<int>(which)];
    if (!fn || !r.BinderAlive()) return;
    auto copy = fn;  // the callback may replace itself
    copy();
  }

  // Ends a record without callbacks (its binder or target is gone).
  void Silence(Record& r) {
    if (r.killed) return;
    r.killed = true;
    dirty_ = true;
    for (auto& it : r.items)
      if (it.child) Silence(*it.child);
  }

  void Kill(Record& r, bool complete) {
    if (r.killed) return;
    if (r.parent) {  // driven by its sequence: it just stops writing
      Silence(r);
      return;
    }
    if (complete && !r.complete && r.BinderAlive()) Finish(r);
    if (r.killed) return;
    Silence(r);
    Fire(r, Callback::Kill);
  }

  // Jumps to the end with callbacks; an endless tween ends at the end of its current loop.
  void Finish(Record& r) {
    double end = r.Full();
    if (std::isinf(end)) {
      double d = r.LoopDuration();
      double local = std::max(0.0, r.elapsed - r.delay);
      end = r.delay + (d > 0 ? (std::floor(local / d) + 1) * d : 0);
    }
    Goto(r, end, true);
    if (!r.killed && !r.complete) {
      r.complete = true;
      Fire(r, Callback::Complete);
    }
  }

  void Rewind(Record& r) {
    r.elapsed = 0;
    r.complete = false;
    r.loopsDone = 0;
    for (auto& it : r.items) {
      it.started = it.done = false;
      if (it.child) Rewind(*it.child);
    }
  }

  void Restart(Record& r) {
    if (r.killed || r.parent) return;
    Rewind(r);
    r.paused = false;
    Hold(r);
    if (r.startedOnce) Goto(r, 0, false);
  }

  // Sets `r` to its own time `t` (delay included) and writes its values. With `fire`,
  // start, step and completion callbacks run as the time passes them (each once).
  void Goto(Record& r, double t, bool fire) {
    if (r.killed) return;
    if (!r.BinderAlive() || !r.TargetsAlive()) {
      Silence(r);
      return;
    }
    t = std::clamp(t, 0.0, r.Full(r.parent != nullptr));
    r.elapsed = t;
    if (t + kEpsilon < r.delay) return;
    if (!r.startedOnce) {
      r.startedOnce = true;
      if (r.plugin) {
        r.plugin->Capture(r.relative);
        if (r.speedBased) {
          float speed = r.duration;
          r.duration = speed > 0 ? r.plugin->Distance() / speed : 0;
          r.speedBased = false;
        }
      }
      if (fire) Fire(r, Callback::Start);
      if (r.killed) return;
    }
    const double d = r.LoopDuration();
    const int loops = r.parent && r.Infinite() ? 1 : r.loops;
    const double local = std::max(0.0, t - r.delay);
    int loop = 0;
    double inLoop = 0;
    bool atEnd = false;
    if (d <= kEpsilon) {
      loop = loops < 0 ? 0 : loops - 1;
      inLoop = d;
      atEnd = loops >= 0;
    } else {
      loop = static_cast<int>(std::floor((local + kEpsilon) / d));
      inLoop = local - loop * d;
      if (inLoop < 0) inLoop = 0;
      if (loops >= 0 && loop >= loops) {
        loop = loops - 1;
        inLoop = d;
        atEnd = true;
      }
    }
    // Loop boundaries passed since the last call.
    while (fire && r.loopsDone < loop) {
      int done = r.loopsDone;
      Render(r, done, d, true);
      if (r.killed) return;
      r.loopsDone = done + 1;
      Fire(r, Callback::StepComplete);
      if (r.killed) return;
      StartLoop(r, done + 1);
    }
    // A jump without callbacks (a sequence playing back or bouncing) lands in the right loop
    // and fires nothing later for what it already passed.
    if (!fire && r.loopsDone < loop) r.loopsDone = loop;
    Render(r, loop, atEnd ? d : inLoop, fire);
    if (r.killed) return;
    if (fire) Fire(r, Callback::Update);
    if (r.killed) return;
    if (atEnd && !r.complete) {
      r.complete = true;
      if (fire) {
        r.loopsDone = loops;
        Fire(r, Callback::StepComplete);
        if (r.killed) return;
        Fire(r, Callback::Complete);
      }
    }
  }

  // A new loop of a sequence: its timeline plays again from the values captured first.
  void StartLoop(Record& r, int loop) {
    if (!r.isSequence) return;
    bool backwards = r.loopType == LoopType::Yoyo && loop % 2 == 1;
    for (auto& it : r.items) {
      it.started = it.done = backwards;  // a backward pass fires nothing
      if (it.child) ResetForLoop(*it.child);
    }
  }
  static void ResetForLoop(Record& c) {
    c.complete = false;
    c.loopsDone = 0;
    for (auto& it : c.items) {
      it.started = it.done = false;
      if (it.child) ResetForLoop(*it.child);
    }
  }

  // Writes the state at `inLoop` seconds into loop `loop`.
  void Render(Record& r, int loop, double inLoop, bool fire) {
    const double d = r.LoopDuration();
    const bool backwards = r.loopType == LoopType::Yoyo && loop % 2 == 1;
    if (!r.isSequence) {
      if (!r.plugin) return;
      float x = d > kEpsilon ? static_cast<float>(inLoop / d) : 1.0f;
      float e;
      if (x >= 1.0f - 1e-7f)
        e = backwards ? 0.0f : 1.0f;  // the end (or, coming back, the start) exactly
      else
        e = EaseOf(r, backwards ? 1 - x : x);
      bool incremental = r.loopType == LoopType::Incremental;
      r.plugin->Apply(e, incremental ? loop : 0, incremental);
      return;
    }
    // Sequence: map its time through its own ease, then play the timeline up to there.
    double p = inLoop;
    if (d > kEpsilon) {
      double x = inLoop / d;
      if (backwards) x = 1 - x;
      p = x >= 1 - 1e-9 ? d : (x <= 0 ? 0 : d * EaseOf(r, static_cast<float>(x)));
      p = std::clamp(p, 0.0, d);
    }
    if (fire && !backwards) {
      FireEvents(r, p);
      if (r.killed) return;
    }
    // Values: children not reached yet show their start (latest first), then the reached
    // ones in timeline order so that the later step wins a shared property.
    for (size_t i = r.items.size(); i-- > 0;) {
      Item& it = r.items[i];
      if (it.child && !it.child->killed && it.child->startedOnce && p < it.start) Goto(*it.child, 0, false);
    }
    for (size_t i = 0; i < r.items.size(); ++i) {
      Item& it = r.items[i];
      if (!it.child || it.child->killed || p < it.start) continue;
      Record& c = *it.child;
      double local = p - it.start;
      if (it.done) {
        // Its end is written already, unless a bouncing ease took it back since.
        if (local + kEpsilon >= c.Full(true) && c.elapsed + kEpsilon >= c.Full(true)) continue;
        Goto(c, local, false);
      } else {
        // A playing step gets its updates and, when it is a sequence, its own events.
        Goto(c, local, fire && !backwards && it.started);
      }
      if (r.killed) return;
    }
  }

  // Starts, completions and callbacks on the timeline up to `p`, in time order, each once.
  void FireEvents(Record& r, double p) {
    struct Event {
      double time;
      int klass;  // 0: the end of a step with a length, 1: everything else
      size_t index;
      int phase;  // 0: start or callback, 1: end
    };
    std::vector<Event> events;
    for (size_t i = 0; i < r.items.size(); ++i) {
      Item& it = r.items[i];
      if (!it.child) {
        if (!it.done && p + kEpsilon >= it.start) events.push_back({it.start, 1, i, 0});
        continue;
      }
      if (it.child->killed) continue;
      double full = it.child->Full(true);
      if (!it.started && p + kEpsilon >= it.start) events.push_back({it.start, 1, i, 0});
      if (!it.done && p + kEpsilon >= it.start + full)
        events.push_back({it.start + full, full > kEpsilon ? 0 : 1, i, 1});
    }
    if (events.empty()) return;
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
      if (std::fabs(a.time - b.time) > kEpsilon) return a.time < b.time;
      if (a.klass != b.klass) return a.klass < b.klass;
      if (a.index != b.index) return a.index < b.index;
      return a.phase < b.phase;
    });
    for (const Event& ev : events) {
      Item& it = r.items[ev.index];  // callbacks may append items, never remove them
      if (!it.child) {
        it.done = true;
        if (it.fn && r.BinderAlive()) {
          auto fn = it.fn;
          fn();
        }
      } else if (ev.phase == 0) {
        it.started = true;
        Goto(*it.child, 0, true);
      } else {
        it.started = it.done = true;
        Goto(*it.child, it.child->Full(true), true);
      }
      if (r.killed) return;
    }
  }

  void Update(float dt) {
    inPass_ = true;
    const uint64_t frame = engine_.frameCount();
    // Callbacks that make zero-length tweens making more would never let the frame end: past
    // a bound the rest waits for the next frame.
    const size_t bound = top_.size() + kMaxMadeInPass;
    for (size_t i = 0; i < top_.size(); ++i) {
      if (i == bound) {
        log::Error("Tweens: too many tweens made within one frame; the rest start next frame");
        break;
      }
      Record* r = top_[i];
      r->visitedFrame = frame;
      Advance(*r, r->holdFrame == frame ? r->credit : dt);
    }
    // Played or restarted from a callback after the pass had gone by them: the rest of the frame.
    for (size_t i = 0; i < late_.size() && i < kMaxMadeInPass; ++i) {
      Record* r = Live(late_[i]);
      if (r && r->holdFrame == frame) Advance(*r, r->credit);
    }
    late_.clear();
    inPass_ = false;
    Compact();
    // A tween still running needs the next frame (the desktop loop sleeps otherwise).
    for (Record* r : top_)
      if (!r->killed && !r->paused && !r->complete) {
        engine_.RequestFrame();
        break;
      }
  }

  void Advance(Record& r, double advance) {
    if (r.killed || r.parent) return;
    if (!r.BinderAlive()) {
      Silence(r);
      return;
    }
    if (r.paused || r.complete) return;
    double target = r.elapsed + advance;
    credit_ = std::max(0.0, target - r.Full());
    Goto(r, target, true);
    if (r.complete && r.autoKill && !r.killed) {
      Silence(r);
      Fire(r, Callback::Kill);
    }
    credit_ = 0;
  }

  void Compact() {
    if (!dirty_) return;
    dirty_ = false;
    std::erase_if(top_, [](Record* r) { return r->killed || r->parent; });
    // Every root is found before anything is freed: a sequence erased first would leave its
    // steps pointing at freed memory when the walk reaches them.
    std::vector<uint64_t> doomed;
    for (const auto& [id, record] : records_) {
      Record* root = record.get();
      while (root->parent) root = root->parent;
      if (root->killed) doomed.push_back(id);
    }
    for (uint64_t id : doomed) records_.erase(id);
  }

  // Starts counting from this moment: before the pass it gets nothing in this frame; within
  // the pass (made or played from a callback) it gets the leftover of the step whose callback
  // it came from, later in this same pass.
  void Hold(Record& r) {
    uint64_t frame = engine_.frameCount();
    r.holdFrame = frame;
    r.credit = inPass_ ? credit_ : 0.0;
    if (inPass_ && r.visitedFrame == frame) late_.push_back(r.id);
  }

  std::vector<Record*>& top() { return top_; }
  uint64_t frame() const { return engine_.frameCount(); }

  ~Manager() { engine_.RemoveHook(hook_); }

 private:
  Engine& engine_;
  int hook_ = 0;
  std::unordered_map<uint64_t, std::unique_ptr<Record>> records_;
  std::vector<Record*> top_;
  std::vector<uint64_t> late_;
  bool inPass_ = false;
  bool dirty_ = false;  // something died since the last compaction
  double credit_ = 0;
};

bool MatchesTarget(const Handle<Entity>& h, const Entity& target) {
  const Entity* e = h.Get();
  if (!e) return false;
  if (e == &target) return true;
  if (auto* obj = dynamic_cast<const Object*>(&target))
    if (auto* c = dynamic_cast<const Component*>(e)) return &c->object() == obj;
  return false;
}

bool Writes(const Record& r, const Entity& target) {
  if (r.targets.empty()) return r.hasBinder && MatchesTarget(r.binder, target);
  for (auto& t : r.targets)
    if (MatchesTarget(t, target)) return true;
  return false;
}

// Quietly ends the steps inside a sequence that write `target`.
void SilenceChildrenOf(Manager& m, Record& seq, const Entity& target) {
  for (auto& it : seq.items) {
    if (!it.child || it.child->killed) continue;
    if (Writes(*it.child, target))
      m.Silence(*it.child);
    else
      SilenceChildrenOf(m, *it.child, target);
  }
}

bool IsImmune(const Manager& m, const Record& r) {
  if (r.immune) return true;
  const Entity* b = r.binder.Get();
  if (!b) return false;
  for (auto& h : m.immuneBinders)
    if (h.Get() == b) return true;
  return false;
}

}  // namespace

// ---------------------------------------------------------------- handle operations

namespace detail {

Entity* BinderOf(uint64_t id) {
  Record* r = Manager::Live(id);
  return r ? r->binder.Get() : nullptr;
}
void ReportBadBinder() {
  log::Error("Tween callback: the method does not belong to the tween's binder; the callback is dropped");
}
void SetEase(uint64_t id, Ease ease, float overshoot, float period) {
  if (Record* r = Manager::Live(id)) {
    r->ease = ease;
    r->overshoot = overshoot;
    r->period = period;
    r->curve = nullptr;
  }
}
void SetCustomEase(uint64_t id, std::function<float(float)> curve) {
  if (Record* r = Manager::Live(id)) r->curve = std::move(curve);
}
void SetDelay(uint64_t id, float delay) {
  if (Record* r = Manager::Live(id)) r->delay = std::max(0.0f, delay);
}
void SetLoops(uint64_t id, int loops, LoopType type) {
  if (Record* r = Manager::Live(id)) {
    r->loops = loops < 0 ? -1 : std::max(1, loops);
    r->loopType = type;
  }
}
void SetRelative(uint64_t id, bool relative) {
  if (Record* r = Manager::Live(id)) r->relative = relative;
}
void SetSpeedBased(uint64_t id, bool speedBased) {
  Record* r = Manager::Live(id);
  if (!r) return;
  if (r->isSequence || r->startedOnce) {
    log::Warning("Tween: speed-based applies only to a single tween before it starts");
    return;
  }
  r->speedBased = speedBased;
}
void SetAutoKill(uint64_t id, bool autoKill) {
  if (Record* r = Manager::Live(id)) r->autoKill = autoKill;
}
void SetAutoPlay(uint64_t id, bool autoPlay) {
  if (Record* r = Manager::Live(id)) r->paused = !autoPlay;
}
void SetKillAllImmune(uint64_t id, bool immune) {
  if (Record* r = Manager::Live(id)) r->immune = immune;
}
void AddTarget(uint64_t id, const Entity& target) {
  if (Record* r = Manager::Live(id)) Manager::AddTarget(*r, target);
}
void SetCallback(uint64_t id, Callback which, std::function<void()> fn) {
  if (Record* r = Manager::Live(id)) r->callbacks[static_cast<int>(which)] = std::move(fn);
}
void Play(uint64_t id) {
  Manager* m = Manager::Find();
  Record* r = Manager::Live(id);
  if (!m || !r || r->parent || !r->paused) return;
  r->paused = false;
  // Paused until now: it starts counting from this moment.
  m->Hold(*r);
}
void Pause(uint64_t id) {
  if (Record* r = Manager::Live(id))
    if (!r->parent) r->paused = true;
}
void Restart(uint64_t id) {
  Manager* m = Manager::Find();
  if (Record* r = Manager::Live(id); m && r) m->Restart(*r);
}
void Kill(uint64_t id, bool complete) {
  Manager* m = Manager::Find();
  if (Record* r = Manager::Live(id); m && r) m->Kill(*r, complete);
}
bool IsActive(uint64_t id) { return Manager::Live(id) != nullptr; }
bool IsPlaying(uint64_t id) {
  Record* r = Manager::Live(id);
  if (!r) return false;
  Record* root = r;
  while (root->parent) root = root->parent;
  return !root->paused && !r->complete && !root->complete;
}
bool IsComplete(uint64_t id) {
  Record* r = Manager::Live(id);
  return r && r->complete;
}
float Duration(uint64_t id, bool includeLoops) {
  Record* r = Manager::Live(id);
  if (!r) return 0;
  double d = r->LoopDuration();
  if (!includeLoops) return static_cast<float>(d);
  return r->Infinite() ? std::numeric_limits<float>::infinity() : static_cast<float>(d * r->loops);
}
float Elapsed(uint64_t id, bool includeLoops) {
  Record* r = Manager::Live(id);
  if (!r) return 0;
  double local = std::max(0.0, r->elapsed - r->delay);
  if (includeLoops) return static_cast<float>(local);
  double d = r->LoopDuration();
  return d > 0 ? static_cast<float>(local - r->loopsDone * d) : 0.0f;
}
int CompletedLoops(uint64_t id) {
  Record* r = Manager::Live(id);
  return r ? r->loopsDone : 0;
}

bool TweenAwaiter::await_ready() const noexcept {
  Record* r = Manager::Live(id);
  return !r || r->complete;
}

}  // namespace detail

detail::TweenAwaiter WaitForCompletion(Tween t) {
  uint64_t id = t.id();
  return {id, WaitUntil([id] {
            Record* r = Manager::Live(id);
            return !r || r->complete;
          })};
}

// ---------------------------------------------------------------- creation

Tween Custom(Component* binder, const Entity* target, std::unique_ptr<Plugin> plugin, float duration,
             Ease defaultEase) {
  Record& r = Manager::Get().Create(binder, target);
  r.plugin = std::move(plugin);
  r.duration = std::max(0.0f, duration);
  r.ease = defaultEase;
  return Tween(r.id);
}

Tween Delay(float seconds) { return Custom(nullptr, nullptr, nullptr, seconds, Ease::Linear); }
Tween Delay(Component& binder, float seconds) {
  return Custom(&binder, nullptr, nullptr, seconds, Ease::Linear);
}

void SetDefaultEase(Ease ease) { Manager::Get().defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease; }
Ease DefaultEase() {
  Manager* m = Manager::Find();
  return m ? m->defaultEase : Ease::OutQuad;
}

// ---------------------------------------------------------------- sequences

namespace {
Record* MakeSequence(Component* binder) {
  Record& r = Manager::Get().Create(binder, nullptr);
  r.isSequence = true;
  r.ease = Ease::Linear;  // the steps keep their own eases unless the sequence is given one
  return &r;
}

// Takes `t` out of the top level into `seq` at `time`. False (logged) when it cannot.
bool Adopt(Record* seq, Tween t, double time) {
  Record* c = Manager::Live(t.id());
  if (!seq || seq->killed) return false;
  if (!c) {
    log::Warning("Sequence: the tween to add is no longer alive");
    return false;
  }
  if (c == seq || c->parent || c->startedOnce) {
    log::Error("Sequence: a tween can be added only once, before it starts, and not to itself");
    return false;
  }
  if (c->Infinite()) log::Warning("Sequence: an endless tween plays one loop inside a sequence");
  if (c->speedBased) {
    log::Warning("Sequence: speed-based tweens are not supported inside a sequence");
    c->speedBased = false;
  }
  c->parent = seq;
  c->paused = false;
  seq->items.push_back({time, c, {}});
  seq->seqDuration = std::max(seq->seqDuration, time + c->Full(true));
  seq->lastStart = time;
  return true;
}

void ShiftAll(Record* seq, double by) {
  for (auto& it : seq->items) it.start += by;
  seq->seqDuration += by;
  seq->lastStart += by;
}

}  // namespace

Sequence::Sequence() : TweenApi(MakeSequence(nullptr)->id) {}
Sequence::Sequence(Component& binder) : TweenApi(MakeSequence(&binder)->id) {}

Sequence& Sequence::Append(Tween t) {
  Record* s = Manager::Live(id_);
  if (s) Adopt(s, t, s->seqDuration);
  return *this;
}
Sequence& Sequence::Join(Tween t) {
  Record* s = Manager::Live(id_);
  if (s) {
    double at = s->lastStart;
    Adopt(s, t, at);
  }
  return *this;
}
Sequence& Sequence::Insert(float time, Tween t) {
  Record* s = Manager::Live(id_);
  if (s) Adopt(s, t, std::max(0.0f, time));
  return *this;
}
Sequence& Sequence::Prepend(Tween t) {
  Record* s = Manager::Live(id_);
  Record* c = Manager::Live(t.id());
  if (!s || !c) return *this;
  double len = c->Full(true);
  if (c->parent || c->startedOnce || c == s) return Append(t);  // Adopt logs the error
  ShiftAll(s, len);
  Adopt(s, t, 0);
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  if (Record* s = Manager::Live(id_)) {
    s->lastStart = s->seqDuration;
    s->seqDuration += std::max(0.0f, seconds);
  }
  return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
  if (Record* s = Manager::Live(id_)) ShiftAll(s, std::max(0.0f, seconds));
  return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (Record* s = Manager::Live(id_)) s->items.push_back({s->seqDuration, nullptr, std::move(fn)});
  return *this;
}
Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
  if (Record* s = Manager::Live(id_)) {
    double at = std::max(0.0f, time);
    s->items.push_back({at, nullptr, std::move(fn)});
    s->seqDuration = std::max(s->seqDuration, at);
  }
  return *this;
}
Sequence& Sequence::PrependCallback(std::function<void()> fn) {
  if (Record* s = Manager::Live(id_)) s->items.push_back({0, nullptr, std::move(fn)});
  return *this;
}

// ---------------------------------------------------------------- global control

int KillAll(bool complete) {
  Manager* m = Manager::Find();
  if (!m) return 0;
  std::vector<uint64_t> ids;
  for (Record* r : m->top())
    if (!r->killed && !r->parent && !IsImmune(*m, *r)) ids.push_back(r->id);
  int n = 0;
  for (uint64_t id : ids)
    if (Record* r = Manager::Live(id)) {
      m->Kill(*r, complete);
      ++n;
    }
  return n;
}

int KillTweensOf(const Entity& target, bool complete) {
  Manager* m = Manager::Find();
  if (!m) return 0;
  std::vector<uint64_t> ids;
  std::vector<uint64_t> sequences;
  for (Record* r : m->top()) {
    if (r->killed || r->parent) continue;
    if (Writes(*r, target))
      ids.push_back(r->id);
    else if (r->isSequence)
      sequences.push_back(r->id);
  }
  int n = 0;
  for (uint64_t id : ids)
    if (Record* r = Manager::Live(id)) {
      m->Kill(*r, complete);
      ++n;
    }
  for (uint64_t id : sequences)
    if (Record* r = Manager::Live(id)) SilenceChildrenOf(*m, *r, target);
  return n;
}

bool IsTweening(const Entity& target) {
  Manager* m = Manager::Find();
  if (!m) return false;
  for (Record* r : m->top())
    if (!r->killed && !r->parent && !r->complete && !r->paused && Writes(*r, target)) return true;
  return false;
}

void SetKillAllImmune(const Entity& binder, bool immune) {
  Manager& m = Manager::Get();
  std::erase_if(m.immuneBinders, [&](const Handle<Entity>& h) { return !h || h.Get() == &binder; });
  if (immune) m.immuneBinders.emplace_back(const_cast<Entity*>(&binder));
}

int ActiveCount() {
  Manager* m = Manager::Find();
  if (!m) return 0;
  int n = 0;
  for (Record* r : m->top()) n += (!r->killed && !r->parent) ? 1 : 0;
  return n;
}

}  // namespace engine::tween
