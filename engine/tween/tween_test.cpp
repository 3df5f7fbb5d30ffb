/*
 * Steps a real Engine by hand and compares the moved values, callback counts and handle states of
 * tweens, sequences, punches and shakes with expected results. The fixture supplies the engine,
 * one object to move and one component to bind tweens to. A test builds its tweens, advances a
 * number of frames and then asserts; some overwrite the fixture's frame length first. Values
 * midway are compared with a tolerance, while end values are mostly compared exactly, because a
 * finished tween must land on its end value. Callbacks capture test locals by reference, so they
 * must not run after those locals are gone.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine::tween {
namespace {

// Serves as the binder of tweens and as the host of the coroutines below. The counter and the
// resumed fields record what ran, so a test can read it after stepping.
class Owner : public Component {
 public:
  std::vector<std::string> log;
  int calls = 0;
  bool resumed = false;
  uint64_t resumedFrame = 0;
  void Count() { ++calls; }
  Routine AwaitMove(Handle<Object> obj) {
    co_await Move(*this, obj, {1, 0, 0}, 0.5f);
    resumed = true;
    // The frame number is kept so that the test can tell the frame of resumption from the frame of
    // completion.
    resumedFrame = Engine::Current().frameCount();
  }
  // Takes a ready-made tween, so the test can end it by Kill and see whether the wait ends too.
  Routine AwaitKilled(Tween t) {
    co_await WaitForCompletion(t);
    resumed = true;
  }
};

// engine must stay the first member: the initialisers of obj and owner use it, and members are
// built in order of declaration and destroyed in reverse.
struct TweenTest : ::testing::Test {
  Engine engine;
  Object& obj = engine.NewObject("obj");
  Owner& owner = engine.NewObject("owner").AddComponent<Owner>();
  float dt = 1 / 60.f;

  TweenTest() { Random::Seed(7); }  // shakes draw from the engine generator
  // Steps the nearest whole number of frames: at 1/60 s, 0.5 gives 30 and 0.35 gives 21. Rounding
  // is needed because a quotient such as 29.9999 would lose a frame if it were cut off.
  void Run(double seconds) {
    int n = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < n; ++i) engine.Step(dt);
  }
  float X() const { return obj.transform().position().x; }
  // Sets y and z to 0 as well, so it also undoes an earlier MoveY.
  void SetX(float x) { obj.transform().SetPosition({x, 0, 0}); }
};

TEST_F(TweenTest, StartValueIsReadWhenTheStepStartsNotWhenBuilt) {
  Move(obj, {10, 0, 0}, 1).SetEase(Ease::Linear);
  SetX(5);  // moved after building, before the first frame
  Run(0.5);
  // Halfway from 5 to 10. A start read while building would not give this value.
  EXPECT_NEAR(X(), 7.5f, 1e-4f);

  // With a delay the start is read after the delay.
  KillTweensOf(obj);
  SetX(0);
  Move(obj, {4, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(1);
  Run(0.5);
  // This is 0.5 s into the 1 s delay, so the tween must start from 2. After 1.5 s in total it is
  // halfway from 2 to 4, at 3.
  SetX(2);
  Run(1.0);
  EXPECT_NEAR(X(), 3.0f, 1e-4f);
}

TEST_F(TweenTest, EveryEaseEndsExactlyOnTheEndValue) {
  const Ease eases[] = {Ease::Linear,    Ease::InQuad,     Ease::OutQuad,     Ease::InOutQuad,
                        Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,  Ease::InSine,
                        Ease::OutSine,   Ease::InOutSine,  Ease::InBack,      Ease::OutBack,
                        Ease::InOutBack, Ease::InBounce,   Ease::OutBounce,   Ease::InOutBounce,
                        Ease::InElastic, Ease::OutElastic, Ease::InOutElastic};
  for (Ease e : eases) {
    SCOPED_TRACE(EaseName(e));
    // The name must survive a round trip, so a missing or doubled entry in the name lookup shows
    // up here.
    EXPECT_EQ(EaseFromName(EaseName(e)), e);
    EXPECT_NEAR(Evaluate(e, 0), 0, 1e-4f);
    EXPECT_NEAR(Evaluate(e, 1), 1, 1e-4f);
    // 0.1, 0.3 and 0.7 have no exact float form, so an end computed as start plus difference could
    // be off in the last bit. The exact comparisons below catch that.
    SetX(0.1f);
    float y = 0.1f;
    To([&] { return y; }, [&](float v) { y = v; }, 0.7f, 0.3f).SetEase(e);
    Move(obj, {0.3f, 0.7f, 0}, 0.3f).SetEase(e);
    // 21 frames against the 18 that 0.3 s needs, so rounding in the summed time cannot leave the
    // tweens unfinished.
    Run(0.35);
    EXPECT_EQ(y, 0.7f);  // bitwise, not approximately
    EXPECT_EQ(X(), 0.3f);
  }
  // Finished tweens leave the active set by themselves unless SetAutoKill(false) is used.
  EXPECT_EQ(ActiveCount(), 0);
  // Lookup ignores case, and an unknown name gives nullopt rather than a fallback ease.
  EXPECT_EQ(EaseFromName("outback"), Ease::OutBack);
  EXPECT_EQ(EaseFromName("Wobbly"), std::nullopt);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndSettable) {
  float v = 0;
  To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1).SetEase(Ease::Unset);
  Run(0.5);
  // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75. Setting Ease::Unset asks for the default, just
  // as setting no ease does below.
  EXPECT_NEAR(v, 0.75f, 1e-3f);
  SetDefaultEase(Ease::Linear);
  float w = 0;
  To([&] { return w; }, [&](float x) { w = x; }, 1.0f, 1);
  Run(0.5);
  EXPECT_NEAR(w, 0.5f, 1e-3f);
}

TEST_F(TweenTest, SequenceJoinInsertIntervalAndStartOrder) {
  // A and B together for 1 s, a 0.5 s pause, then C for 1 s; D inserted at 0.25 s.
  struct Case {
    const char* name;
    float dt;
  };
  // The whole timeline lasts 2.5 s. A single 10 s step must run the same callbacks in the same
  // order as 150 small ones.
  for (Case c : {Case{"small steps", 1 / 60.f}, Case{"one big step", 10.0f}}) {
    SCOPED_TRACE(c.name);
    // Overwrites the fixture's dt, which Run reads as well.
    dt = c.dt;
    std::vector<std::string> log;
    Object& b = engine.NewObject("b");
    // Copies the text into the callback, since the argument is gone when the callback runs, but
    // refers to the log shared by the whole case.
    auto note = [&](std::string what) { return [&log, what] { log.push_back(what); }; };
    SetX(0);
    // The handle is a temporary. The sequence keeps running after the statement ends.
    Sequence(owner)
        .Append(MoveX(obj, 1, 1).OnStart(note("A+")).OnComplete(note("A-")))
        .Join(Scale(b, 2.0f, 1).OnStart(note("B+")).OnComplete(note("B-")))
        .AppendInterval(0.5f)
        .Append(MoveX(obj, 3, 1).OnStart(note("C+")).OnComplete(note("C-")))
        .Insert(0.25f, Delay(0.1f).OnStart(note("D+")).OnComplete(note("D-")))
        .AppendCallback(note("end"));
    if (c.dt < 1) {
      // 1.2 s lies in the pause between 1.0 and 1.5 s, so X must rest exactly on A's end.
      Run(1.2);
      EXPECT_EQ(X(), 1.0f);  // C has not started during the interval
      Run(1.3);
    } else {
      engine.Step(dt);
    }
    // D runs from 0.25 to 0.35 s and so starts and ends before A and B finish at 1 s. Steps that
    // share a moment report in the order they were added.
    EXPECT_EQ(log, (std::vector<std::string>{"A+", "B+", "D+", "D-", "A-", "B-", "C+", "C-", "end"}));
    EXPECT_EQ(X(), 3.0f);
    EXPECT_EQ(b.transform().localScale(), Vec3(2, 2, 2));
    Destroy(&b);
  }
}

TEST_F(TweenTest, FinishingStepHandsLeftoverTimeToTheNext) {
  // 0.1 s steps at 0.03 s frames: each finishes 0.02 s into a frame. Without the hand-off
  // every step takes 4 frames and ten take 40 (1.2 s); with it they end in the frame of 1.0 s.
  dt = 0.03f;
  struct Case {
    const char* name;
    bool sequence;
  };
  for (Case c : {Case{"chained in OnComplete", false}, Case{"appended to a sequence", true}}) {
    SCOPED_TRACE(c.name);
    SetX(0);
    int finished = 0;
    // A std::function because the lambda calls itself. The inner callback takes i by value, since
    // the parameter is gone when the move completes.
    std::function<void(int)> step = [&](int i) {
      MoveX(obj, static_cast<float>(i + 1), 0.1f).OnComplete([&, i] {
        if (i + 1 < 10)
          step(i + 1);
        else
          ++finished;
      });
    };
    if (c.sequence) {
      Sequence s(owner);
      for (int i = 0; i < 10; ++i) s.Append(MoveX(obj, static_cast<float>(i + 1), 0.1f));
      s.OnComplete([&] { ++finished; });
    } else {
      step(0);
    }
    int frames = 0;
    // The limit of 100 frames turns a chain that never finishes into a failed assertion instead of
    // a hang.
    while (!finished && frames < 100) {
      engine.Step(dt);
      ++frames;
    }
    // 33 frames reach 0.99 s and the 34th reaches 1.02 s.
    EXPECT_EQ(frames, 34);  // the first frame at or after 1.0 s
    EXPECT_EQ(X(), 10.0f);
  }
}

TEST_F(TweenTest, SequencePlayedFromACallbackStartsAtThatMoment) {
  // The first sequence ends 0.05 s into the second frame; the paused one it plays gets the
  // rest of that frame, neither nothing nor the whole frame.
  dt = 0.1f;
  SetX(0);
  Sequence second(owner);
  Sequence first(owner);
  first.Append(Delay(0.15f)).OnComplete([second] { second.Play(); });
  second.Append(MoveX(obj, 1, 0.3f).SetEase(Ease::Linear)).SetAutoPlay(false);
  Sequence third(owner);  // made after `first`: played from its callback within the same pass
  third.Append(MoveY(obj, 1, 0.3f).SetEase(Ease::Linear)).SetAutoPlay(false);
  // The handles are captured by value, so the callback holds its own copies of them.
  first.OnComplete([second, third] {
    second.Play();
    third.Play();
  });
  for (int i = 0; i < 3; ++i) engine.Step(dt);
  // Three frames make 0.3 s, of which the delay takes 0.15 s. With nothing from the second frame X
  // would be about 0.33, with all of it about 0.67.
  EXPECT_NEAR(X(), 0.5f, 1e-3f);  // 0.15 s of 0.3 s
  EXPECT_NEAR(obj.transform().position().y, 0.5f, 1e-3f);
}

TEST_F(TweenTest, EndlessZeroLengthChainDoesNotHangTheFrame) {
  // Each completion starts another delay of no length, so handing on the leftover time would never
  // use it up.
  std::function<void()> again = [&] { Delay(0).OnComplete(again); };
  again();
  engine.Step(dt);  // returns
  // The chain is put off to a later frame, not dropped.
  EXPECT_GE(ActiveCount(), 1);
  // Needed before `again`, which the callbacks hold by reference, goes out of scope.
  KillAll();
}

// These eases run backwards for a while or overshoot, so the sequence's eased time can cross the
// same step boundary several times. A callback must still run just once.
TEST_F(TweenTest, EaseOverWholeSequenceFiresEachCallbackOnce) {
  for (Ease e : {Ease::OutBounce, Ease::OutElastic, Ease::InOutBack, Ease::InBounce}) {
    SCOPED_TRACE(static_cast<int>(e));
    int starts = 0, completes = 0, middle = 0, last = 0;
    SetX(0);
    Sequence(owner)
        .Append(MoveX(obj, 1, 0.5f).SetEase(Ease::Linear).OnStart([&] { ++starts; }).OnComplete([&] {
          ++completes;
        }))
        .AppendCallback([&] { ++middle; })
        .AppendInterval(0.2f)
        .Append(MoveX(obj, 2, 0.5f).SetEase(Ease::Linear).OnStart([&] { ++starts; }).OnComplete([&] {
          ++completes;
        }))
        .InsertCallback(0.6f, [&] { ++middle; })
        .AppendCallback([&] { ++last; })
        .SetEase(e);
    // The timeline lasts 0.5 + 0.2 + 0.5 = 1.2 s.
    Run(1.5);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(completes, 2);
    // One callback sits after the first move at 0.5 s and the other is inserted at 0.6 s. Both use
    // this counter.
    EXPECT_EQ(middle, 2);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(X(), 2.0f);
  }
}

TEST_F(TweenTest, PunchReturnsExactlyToTheStart) {
  struct Case {
    const char* name;
    bool scale;
    Vec3 punch;
    int vibrato;
    float elasticity;
  };
  const Case cases[] = {
      {"scale", true, {0.2f, 0.2f, 0.2f}, 2, 1.0f},
      {"negative scale", true, {-0.3f, -0.3f, 0}, 10, 1.0f},
      {"position, no vibrato", false, {1, 0.5f, 0}, 0, 1.0f},
      {"position, no elasticity", false, {0, -2, 0}, 6, 0.0f},
      {"shake scale", true, {0.4f, 0, 0}, -1, 1.0f},  // vibrato -1: a shake of strength punch.x
      {"shake position", false, {0.4f, 0, 0}, -1, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Uneven start values, so that an effect which only adds and subtracts offsets would probably
    // miss them by a rounding error.
    obj.transform().SetLocalPosition({0.3f, 0.7f, 0});
    obj.transform().SetLocalScale({1.1f, 0.9f, 1});
    const Vec3 start = c.scale ? obj.transform().localScale() : obj.transform().localPosition();
    if (c.vibrato < 0 && c.scale)
      ShakeScale(owner, obj, 0.5f, c.punch.x);
    else if (c.vibrato < 0)
      ShakePosition(owner, obj, 0.5f, c.punch.x);
    else if (c.scale)
      PunchScale(owner, obj, c.punch, 0.5f, c.vibrato, c.elasticity);
    else
      PunchPosition(owner, obj, c.punch, 0.5f, c.vibrato, c.elasticity);
    float furthest = 0;
    // 40 frames are about 0.67 s, past the 0.5 s the effect lasts.
    for (int i = 0; i < 40; ++i) {
      engine.Step(dt);
      Vec3 now = c.scale ? obj.transform().localScale() : obj.transform().localPosition();
      furthest = std::max(furthest, Vec3::Distance(now, start));
      // Without elasticity the object may swing out and back but must stay on the punch's side of
      // the start. The small negative bound allows for rounding.
      if (c.elasticity == 0) {
        EXPECT_GE(Vec3::Dot(now - start, c.punch), -1e-5f);  // never the other way
      }
    }
    // An effect that does nothing would also end on the start, so it has to travel at least 30% of
    // the punch, or 10% for a shake.
    EXPECT_GT(furthest, (c.vibrato < 0 ? 0.1f : 0.3f) * c.punch.Length());
    Vec3 end = c.scale ? obj.transform().localScale() : obj.transform().localPosition();
    // Compared field by field with == so that no tolerance can slip in.
    EXPECT_TRUE(end.x == start.x && end.y == start.y && end.z == start.z);
  }
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    SetX(0);
    int completed = 0, killed = 0;
    Tween t =
        MoveX(obj, 1, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    Run(0.5);
    // Without completing, X stays at 0.5 and OnComplete is skipped. With it, X jumps to the end
    // and OnComplete runs. OnKill runs once either way.
    t.Kill(complete);
    EXPECT_FALSE(t.IsActive());
    Run(1);
    EXPECT_EQ(completed, complete ? 1 : 0);
    EXPECT_EQ(killed, 1);
    EXPECT_NEAR(X(), complete ? 1.0f : 0.5f, 1e-4f);
    t.Kill(true);  // a dead handle does nothing
    EXPECT_EQ(completed, complete ? 1 : 0);
  }
}

TEST_F(TweenTest, KillAllSparesImmuneTweens) {
  Object& shell = engine.NewObject("shell");
  auto& shellOwner = shell.AddComponent<Owner>();
  // Immunity comes in two ways: here for tweens bound to a component, and below for a single
  // tween.
  SetKillAllImmune(shellOwner);
  Tween game = MoveX(owner, obj, 5, 1);
  Tween marked = ScaleX(obj, 3, 1).SetKillAllImmune();
  Tween shellTween = MoveX(shellOwner, shell, 2, 1);
  Sequence gameSeq(owner);
  gameSeq.Append(MoveY(obj, 1, 1));
  Run(0.1);
  // Counts game and gameSeq. The move inside the sequence is not counted separately.
  EXPECT_EQ(KillAll(), 2);
  EXPECT_FALSE(game.IsActive());
  EXPECT_FALSE(gameSeq.IsActive());
  EXPECT_TRUE(marked.IsPlaying());
  EXPECT_TRUE(shellTween.IsPlaying());
  // 1.1 s in total, enough for the spared 1 s tweens to reach their ends.
  Run(1);
  EXPECT_EQ(shell.transform().position().x, 2.0f);
  EXPECT_EQ(obj.transform().localScale().x, 3.0f);
}

TEST_F(TweenTest, KillTweensOfFindsTweensByTarget) {
  Object& other = engine.NewObject("other");
  Tween mine = MoveX(owner, obj, 5, 1);
  Tween theirs = MoveX(owner, other, 5, 1);
  int after = 0;
  Sequence(owner).Append(MoveY(obj, 5, 0.5f)).AppendCallback([&] { ++after; });
  Run(0.1);
  // Only the free-standing tween is counted. The sequence's step on obj ends too, without adding
  // to the result.
  EXPECT_EQ(KillTweensOf(obj), 1);
  EXPECT_FALSE(mine.IsActive());
  EXPECT_TRUE(theirs.IsActive());
  float y = obj.transform().position().y;
  Run(1);
  EXPECT_EQ(obj.transform().position().y, y);  // the sequence's step on obj ended quietly
  EXPECT_EQ(after, 1);                         // the sequence itself went on
}

TEST_F(TweenTest, DestroyedTargetEndsTheStepQuietly) {
  Object& doomed = engine.NewObject("doomed");
  int completed = 0, afterIt = 0;
  Tween alone = MoveX(owner, doomed, 5, 1).OnComplete([&] { ++completed; });
  Sequence(owner)
      .Append(ScaleX(doomed, 2, 0.5f).OnComplete([&] { ++completed; }))
      .Append(MoveX(obj, 1, 0.5f))
      .AppendCallback([&] { ++afterIt; });
  // A generic tween that names the component it writes.
  auto& written = engine.NewObject("written").AddComponent<Owner>();
  float value = 0;
  // The setter writes a local variable, so the link to the component's lifetime comes only from
  // passing it as the target.
  Tween generic = To(
                      owner, written, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 1)
                      .OnComplete([&] { ++completed; });
  // Every tween on a doomed target is under way but unfinished at this point.
  Run(0.2);
  Destroy(&doomed);
  Destroy(&written.object());
  float valueThen = value;
  Run(1.5);
  EXPECT_FALSE(generic.IsActive());
  EXPECT_EQ(value, valueThen);
  EXPECT_FALSE(alone.IsActive());
  // Losing the target counts as neither completion nor failure: the two free tweens and the
  // sequence's step all end without OnComplete.
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(afterIt, 1);
  EXPECT_EQ(X(), 1.0f);
}

TEST_F(TweenTest, DestroyedBinderDropsTheTweenAndItsCallbacks) {
  int calls = 0;
  Tween t = MoveX(owner, obj, 5, 1).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
  // The member callback would need the destroyed component, so the sequence has to be dropped
  // along with its binder.
  Sequence(owner).AppendInterval(0.5f).AppendCallback(&Owner::Count);
  Run(0.2);
  float x = X();
  Destroy(&owner.object());
  Run(1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(calls, 0);
  // obj is still alive, so only the loss of the binder can have stopped the move.
  EXPECT_EQ(X(), x);
  EXPECT_EQ(ActiveCount(), 0);
}

TEST_F(TweenTest, MemberCallbacksCallTheBinder) {
  Sequence(owner)
      .AppendInterval(0.1f)
      .AppendCallback(&Owner::Count)
      .Append(MoveX(obj, 1, 0.1f))
      .OnComplete(&Owner::Count);
  Run(0.5);
  // One call after the interval and one on completion, both on the component the sequence was
  // bound to.
  EXPECT_EQ(owner.calls, 2);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    float atHalfOfSecondLoop;
    float atEnd;
  };
  // At 1.5 s the second loop is half done: Restart is at 0.5 again, Yoyo is at 0.5 on its way
  // back, and Incremental has gone on from 1 to 1.5. An even number of Yoyo loops ends on the
  // start, an odd number on the end.
  const Case cases[] = {
      {"restart", 3, LoopType::Restart, 0.5f, 1.0f},
      {"yoyo", 2, LoopType::Yoyo, 0.5f, 0.0f},
      {"yoyo odd", 3, LoopType::Yoyo, 0.5f, 1.0f},
      {"incremental", 3, LoopType::Incremental, 1.5f, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetX(0);
    int steps = 0;
    MoveX(obj, 1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
    Run(1.5);
    EXPECT_NEAR(X(), c.atHalfOfSecondLoop, 1e-3f);
    // Runs out the remaining loops plus 0.1 s of margin, 1.6 s more for three loops.
    Run(c.loops - 1.5 + 0.1);
    EXPECT_EQ(X(), c.atEnd);
    EXPECT_EQ(steps, c.loops);
  }
}

TEST_F(TweenTest, RestartReplaysTheValuesCapturedAtFirstStart) {
  SetX(0);
  int starts = 0;
  // Without SetAutoKill(false) the tween would be gone on completion and could not be restarted.
  Tween t = MoveX(obj, 1, 1).SetEase(Ease::Linear).SetAutoKill(false).OnStart([&] { ++starts; });
  Run(1.1);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(t.IsPlaying());
  SetX(7);  // moved elsewhere meanwhile
  t.Restart();
  Run(0.5);
  // Halfway from the captured start 0 to 1. Reading the start again would give 4, halfway from 7.
  EXPECT_NEAR(X(), 0.5f, 1e-3f);
  Run(0.6);
  EXPECT_EQ(X(), 1.0f);
  EXPECT_EQ(starts, 1);

  // A sequence looping forever replays its steps each loop from the first start values.
  SetX(0);
  Sequence s(owner);
  s.Append(MoveX(obj, 2, 0.5f).SetEase(Ease::Linear)).SetLoops(-1);
  Run(0.75);
  // 0.25 s into the second loop, halfway from 0 to 2. A step that read its start again would begin
  // at 2 and stay there.
  EXPECT_NEAR(X(), 1.0f, 1e-3f);
  s.Kill();
}

TEST_F(TweenTest, SequenceLoopsReplayTheirTimeline) {
  struct Case {
    const char* name;
    LoopType type;
    float atHalfOfSecondLoop;
    int callbacks;
  };
  // Steps 0 -> 1 -> 2 in two seconds, a callback between them; two loops.
  const Case cases[] = {
      {"restart", LoopType::Restart, 0.5f, 2},
      {"yoyo: back without callbacks", LoopType::Yoyo, 1.5f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetX(0);
    int calls = 0, starts = 0;
    Sequence(owner)
        .Append(MoveX(obj, 1, 1).SetEase(Ease::Linear).OnStart([&] { ++starts; }))
        .AppendCallback([&] { ++calls; })
        .Append(Sequence(owner).Append(MoveX(obj, 2, 1).SetEase(Ease::Linear)))  // nested
        .SetLoops(2, c.type);
    // 1.5 s is halfway through the nested sequence, whose move from 1 to 2 began at 1 s.
    Run(1.5);
    EXPECT_NEAR(X(), 1.5f, 1e-3f);
    Run(1.0);
    // At 2.5 s the second loop is 0.5 s old: Restart has gone from 0 to 0.5, Yoyo back from 2 to
    // 1.5.
    EXPECT_NEAR(X(), c.atHalfOfSecondLoop, 1e-3f);
    Run(2.0);
    EXPECT_EQ(X(), c.type == LoopType::Yoyo ? 0.0f : 2.0f);
    EXPECT_EQ(calls, c.callbacks);
    EXPECT_EQ(starts, 1);  // OnStart is for the first start only
  }
}

TEST_F(TweenTest, CompletingASequenceRunsWhatIsLeftInOrder) {
  std::vector<std::string> log;
  SetX(0);
  Sequence s(owner);
  s.Append(MoveX(obj, 1, 1).OnComplete([&] { log.push_back("A"); }))
      .AppendCallback([&] { log.push_back("cb"); })
      .Append(MoveX(obj, 3, 1).OnStart([&] { log.push_back("B+"); }))
      .OnComplete([&] { log.push_back("done"); });
  Run(0.5);
  // Called in the middle of the first move. The rest must run inside this call, because no frame
  // is stepped before the checks.
  s.Complete();
  EXPECT_EQ(log, (std::vector<std::string>{"A", "cb", "B+", "done"}));
  EXPECT_EQ(X(), 3.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, PausedAtCreationStartsWhenPlayed) {
  SetX(0);
  Sequence s(owner);
  s.Append(MoveX(obj, 1, 1).SetEase(Ease::Linear)).SetAutoPlay(false);
  Tween single = ScaleX(obj, 2, 1).SetEase(Ease::Linear);
  single.Pause();
  // A second of frames passes, as long as either tween lasts, and neither may move.
  Run(1);
  EXPECT_EQ(X(), 0.0f);
  EXPECT_FALSE(s.IsPlaying());
  SetX(1);  // read when played
  obj.transform().SetLocalScale({3, 1, 1});
  s.Play();
  single.Play();
  Run(0.5);
  // The move now goes from 1 to 1 and so stays put. A start read at creation would give 0.5.
  EXPECT_EQ(X(), 1.0f);
  EXPECT_NEAR(obj.transform().localScale().x, 2.5f, 1e-3f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStartFoundAtStart) {
  SetX(0);
  MoveX(obj, 2, 1).SetRelative();
  obj.transform().SetLocalEulerAngles({0, 0, 30});
  LocalRotate(obj, {0, 0, 300}, 1, RotateMode::FastBeyond360).SetRelative().SetEase(Ease::Linear);
  SetX(3);  // before the start
  Run(0.5);
  // 30 + 300 / 2 = 180. The short way from 30 to 330 would go back through 0 instead.
  EXPECT_NEAR(obj.transform().localEulerAngles().z, 180, 1e-2f);  // the long way round
  Run(0.6);
  // 3 + 2, with the start read after the object was moved.
  EXPECT_EQ(X(), 5.0f);
  EXPECT_NEAR(obj.transform().localEulerAngles().z, 330, 1e-2f);
}

TEST_F(TweenTest, SpeedBasedDurationFollowsTheDistanceFoundAtStart) {
  SetX(0);
  Tween t = MoveX(obj, 4, 2).SetSpeedBased().SetEase(Ease::Linear);  // 2 units per second
  SetX(-2);                                                          // 6 units at start: 3 s
  Run(1.5);
  // 1.5 s at 2 units per second from -2 gives 1.
  EXPECT_NEAR(X(), 1.0f, 1e-3f);
  // Once the tween has started, Duration reports the time worked out from the distance, not the 2
  // passed in.
  EXPECT_NEAR(t.Duration(), 3.0f, 1e-4f);
  Run(1.6);
  EXPECT_EQ(X(), 4.0f);
}

TEST_F(TweenTest, RotateTakesTheShortWayUnlessAskedNot) {
  obj.transform().SetLocalEulerAngles({0, 0, 350});
  LocalRotate(obj, {0, 0, 10}, 1).SetEase(Ease::Linear);
  Run(0.5);
  // From 350 the short way to 10 is 20 degrees forward, so halfway is 360. The reading may fall
  // just to either side of the turn, and WrapAngle brings both near 0.
  EXPECT_NEAR(WrapAngle(obj.transform().localEulerAngles().z), 0, 1e-2f);
  Run(0.6);
  EXPECT_NEAR(obj.transform().localEulerAngles().z, 10, 1e-3f);

  obj.transform().SetLocalEulerAngles({0, 0, 0});
  LocalRotate(obj, {0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Run(0.25);
  // A quarter of 720 degrees. The short way to 720 would be no turn at all.
  EXPECT_NEAR(obj.transform().localEulerAngles().z, 180, 1e-2f);
}

TEST_F(TweenTest, RoutineAwaitsATween) {
  owner.StartRoutine(owner.AwaitMove(obj.handle()));
  // 27 frames, three short of the 30 the 0.5 s move needs.
  Run(0.45);
  EXPECT_FALSE(owner.resumed);
  Run(0.1);
  EXPECT_TRUE(owner.resumed);
  EXPECT_EQ(X(), 1.0f);
  EXPECT_EQ(owner.resumedFrame, 31u);  // the frame after the one that completed it

  owner.resumed = false;
  // Lasts 10 s, so within this test only the Kill can end the wait.
  Tween t = MoveX(obj, 5, 10);
  owner.StartRoutine(owner.AwaitKilled(t));
  Run(0.1);
  t.Kill();
  Run(0.1);
  EXPECT_TRUE(owner.resumed);
}

}  // namespace
}  // namespace engine::tween
