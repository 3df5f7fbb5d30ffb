/*
 * Runs the object world: it owns the scenes, steps them frame by frame and drives component
 * callbacks, delayed calls, coroutines and scene loads. Step fixes the order of a frame, and its
 * Cleanup frees what was destroyed and swaps scenes once no callback is running. Destroying
 * something marks it and runs its callbacks at once, but its memory stays until then. Callbacks
 * may create, destroy, schedule or stop things at any point, so the loops work on copied lists or
 * fixed counts and look entries up again after each call.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <exception>
#include <limits>

#include "engine/core/log.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
// Absorbs rounding in summed frame times, so something due at exactly this moment does not slip to
// the next frame.
constexpr double kTimeEpsilon = 1e-6;
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

// ---------------------------------------------------------------- Scene

Scene::~Scene() = default;

// A copy of the list, so a caller can destroy roots while it walks them.
std::vector<Object*> Scene::roots() const {
  std::vector<Object*> out;
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

// For "A/B/C" the first living root named "A" looks for "B/C" among its own. Later roots of the
// same name are not tried.
Object* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto& r : roots_)
    if (r->name() == head && !r->destroyed())
      return slash == std::string_view::npos ? r.get() : r->Find(path.substr(slash + 1));
  return nullptr;
}

// ---------------------------------------------------------------- Engine

Engine::Engine() {
  // Engines can nest: the newest is current, and its destructor brings back the one before. They
  // have to be destroyed in reverse order.
  previous_ = g_current;
  g_current = this;
  active_ = std::make_unique<Scene>("Untitled", -1);
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -2);
  tickBase_ = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::steady_clock::now().time_since_epoch())
                  .count();
}

Engine::~Engine() {
  shuttingDown_ = true;
  // Destroy every object with its callbacks, so singletons clear themselves, then free.
  for (Scene* s : {active_.get(), persistent_.get()})
    for (Object* r : s->roots()) Destroy(r);
  doomedObjects_.clear();
  // Coroutine handles do not own their frames, so whatever the teardown above left is destroyed by
  // hand.
  for (auto& [id, e] : routines_)
    if (e.root) e.root.destroy();
  routines_.clear();
  calls_.clear();
  hooks_.clear();
  posted_.clear();
  active_.reset();
  persistent_.reset();
  // Services go after the objects, routines and closures, and the current engine is reset last, so
  // callbacks during shutdown can still reach both.
  services_.clear();
  g_current = previous_;
}

Engine& Engine::Current() {
  assert(g_current && "no engine is running");
  return *g_current;
}
Engine* Engine::TryCurrent() { return g_current; }

int Engine::AddHook(Phase phase, std::function<void()> fn) {
  int id = nextHook_++;
  hooks_.push_back({id, phase, std::move(fn)});
  return id;
}

void Engine::RemoveHook(int id) {
  std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Engine::RunHooks(Phase phase) {
  // Copied first because a hook may add or remove hooks. One removed by an earlier hook still runs
  // this time, and a new one waits for the next.
  std::vector<std::function<void()>> fns;
  for (auto& h : hooks_)
    if (h.phase == phase) fns.push_back(h.fn);
  for (auto& f : fns) f();
}

void Engine::PostNextFrame(std::function<void()> fn) { posted_.push_back(std::move(fn)); }

// Moves the clock without a frame, for a loop that slept until NextDueTime.
void Engine::PassIdleTime(double seconds) {
  if (seconds > 0) time_ += seconds;
}

// The time at which a frame is next needed: now when work is waiting, infinity when nothing is.
// The Update of components that have already started does not count as work.
double Engine::NextDueTime() const {
  const double now = time_;
  if (frameRequested_ || !posted_.empty() || !pendingLoads_.empty()) return now;
  // A component that has not started yet needs a frame for its Start.
  for (const Handle<Component>& h : behaviours_)
    if (const Component* c = h.Get(); c && !c->started_ && c->isActiveAndEnabled()) return now;
  double due = std::numeric_limits<double>::infinity();
  for (const auto& [id, e] : routines_) {
    // Only the innermost routine of a chain is really waiting; those above it wait for their
    // child.
    Routine::HandleType leaf = e.root;
    while (leaf.promise().child && !leaf.promise().child.promise().done) leaf = leaf.promise().child;
    const RoutineWait& w = leaf.promise().wait;
    if (w.kind == RoutineWait::Kind::Seconds)
      due = std::min(due, w.until);
    else
      return now;  // the next frame, the end of one, or a condition looked at every frame
  }
  for (const auto& [seq, c] : calls_) due = std::min(due, c.due);
  for (const auto& [when, h] : timedDestroys_) due = std::min(due, when);
  // Something overdue is due now, not in the past.
  return std::max(due, now);
}

void Engine::Step(float dt) {
  deltaTime_ = dt;
  frameRequested_ = false;
  RunHooks(Phase::Poll);
  // Taken out before running, so a function that posts another one leaves it for the next frame.
  // These run before the clock and the frame number move on.
  auto posted = std::move(posted_);
  posted_.clear();
  for (auto& fn : posted) fn();

  time_ += dt;
  ++frame_;

  fixedAccumulator_ += dt;
  int steps = 0;
  // Fixed steps catch up with the frame: with a fixed step of 0.02, a dt of 0.05 runs two and
  // carries 0.01 over.
  while (fixedAccumulator_ + kTimeEpsilon >= fixedDeltaTime() && steps < kMaxFixedStepsPerFrame) {
    inFixed_ = true;
    RunFixedUpdate();
    RunHooks(Phase::Fixed);
    inFixed_ = false;
    fixedAccumulator_ -= fixedDeltaTime();
    ++steps;
  }
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;  // a long stall does not replay forever

  RunHooks(Phase::Input);
  RunStartAndUpdate();
  RunRoutines(false);
  RunCalls();
  RunHooks(Phase::Tweens);
  RunHooks(Phase::Animators);
  RunLateUpdate();
  // Tells EndOfFrame() and StartRoutine() that this frame's end has already begun.
  inEndOfFrame_ = true;
  RunRoutines(true);
  RunHooks(Phase::EndOfFrame);
  inEndOfFrame_ = false;
  // Before rendering, so destroyed objects are gone from the picture and a newly loaded scene is
  // in it.
  Cleanup();
  RunHooks(Phase::Render);
}

void Engine::Register(Component& c) { behaviours_.push_back(Handle<Component>(&c)); }

void Engine::RunStartAndUpdate() {
  // Components registered during this call lie beyond n and wait for the next frame. Indices are
  // used because the list may grow meanwhile.
  size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = behaviours_[i].Get();
    if (c && !c->started_ && c->isActiveAndEnabled()) {
      // Set before the call, so Start runs once whatever it does.
      c->started_ = true;
      c->Start();
    }
  }
  // A separate pass, so every Start has run before the first Update. Both checks are made again
  // because a Start may destroy or disable others.
  for (size_t i = 0; i < n; ++i) {
    Component* c = behaviours_[i].Get();
    if (c && c->started_ && c->isActiveAndEnabled()) c->Update();
  }
}

// A component added during this frame's Update has not started yet and is passed over.
void Engine::RunLateUpdate() {
  size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = behaviours_[i].Get();
    if (c && c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
  }
}

// Runs ahead of RunStartAndUpdate in a frame, so a new component gets no fixed step before its
// Start.
void Engine::RunFixedUpdate() {
  size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = behaviours_[i].Get();
    if (c && c->started_ && c->isActiveAndEnabled()) c->FixedUpdate();
  }
}

// ---------------------------------------------------------------- objects

Object& Engine::NewObject(std::string name, Object* parent) {
  // A destroyed parent counts as none, and the object becomes a root of the active scene.
  if (parent && parent->destroyed()) parent = nullptr;
  Scene* scene = parent ? parent->scene_ : active_.get();
  auto owned = std::unique_ptr<Object>(new Object(std::move(name), scene));
  Object& obj = *owned;
  obj.parent_ = parent;
  if (parent)
    parent->children_.push_back(std::move(owned));
  else
    scene->roots_.push_back(std::move(owned));
  // Roots made by a scene builder sleep until DoLoadScene has the whole scene.
  if (!parent && constructingScene_) obj.suspended_ = true;
  obj.RefreshActive();
  return obj;
}

// Holds back the activation of a tree that is still being built. EndConstruction has to follow, or
// it never wakes.
void Engine::BeginConstruction(Object& root) {
  root.suspended_ = true;
  root.RefreshActive();
}

void Engine::EndConstruction(Object& root) {
  if (root.destroyed()) return;
  root.suspended_ = false;
  root.RefreshActive();
}

// Marks the tree, then runs OnDisable on all of it, and only then OnDestroy, so no OnDestroy comes
// before another part's OnDisable.
void Engine::TearDown(Object& obj) {
  // Everything below is marked first, so callbacks that run below see the whole tree gone.
  std::vector<Object*> tree;
  std::vector<Object*> stack{&obj};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    tree.push_back(o);
    o->destroyed_ = true;
    // Pushed in reverse so that the stack yields children in their own order, parents first.
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  for (Object* o : tree) {
    // Kept because the flag is cleared before the callbacks that depend on it.
    bool wasActive = o->activeInHierarchy_;
    o->activeInHierarchy_ = false;
    // Counted by index, as a callback may add components to this object.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->destroyed_) continue;
      if (wasActive && c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
      }
    }
  }
  for (Object* o : tree) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->destroyed_) continue;
      // Set before OnDestroy, so a Destroy of the same component from inside it does nothing.
      c->destroyed_ = true;
      if (c->awoken_) c->OnDestroy();
      // Routines are found by their owner's handle, so they stop before the handles are killed.
      StopRoutines(*c);
      c->KillHandles();
    }
    o->KillHandles();
  }
}

// Hands ownership of the object to the caller and keeps the order of its siblings; null when it is
// not in the list.
std::unique_ptr<Object> Engine::Detach(Object& obj) {
  auto& list = obj.parent_ ? obj.parent_->children_ : obj.scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == &obj) {
      auto owned = std::move(list[i]);
      list.erase(list.begin() + static_cast<long>(i));
      return owned;
    }
  return nullptr;
}

void Engine::Destroy(Object* obj) {
  if (!obj || obj->destroyed_) return;
  // Leave the parent's child list at once, then run the callbacks.
  auto owned = Detach(*obj);
  TearDown(*obj);
  // Freed in Cleanup, so pointers held by callbacks now running stay valid for the rest of the
  // frame.
  if (owned) doomedObjects_.push_back(std::move(owned));
}

void Engine::Destroy(Component* c) {
  if (!c || c->destroyed_) return;
  c->destroyed_ = true;
  if (c->enableCalled_) {
    c->enableCalled_ = false;
    c->OnDisable();
  }
  if (c->awoken_) c->OnDestroy();
  StopRoutines(*c);
  c->KillHandles();
  // The component stays in its object's list until Cleanup, so loops over that list are not
  // disturbed. The handle copes with the object being destroyed before then.
  objectsWithDoomedComponents_.push_back(Handle<Object>(c->object_));
}

void Engine::Destroy(Object* obj, float delay) {
  if (!obj) return;
  // Carried out by Cleanup, so a delay of 0 takes effect at the end of the frame rather than at
  // once.
  timedDestroys_.push_back({time_ + delay, Handle<Object>(obj)});
}

// Copies one object and its children below a root that Clone keeps suspended, which is why
// activeSelf_ can be set here without waking anything.
Object& Engine::CloneInto(const Object& original, Object* parent) {
  Object& copy = NewObject(original.name(), parent);
  copy.tag = original.tag;
  copy.layer = original.layer;
  copy.activeSelf_ = original.activeSelf_;
  copy.transform_.SetLocalPosition(original.transform_.localPosition());
  copy.transform_.SetLocalRotation(original.transform_.localRotation());
  copy.transform_.SetLocalScale(original.transform_.localScale());
  for (auto& c : original.components_) {
    if (c->destroyed_) continue;
    auto dup = c->Clone();
    // A component that returns no copy is left out of the clone.
    if (!dup) continue;
    // The flags may have been copied along with the rest; left set, they would make the copy miss
    // its own Awake, OnEnable and Start.
    dup->awoken_ = dup->enableCalled_ = dup->started_ = dup->destroyed_ = false;
    copy.Attach(std::move(dup));
  }
  for (auto& child : original.children_)
    if (!child->destroyed_) CloneInto(*child, &copy);
  return copy;
}

Object& Engine::Clone(const Object& original, Object* parent, bool worldPositionStays) {
  Object& root = NewObject(original.name() + "(Clone)", parent);
  // Suspended until all components and children are in place, so callbacks find the copy complete.
  BeginConstruction(root);
  root.tag = original.tag;
  root.layer = original.layer;
  bool active = original.activeSelf_;
  if (!parent || worldPositionStays) {
    root.transform_.SetPosition(original.transform_.position());
    root.transform_.SetRotation(original.transform_.rotation());
    Vec3 ws = original.transform_.lossyScale();
    Vec3 ps = parent ? parent->transform_.lossyScale() : Vec3::One();
    auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : 0.0f; };
    // The world scale divided by the parent's: 2 under a parent of 4 gives 0.5. A parent scale of
    // almost 0 gives 0 instead of infinity.
    root.transform_.SetLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
  } else {
    // Keeps the local values, so the copy takes its place relative to the new parent.
    root.transform_.SetLocalPosition(original.transform_.localPosition());
    root.transform_.SetLocalRotation(original.transform_.localRotation());
    root.transform_.SetLocalScale(original.transform_.localScale());
  }
  for (auto& c : original.components_) {
    if (c->destroyed_) continue;
    auto dup = c->Clone();
    if (!dup) continue;
    dup->awoken_ = dup->enableCalled_ = dup->started_ = dup->destroyed_ = false;
    root.Attach(std::move(dup));
  }
  for (auto& child : original.children_)
    if (!child->destroyed_) CloneInto(*child, &root);
  // Applied last, so a clone of an inactive object stays inactive when its construction ends.
  root.activeSelf_ = active;
  EndConstruction(root);
  return root;
}

Object* Engine::FindObject(std::string_view name) const {
  for (Scene* s : {active_.get(), persistent_.get()}) {
    std::vector<Object*> st;
    for (auto it = s->roots_.rbegin(); it != s->roots_.rend(); ++it) st.push_back(it->get());
    while (!st.empty()) {
      Object* o = st.back();
      st.pop_back();
      // An inactive object hides everything below it from the search.
      if (!o->activeInHierarchy_) continue;
      if (o->name_ == name) return o;
      for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) st.push_back(it->get());
    }
  }
  return nullptr;
}

// Moves the whole tree that holds obj, starting from its root, since only roots belong to a
// scene's list.
void Engine::DontDestroyOnLoad(Object& obj) {
  Object* root = &obj;
  while (root->parent_) root = root->parent_;
  if (root->scene_ == persistent_.get() || root->destroyed_) return;
  auto owned = Detach(*root);
  if (!owned) return;
  root->SetSceneTree(persistent_.get());
  persistent_->roots_.push_back(std::move(owned));
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
  sceneTable_[buildIndex] = {std::move(name), std::move(builder)};
}

std::string Engine::SceneName(int buildIndex) const {
  auto it = sceneTable_.find(buildIndex);
  return it == sceneTable_.end() ? std::string() : it->second.first;
}

void Engine::LoadSceneAsync(int buildIndex, std::function<void()> onLoaded) {
  // Called from an Update in frame 10, this loads in the Cleanup of frame 11, whereas LoadScene
  // loads at the end of frame 10.
  pendingLoads_.push_back({buildIndex, frame_ + 1, std::move(onLoaded)});
}

void Engine::LoadScene(int buildIndex) { pendingLoads_.push_back({buildIndex, frame_, {}}); }

void Engine::DoLoadScene(int buildIndex) {
  auto it = sceneTable_.find(buildIndex);
  // An unknown index leaves the current scene as it was.
  if (it == sceneTable_.end()) {
    log::Error("Scene " + std::to_string(buildIndex) + " is not in the scene table");
    return;
  }
  for (Object* r : active_->roots()) Destroy(r);
  // The old objects are freed before their scene is replaced.
  doomedObjects_.clear();
  active_ = std::make_unique<Scene>(it->second.first, buildIndex);
  constructingScene_ = true;
  it->second.second(*active_);
  constructingScene_ = false;
  // A builder may have moved some of its objects to the persistent scene already; they
  // wake with the rest.
  for (Scene* s : {active_.get(), persistent_.get()})
    for (Object* r : s->roots()) {
      // Persistent roots from earlier scenes are awake already and are left alone.
      if (r->destroyed_ || (s == persistent_.get() && !r->suspended_)) continue;
      r->suspended_ = false;
      r->RefreshActive();
    }
  // Listeners run once the new scene's objects are awake.
  sceneLoaded.Invoke(*active_);
}

void Engine::Cleanup() {
  if (!timedDestroys_.empty()) {
    // Worked on as a copy, because Destroy runs callbacks that may add timed destroys of their
    // own.
    auto due = timedDestroys_;
    timedDestroys_.clear();
    for (auto& [when, h] : due) {
      if (!h) continue;
      if (when <= time_ + kTimeEpsilon)
        Destroy(h.Get());
      else
        timedDestroys_.push_back({when, h});
    }
  }
  // Only here are destroyed components really removed; objects that died in the meantime give null
  // and are skipped.
  for (auto& h : objectsWithDoomedComponents_)
    if (Object* o = h.Get()) std::erase_if(o->components_, [](const auto& c) { return c->destroyed_; });
  objectsWithDoomedComponents_.clear();
  doomedObjects_.clear();
  std::erase_if(behaviours_, [](const Handle<Component>& h) { return !h; });

  if (!pendingLoads_.empty()) {
    std::vector<PendingLoad> ready;
    std::vector<PendingLoad> later;
    for (auto& p : pendingLoads_) (p.readyFrame <= frame_ ? ready : later).push_back(std::move(p));
    // Put back before anything loads, so a load asked for by a builder or by onLoaded joins the
    // list for a later Cleanup.
    pendingLoads_ = std::move(later);
    for (auto& p : ready) {
      DoLoadScene(p.buildIndex);
      if (p.onLoaded) p.onLoaded();
    }
    // The loads and their callbacks destroy objects too, so the sweep is repeated before
    // rendering.
    doomedObjects_.clear();
    std::erase_if(behaviours_, [](const Handle<Component>& h) { return !h; });
  }
}

// ---------------------------------------------------------------- delayed calls

void Engine::ScheduleCall(Component& owner, std::string name, float delay, float period,
                          std::function<void()> fn) {
  uint64_t seq = nextSeq_++;
  // A negative delay counts as 0. A negative period means the call runs once.
  calls_.emplace(seq, Call{seq, Handle<Component>(&owner), std::move(name), time_ + std::max(0.0f, delay),
                           period, std::move(fn)});
}

void Engine::CancelCalls(const Component& owner, const std::string_view* name) {
  Handle<Component> h(const_cast<Component*>(&owner));
  // A null name matches every call of this owner.
  std::erase_if(calls_,
                [&](const auto& kv) { return kv.second.owner == h && (!name || kv.second.name == *name); });
}

bool Engine::HasCalls(const Component& owner, const std::string_view* name) const {
  Handle<Component> h(const_cast<Component*>(&owner));
  for (auto& [seq, c] : calls_)
    if (c.owner == h && (!name || c.name == *name)) return true;
  return false;
}

// Collects the due calls before running the first, so a call scheduled by one of them waits for
// the next frame.
void Engine::RunCalls() {
  uint64_t limit = nextSeq_;
  std::vector<std::pair<double, uint64_t>> due;
  for (auto it = calls_.begin(); it != calls_.end();) {
    if (!it->second.owner) {
      it = calls_.erase(it);
      continue;
    }
    if (it->first < limit && it->second.due <= time_ + kTimeEpsilon)
      due.push_back({it->second.due, it->first});
    ++it;
  }
  // Earliest first; calls due at the same moment run in the order they were scheduled.
  std::sort(due.begin(), due.end());
  for (auto& [when, seq] : due) {
    // Looked up again, since a call that ran before may have cancelled this one or destroyed its
    // owner.
    auto it = calls_.find(seq);
    if (it == calls_.end() || !it->second.owner) continue;
    // A copy, because the entry may be erased below or by the function itself.
    auto fn = it->second.fn;
    if (it->second.period >= 0) {
      // Due at 1.0 with period 0.5, run at 1.02, it is next due at 1.5. After a stall until 3.0 it
      // is next due at 3.0, so missed repeats are not all made up. A period of 0 runs once a
      // frame.
      it->second.due =
          std::max(it->second.due + it->second.period, time_ + (it->second.period > 0 ? 0.0 : 1e-9));
    } else {
      calls_.erase(it);
    }
    fn();
  }
}

// ---------------------------------------------------------------- routines

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    log::Error(std::string("Routine failed: ") + e.what());
  } catch (...) {
    log::Error("Routine failed");
  }
}

bool Routine::await_suspend(HandleType caller) {
  caller.promise().child = h_;
  caller.promise().wait = {RoutineWait::Kind::Child};
  h_.promise().parent = caller;
  // The nested routine starts at once. If it finishes without waiting, the caller carries on
  // directly; otherwise both stay suspended and AdvanceRoutine goes on through the child link.
  h_.resume();
  if (h_.promise().done) {
    caller.promise().child = {};
    caller.promise().wait = {};
    return false;
  }
  return true;
}

namespace detail {
void WaitAwaiter::await_suspend(Routine::HandleType h) {
  Engine& e = Engine::Current();
  wait.frame = e.frameCount();
  // Until here the field held a duration: a wait of 2 seconds awaited at time 10 ends at 12.
  if (wait.kind == RoutineWait::Kind::Seconds) wait.until = e.time() + wait.until;
  h.promise().wait = std::move(wait);
}
}  // namespace detail

detail::WaitAwaiter Wait(float seconds) {
  RoutineWait w;
  // Zero or less still waits one frame.
  w.kind = seconds > 0 ? RoutineWait::Kind::Seconds : RoutineWait::Kind::NextFrame;
  w.until = seconds;
  return {w};
}
detail::WaitAwaiter NextFrame() { return {RoutineWait{RoutineWait::Kind::NextFrame}}; }
detail::WaitAwaiter EndOfFrame() {
  RoutineWait w{RoutineWait::Kind::EndOfFrame};
  Engine* e = Engine::TryCurrent();
  // Asked for before the end of the frame, the wait ends in this frame; asked for during it, in
  // the next, so a loop of such waits cannot spin within one frame.
  w.sameFrame = e && !e->inEndOfFrame();
  return {w};
}
// The condition is looked at once a frame, from the next frame on. An empty function never ends
// the wait.
detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  RoutineWait w{RoutineWait::Kind::Until};
  w.condition = std::move(condition);
  return {w};
}
detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
  return WaitUntil([c = std::move(condition)] { return !c(); });
}

RoutineId Engine::StartRoutine(Component& owner, Routine routine) {
  if (!routine) return {};
  if (owner.destroyed_ || !owner.object_->activeInHierarchy()) {
    log::Warning("Routine couldn't be started because the object '" + owner.name() + "' is inactive");
    return {};
  }
  uint64_t id = nextRoutine_++;
  routines_.emplace(id, RoutineEntry{id, Handle<Component>(&owner), routine.Release()});
  RoutineEntry& e = routines_.at(id);
  // Runs the routine up to its first wait before returning.
  bool finished = AdvanceRoutine(e, inEndOfFrame_);
  // Looked up again, because that first part may have started or stopped routines.
  auto it = routines_.find(id);
  if (finished && it != routines_.end()) {
    it->second.root.destroy();
    routines_.erase(it);
    return {id};
  }
  return {id};
}

void Engine::StopRoutine(RoutineId id) {
  auto it = routines_.find(id.value);
  if (it == routines_.end()) return;
  // A coroutine that is on the call stack must not have its frame destroyed. running_ is a list
  // because one routine can start another from inside its own step.
  if (std::find(running_.begin(), running_.end(), it->second.id) != running_.end()) {
    it->second.stopped = true;  // freed once its own step returns
    return;
  }
  it->second.root.destroy();
  routines_.erase(it);
}

void Engine::StopRoutines(const Component& owner) {
  Handle<Component> h(const_cast<Component*>(&owner));
  // Collected first, since StopRoutine erases from the map.
  std::vector<uint64_t> ids;
  for (auto& [id, e] : routines_)
    if (e.owner == h) ids.push_back(id);
  for (uint64_t id : ids) StopRoutine({id});
}

static bool WaitSatisfied(const RoutineWait& w, bool endOfFrame, double now, uint64_t frame) {
  using K = RoutineWait::Kind;
  switch (w.kind) {
    case K::None:
      return true;
    case K::Seconds:
      // The frame check keeps a wait from ending in the frame it began in, even if its time is
      // already up.
      return !endOfFrame && frame > w.frame && now + kTimeEpsilon >= w.until;
    case K::NextFrame:
      return !endOfFrame && frame > w.frame;
    case K::EndOfFrame:
      return endOfFrame && (frame > w.frame || w.sameFrame);
    case K::Until:
      return !endOfFrame && frame > w.frame && w.condition && w.condition();
    // Ended by AdvanceRoutine when the child is done, not by a test here.
    case K::Child:
      return false;
  }
  return false;
}

// Resumes the innermost awaited routine of `e` and carries completions up to the
// routines awaiting them. Returns true when the whole routine has finished.
bool Engine::AdvanceRoutine(RoutineEntry& entry, bool endOfFrame) {
  uint64_t id = entry.id;
  Routine::HandleType root = entry.root;
  // Only the first round may end a wait. Later rounds just carry a finished child up: if A awaits
  // B and B ends, A goes on in the same step and then stops at its next wait.
  bool first = true;
  running_.push_back(id);
  while (true) {
    Routine::HandleType leaf = root;
    while (leaf.promise().child && !leaf.promise().child.promise().done) leaf = leaf.promise().child;
    if (leaf.promise().child && leaf.promise().child.promise().done) {
      // A nested routine has finished: its awaiting parent goes on in the same step.
      leaf.promise().child = {};
      leaf.promise().wait = {};
      leaf.resume();
    } else if (leaf.promise().done) {
      break;
    } else if (first) {
      if (!WaitSatisfied(leaf.promise().wait, endOfFrame, time_, frame_)) break;
      leaf.promise().wait = {};
      leaf.resume();
    } else {
      break;
    }
    first = false;
    // The step may have removed or stopped this routine, and then its handles must not be followed
    // further.
    auto it = routines_.find(id);
    if (it == routines_.end() || it->second.stopped) break;
  }
  running_.pop_back();
  auto it = routines_.find(id);
  if (it == routines_.end()) return true;
  // Reported as finished, so the caller destroys the frame that StopRoutine had to leave.
  if (it->second.stopped) return true;
  return root.promise().done;
}

void Engine::RunRoutines(bool endOfFrame) {
  // Routines started during this pass have had their first part and are not in the list, so they
  // do not advance twice.
  std::vector<uint64_t> ids;
  ids.reserve(routines_.size());
  for (auto& [id, e] : routines_) ids.push_back(id);
  for (uint64_t id : ids) {
    auto it = routines_.find(id);
    if (it == routines_.end()) continue;
    RoutineEntry& e = it->second;
    bool finished;
    // A routine whose owner is gone is destroyed without being resumed.
    if (!e.owner || e.stopped) {
      finished = true;
    } else {
      finished = AdvanceRoutine(e, endOfFrame);
    }
    it = routines_.find(id);
    if (finished && it != routines_.end()) {
      it->second.root.destroy();
      routines_.erase(it);
    }
  }
}

// ---------------------------------------------------------------- random

namespace Random {
std::mt19937& Generator() {
  // One generator for the whole process, seeded differently each run; Seed makes a sequence
  // repeatable.
  static std::mt19937 gen(std::random_device{}());
  return gen;
}
void Seed(uint32_t seed) { Generator().seed(seed); }
void SeedFromClock() {
  Generator().seed(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}
int Range(int minInclusive, int maxExclusive) {
  // An empty range gives its lower end. The distribution includes both ends, hence the - 1 below:
  // Range(0, 3) gives 0, 1 or 2.
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Generator());
}
float Value() {
  auto& g = Generator();
  // Divided as doubles, since a float cannot hold every 32-bit value. Both 0 and 1 can come out.
  return static_cast<float>(static_cast<double>(g() - g.min()) / static_cast<double>(g.max() - g.min()));
}
float Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}
}  // namespace Random

}  // namespace engine
