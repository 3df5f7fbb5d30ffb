/*
 * Steps an Engine through fixed frames of 1/60 s and checks when delayed calls, routines, scene
 * loads and idle time take effect. The test components record what ran, either as "name@frame"
 * strings or through an int that a routine sets at each stage, so an expectation can name the
 * exact frame. The first frame has number 1 and ends at 1/60 s, so work due at time t is expected
 * in frame t * 60.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
namespace {

class Caller : public Component {
 public:
  std::vector<std::string> log;
  void A() { log.push_back("A@" + std::to_string(Engine::Current().frameCount())); }
  void B() { log.push_back("B@" + std::to_string(Engine::Current().frameCount())); }
  void Chain() {
    log.push_back("Chain@" + std::to_string(Engine::Current().frameCount()));
    // Scheduled from inside a running callback: the delay is zero, yet A is expected one frame
    // after Chain.
    Invoke("A", 0.0f, &Caller::A);
  }

  Routine Counting(int* out) {
    *out = 1;
    co_await Wait(0.5f);
    *out = 2;
    co_await NextFrame();
    *out = 3;
    // Inner starts in the same frame that sets 3, and 5 is set in the frame in which Inner ends.
    co_await Inner(out);
    *out = 5;
  }
  Routine Inner(int* out) {
    co_await Wait(0.1f);
    *out = 4;
    co_await NextFrame();
  }
};

struct SchedulingTest : ::testing::Test {
  Engine engine;
  // Declared after engine because its initialiser uses it; members are constructed in declaration
  // order.
  Caller& caller = engine.NewObject("caller").AddComponent<Caller>();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1 / 60.f);
  }
};

TEST_F(SchedulingTest, SameTimeCallsRunInScheduleOrderAndZeroDelayFromACallbackWaitsAFrame) {
  // B is scheduled before A for the same time, so the log order shows schedule order and not name
  // order. Both are due at 0.1 s, which is frame 6.
  caller.Invoke("B", 0.1f, &Caller::B);
  caller.Invoke("A", 0.1f, &Caller::A);
  caller.Invoke("Chain", 0.0f, &Caller::Chain);
  Frames(1);
  EXPECT_EQ(caller.log, (std::vector<std::string>{"Chain@1"}));
  Frames(1);
  EXPECT_EQ(caller.log.back(), "A@2");
  Frames(5);
  ASSERT_EQ(caller.log.size(), 4u);
  EXPECT_EQ(caller.log[2], "B@6");
  EXPECT_EQ(caller.log[3], "A@6");
}

TEST_F(SchedulingTest, CancelByNameAndPendingState) {
  caller.Invoke("A", 1.0f, &Caller::A);
  caller.Invoke("A", 2.0f, &Caller::A);
  caller.InvokeRepeating("B", 0.0f, 0.5f, &Caller::B);
  EXPECT_TRUE(caller.IsInvoking("A"));
  caller.CancelInvoke("A");
  EXPECT_FALSE(caller.IsInvoking("A"));
  EXPECT_TRUE(caller.IsInvoking());
  // Frame 61 lies just past 1.0 s, where the first A would also have run, so a size of 3 shows
  // that its cancellation held.
  Frames(61);
  EXPECT_EQ(caller.log.size(), 3u);  // B at 0, 0.5 and 1.0
  caller.CancelInvoke();
  EXPECT_FALSE(caller.IsInvoking());
}

TEST_F(SchedulingTest, CallsAndRoutinesDieWithTheirOwner) {
  int state = 0;
  caller.Invoke("A", 0.1f, &Caller::A);
  caller.StartRoutine(caller.Counting(&state));
  EXPECT_EQ(state, 1);
  EXPECT_EQ(engine.routineCount(), 1u);
  engine.Destroy(&caller.object());
  // The count drops at once, with no frame in between; the 60 frames that follow pass the 0.5 s
  // wait without the body going on.
  EXPECT_EQ(engine.routineCount(), 0u);
  Frames(60);
  EXPECT_EQ(state, 1);
}

TEST_F(SchedulingTest, RoutinesWaitSecondsFramesAndNestedRoutines) {
  int state = 0;
  caller.StartRoutine(caller.Counting(&state));
  // The wait ends in frame 30, NextFrame in 31, Inner's 0.1 s six frames later in 37, and its
  // NextFrame in 38, where the outer routine finishes too.
  Frames(29);
  EXPECT_EQ(state, 1);
  Frames(1);  // t = 0.5
  EXPECT_EQ(state, 2);
  Frames(1);
  EXPECT_EQ(state, 3);
  Frames(6);
  EXPECT_EQ(state, 4);
  Frames(1);
  EXPECT_EQ(state, 5);
  EXPECT_EQ(engine.routineCount(), 0u);
}

TEST_F(SchedulingTest, DeactivatingTheObjectStopsItsRoutines) {
  int state = 0;
  caller.StartRoutine(caller.Counting(&state));
  caller.object().SetActive(false);
  EXPECT_EQ(engine.routineCount(), 0u);
}

class Waker : public Component {
 public:
  int loaded = 0;
  void OnLoaded(Scene&) { ++loaded; }
};

TEST_F(SchedulingTest, SceneLoadCompletesOnALaterFrameAndKeepsPersistentObjects) {
  engine.RegisterScene(1, "Next", [](Scene&) { NewObject("FromNext"); });
  // The listener sits on a persistent object, so it outlives the old scene and can count the load.
  Object& keeper = engine.NewObject("keeper");
  engine.DontDestroyOnLoad(keeper);
  auto& waker = keeper.AddComponent<Waker>();
  engine.sceneLoaded.Add(waker, &Waker::OnLoaded);
  // The load destroys the caller, so its end is observed through a handle and not through the
  // reference.
  Handle<Caller> c(&caller);
  caller.Invoke("Load", 0.0f, [&] { engine.LoadSceneAsync(1); });
  Frames(1);
  EXPECT_EQ(waker.loaded, 0);
  EXPECT_TRUE(c);
  Frames(1);
  EXPECT_EQ(waker.loaded, 1);
  EXPECT_FALSE(c);
  EXPECT_EQ(engine.activeScene().name(), "Next");
  EXPECT_NE(engine.FindObject("FromNext"), nullptr);
  EXPECT_NE(engine.FindObject("keeper"), nullptr);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class Waiter : public Component {
 public:
  Routine Seconds(float s) { co_await Wait(s); }
  Routine Frame() { co_await NextFrame(); }
  Routine Condition() {
    co_await WaitUntil([] { return false; });
  }
};

// What the desktop loop sleeps on: the next time anything has work.
TEST_F(SchedulingTest, TheNextDueTimeIsTheEarliestWorkAndNowForAnythingLookedAtEveryFrame) {
  Frames(1);  // the caller has started
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(engine.NextDueTime(), inf) << "nothing scheduled";
  Waiter& w = engine.NewObject("waiter").AddComponent<Waiter>();
  EXPECT_EQ(engine.NextDueTime(), engine.time()) << "a component that has not started";
  Frames(1);
  const double t = engine.time();
  caller.Invoke("A", 2.0f, &Caller::A);
  w.StartRoutine(w.Seconds(1.5f));
  EXPECT_NEAR(engine.NextDueTime(), t + 1.5, 1e-6) << "the timed wait comes before the call";
  engine.Destroy(&engine.NewObject("doomed"), 0.5f);
  EXPECT_NEAR(engine.NextDueTime(), t + 0.5, 1e-6) << "a timed destroy";
  // Each routine is stopped before the next starts, so each check stands for one kind of wait and
  // nothing looked at every frame is left over for the checks below.
  for (auto start : {&Waiter::Frame, &Waiter::Condition}) {
    RoutineId id = w.StartRoutine((w.*start)());
    EXPECT_EQ(engine.NextDueTime(), engine.time());
    w.StopRoutine(id);
  }
  engine.RequestFrame();
  EXPECT_EQ(engine.NextDueTime(), engine.time());
  // The timed destroy is still pending here, so the next due time is later than now but finite.
  Frames(1);
  EXPECT_GT(engine.NextDueTime(), engine.time()) << "a request lasts one frame";
}

TEST_F(SchedulingTest, IdleTimeMovesTheClockWithoutAFrameAndTheDueCallRunsInTheNextOne) {
  caller.Invoke("A", 2.0f, &Caller::A);
  Frames(1);
  const uint64_t frame = engine.frameCount();
  // Skips from 1/60 s to 2.0 s, when A is due, yet A stays unrun until a real frame comes.
  engine.PassIdleTime(engine.NextDueTime() - engine.time());
  EXPECT_EQ(engine.frameCount(), frame);
  EXPECT_TRUE(caller.log.empty());
  Frames(1);
  EXPECT_EQ(caller.log, (std::vector<std::string>{"A@" + std::to_string(frame + 1)}));
  EXPECT_FLOAT_EQ(engine.deltaTime(), 1 / 60.f) << "the frame after a sleep is one frame long";
}

}  // namespace
}  // namespace engine
