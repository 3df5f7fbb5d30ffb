#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {

// One scene: the top-level objects it owns, in order.
class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  ~Scene();
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  Object* GetRoot(int index) const { return roots_[index].get(); }
  std::vector<Object*> roots() const;
  // A top-level object by name, or a path from one ("Canvas/Panel/Button").
  Object* Find(std::string_view path) const;

 private:
  friend class Engine;
  friend class Object;
  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<Object>> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;

// Where in the frame a subsystem's work runs.
enum class Phase {
  Poll,   // platform events, finished loads and requests
  Fixed,  // each fixed step, after the components' FixedUpdate: contacts and triggers
  Input,  // pointer dispatch
  Tweens,
  Animators,
  EndOfFrame,  // after end-of-frame routines: layout before drawing
  Render,
};

// The engine: clock, scenes, object lifetime, the frame loop, delayed calls and routines.
// One is current at a time; the free functions below reach it.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  static Engine& Current();
  static Engine* TryCurrent();

  // --- frame loop ---
  void Step(float deltaTime);  // one frame
  double time() const { return time_; }
  float deltaTime() const { return deltaTime_; }
  uint64_t frameCount() const { return frame_; }
  float fixedDeltaTime() const { return 0.02f; }
  bool inFixedStep() const { return inFixed_; }
  bool inEndOfFrame() const { return inEndOfFrame_; }
  // True while the engine is being destroyed: subsystems stop calling into components.
  bool shuttingDown() const { return shuttingDown_; }
  int targetFrameRate = 60;
  // Game time at which the app started counting (for the millisecond tick).
  int64_t TickCount() const { return tickBase_ + static_cast<int64_t>(time_ * 1000.0); }
  void SetTickBase(int64_t ms) { tickBase_ = ms; }

  // --- sleeping while nothing is due ---
  // A subsystem or component with work for the next frame (a running tween, animation,
  // particle, video, load or request, a held pointer) calls RequestFrame during a step.
  void RequestFrame() { frameRequested_ = true; }
  // The game time at which the next frame has work: time() when something asked for a
  // frame, a scene load or posted work waits, a component has not started or a routine
  // waits for a frame or a condition; otherwise the earliest delayed call, timed routine
  // wait or timed destroy; infinity when nothing is scheduled at all. The desktop loop
  // sleeps until then unless input comes or the last frame changed the picture.
  double NextDueTime() const;
  // Moves the clock on by `seconds` in which no frame was run because nothing was due
  // (the desktop loop slept): game time keeps up with real time, delta time and the fixed
  // steps of the next frame stay those of one frame.
  void PassIdleTime(double seconds);

  // --- subsystems ---
  int AddHook(Phase phase, std::function<void()> fn);
  void RemoveHook(int id);
  // Runs `fn` at the start of the next frame (completions of asynchronous work).
  void PostNextFrame(std::function<void()> fn);
  // Services that live as long as the engine (renderer, physics world, audio...), by type.
  template <class T>
  T* Service() const {
    auto it = services_.find(&TypeTag<T>);
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  // The same service, shared: for work on another thread that may outlive the engine's hold.
  template <class T>
  std::shared_ptr<T> SharedService() const {
    auto it = services_.find(&TypeTag<T>);
    return it == services_.end() ? nullptr : std::static_pointer_cast<T>(it->second);
  }
  template <class T>
  T& SetService(std::unique_ptr<T> s) {
    T& ref = *s;
    services_[&TypeTag<T>] = std::shared_ptr<void>(std::move(s));
    return ref;
  }

  // --- scenes ---
  void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
  bool HasScene(int buildIndex) const { return sceneTable_.count(buildIndex) != 0; }
  std::string SceneName(int buildIndex) const;
  // Replaces the active scene; completes at the end of a later frame, then sceneLoaded fires.
  void LoadSceneAsync(int buildIndex, std::function<void()> onLoaded = {});
  // Replaces the active scene at the end of this frame.
  void LoadScene(int buildIndex);
  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  Event<Scene&> sceneLoaded;
  // Keeps a top-level object (and everything below it) across scene changes.
  void DontDestroyOnLoad(Object& obj);

  // --- objects ---
  Object& NewObject(std::string name, Object* parent = nullptr);
  void Destroy(Object* obj);
  void Destroy(Component* component);
  void Destroy(Object* obj, float delay);
  // A copy of `original` with its clonable components; named "<name>(Clone)".
  Object& Clone(const Object& original, Object* parent = nullptr, bool worldPositionStays = false);
  // While a construction is open the new tree stays asleep: no Awake or OnEnable runs
  // until EndConstruction, so builders can fill every field first.
  void BeginConstruction(Object& root);
  void EndConstruction(Object& root);

  // Active objects of the loaded scenes by name (depth first), and components by type.
  Object* FindObject(std::string_view name) const;
  template <class T>
  T* FindComponent(bool includeInactive = false) const {
    for (Scene* s : {active_.get(), persistent_.get()})
      for (auto& r : s->roots_)
        if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Scene* s : {active_.get(), persistent_.get()})
      for (auto& r : s->roots_) {
        auto v = r->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), v.begin(), v.end());
      }
    return out;
  }

  // --- delayed calls and routines (used through Component) ---
  void ScheduleCall(Component& owner, std::string name, float delay, float period, std::function<void()> fn);
  void CancelCalls(const Component& owner, const std::string_view* name);
  bool HasCalls(const Component& owner, const std::string_view* name) const;
  RoutineId StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutines(const Component& owner);
  size_t routineCount() const { return routines_.size(); }

 private:
  friend class Object;
  friend class Component;
  template <class T>
  static inline const char TypeTag = 0;

  struct Call {
    uint64_t seq;
    Handle<Component> owner;
    std::string name;
    double due;
    float period;
    std::function<void()> fn;
  };
  struct RoutineEntry {
    uint64_t id;
    Handle<Component> owner;
    Routine::HandleType root;
    bool stopped = false;
  };
  struct Hook {
    int id;
    Phase phase;
    std::function<void()> fn;
  };

  void RunHooks(Phase phase);
  void RunStartAndUpdate();
  void RunLateUpdate();
  void RunFixedUpdate();
  void RunCalls();
  void RunRoutines(bool endOfFrame);
  bool AdvanceRoutine(RoutineEntry& e, bool endOfFrame);
  void Cleanup();
  void DoLoadScene(int buildIndex);
  void Register(Component& c);
  void DestroyTree(Object& obj);
  void TearDown(Object& obj);
  std::unique_ptr<Object> Detach(Object& obj);
  Object& CloneInto(const Object& original, Object* parent);

  double time_ = 0;
  float deltaTime_ = 0;
  uint64_t frame_ = 0;
  double fixedAccumulator_ = 0;
  bool inFixed_ = false;
  bool inEndOfFrame_ = false;
  bool shuttingDown_ = false;
  int64_t tickBase_ = 0;
  bool frameRequested_ = false;

  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::map<int, std::pair<std::string, SceneBuilder>> sceneTable_;
  struct PendingLoad {
    int buildIndex;
    uint64_t readyFrame;
    std::function<void()> onLoaded;
  };
  std::vector<PendingLoad> pendingLoads_;

  std::vector<Handle<Component>> behaviours_;
  std::vector<std::unique_ptr<Object>> doomedObjects_;
  std::vector<Handle<Object>> objectsWithDoomedComponents_;
  std::vector<std::pair<double, Handle<Object>>> timedDestroys_;

  std::map<uint64_t, Call> calls_;
  uint64_t nextSeq_ = 1;
  std::map<uint64_t, RoutineEntry> routines_;
  uint64_t nextRoutine_ = 1;
  std::vector<uint64_t> running_;  // routines being resumed, innermost last
  bool constructingScene_ = false;

  std::vector<Hook> hooks_;
  int nextHook_ = 1;
  std::vector<std::function<void()>> posted_;
  std::map<const void*, std::shared_ptr<void>> services_;

  Engine* previous_ = nullptr;
};

// --- shortcuts to the current engine ---
inline Object& NewObject(std::string name, Object* parent = nullptr) {
  return Engine::Current().NewObject(std::move(name), parent);
}
inline void Destroy(Object* obj) { Engine::Current().Destroy(obj); }
inline void Destroy(Component* c) { Engine::Current().Destroy(c); }
inline void Destroy(Object* obj, float delay) { Engine::Current().Destroy(obj, delay); }

namespace Time {
inline double time() { return Engine::Current().time(); }
inline float deltaTime() { return Engine::Current().deltaTime(); }
inline uint64_t frameCount() { return Engine::Current().frameCount(); }
inline float fixedDeltaTime() { return Engine::Current().fixedDeltaTime(); }
// Milliseconds since an arbitrary start, for seeds.
inline int64_t TickCount() { return Engine::Current().TickCount(); }
}  // namespace Time

// The engine's one random generator. Unseeded in the app; tests seed it.
namespace Random {
void Seed(uint32_t seed);
void SeedFromClock();
int Range(int minInclusive, int maxExclusive);  // returns min when max <= min
float Range(float minInclusive, float maxInclusive);
float Value();  // [0, 1]
std::mt19937& Generator();
}  // namespace Random

}  // namespace engine
