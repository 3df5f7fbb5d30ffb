/*
 * Plays small controllers through a real Engine in fixed time steps and checks the states, events,
 * track values and wake-ups that result, then feeds the loader bad JSON. The fixture builds a hand
 * with an Animator and a Listener, and a child finger with a Picture that records what the tracks
 * write. A test plays a state or sets a parameter, calls Run to step the engine, and reads the
 * recordings. Those add up over a test, so a test clears the listener's list before counting
 * afresh.
 */
#include "engine/animator/animator.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/renderable.h"

namespace engine {
namespace {

// Hears the animator's events, with the time they came at.
class Listener : public Component, public AnimationEventHandler {
 public:
  std::vector<std::pair<std::string, double>> heard;
  // Called after the event is recorded, so an event still counts when its reaction changes the
  // state or switches the object off.
  std::function<void(std::string_view)> react;
  void OnAnimationEvent(std::string_view name) override {
    heard.emplace_back(std::string(name), Engine::Current().time());
    if (react) react(name);
  }
  int Count(std::string_view name) const {
    int n = 0;
    for (auto& [h, t] : heard) n += h == name ? 1 : 0;
    return n;
  }
};

// Keeps the whole list of sprite swaps, not just the last name, so that a needless repeat of the
// same picture would show up.
class Picture : public Component, public Tintable, public SpriteSwappable {
 public:
  Color color;
  std::vector<std::string> swaps;
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  void SetSpriteByName(std::string_view name) override { swaps.emplace_back(name); }
};

// Idle lists its events out of time order, so it relies on the loader's sort. Click has no listed
// way back: its "next" supplies the transition to Idle at the end. SceneExit has no way out at
// all, so it stays at its end.
const char* kHand = R"({
  "default": "Idle",
  "states": [
    {"name": "Idle", "length": 1.0, "loop": true,
     "tracks": [{"path": "", "property": "scale", "keys": [[0, 1], [0.5, [1.2, 1.2, 1]], [1, 1]]}],
     "events": [{"time": 0.25, "name": "Quarter"}, {"time": 0, "name": "IdleStart"}]},
    {"name": "Click", "length": 0.5, "next": "Idle",
     "tracks": [{"path": "Finger", "property": "position", "keys": [[0, [0, 0]], [0.5, [0, -1]]]},
                {"path": "Finger", "property": "color", "keys": [[0, "#FF0000"], [0.5, [0, 0, 1, 0.5]]]},
                {"path": "Finger", "property": "sprite", "keys": [[0, "up"], [0.25, "down"]]}],
     "events": [{"time": 0.5, "name": "ClickDone"}]},
    {"name": "SceneExit", "length": 1.0,
     "events": [{"time": 0, "name": "DisableTouch"}, {"time": 1.0, "name": "OnPreAnimComplete"}]}
  ],
  "transitions": [
    {"from": "Idle", "to": "Click", "trigger": "Click"},
    {"from": "*", "to": "SceneExit", "trigger": "Exit"}
  ]
})";

// The engine must stay the first member: members are initialised in the order they are declared,
// and the objects and components below are created through it.
struct AnimatorTest : ::testing::Test {
  Engine engine;
  Object& hand = engine.NewObject("Hand");
  Object& finger = engine.NewObject("Finger", &hand);
  Picture& picture = finger.AddComponent<Picture>();
  Listener& listener = hand.AddComponent<Listener>();
  Animator& animator = hand.AddComponent<Animator>();
  float dt = 1 / 60.f;

  void SetUp() override {
    auto r = AnimatorController::FromJson(nlohmann::json::parse(kHand));
    ASSERT_TRUE(r) << r.error;
    animator.controller = r.controller;
  }
  // Rounds to whole frames, so that a quotient just under 15 for 0.25 s at 1/60 still gives 15
  // steps. It uses the current `dt`, so a test that wants another frame length sets that first.
  void Run(double seconds) {
    int n = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < n; ++i) engine.Step(dt);
  }
};

TEST_F(AnimatorTest, LoopingStateFiresEachEventOncePerPassAtItsTime) {
  struct Case {
    const char* name;
    float dt;
    double run;
    int quarters;
    int starts;
  };
  // IdleStart at 0 fires on entry and at the start of every later pass.
  for (Case c : {Case{"frames", 1 / 60.f, 2.5, 3, 3}, Case{"one long frame", 2.5f, 2.5, 3, 3}}) {
    SCOPED_TRACE(c.name);
    listener.heard.clear();
    animator.Play("Idle");
    dt = c.dt;
    Run(c.run);
    EXPECT_EQ(listener.Count("Quarter"), c.quarters);
    EXPECT_EQ(listener.Count("IdleStart"), c.starts);
    EXPECT_TRUE(animator.IsInState("Idle"));
  }
  dt = 1 / 60.f;
  listener.heard.clear();
  double start = engine.time();
  animator.Play("Idle");
  Run(0.5);
  ASSERT_EQ(listener.Count("Quarter"), 1);
  // Quarter is the last event heard here, as the next IdleStart is not due before 1.0. It fires in
  // the first frame that reaches 0.25, hence a window one frame wide.
  double at = listener.heard.back().second - start;
  EXPECT_GE(at, 0.25 - 1e-6);
  EXPECT_LT(at, 0.25 + dt);
  EXPECT_NEAR(hand.transform().localScale().x, 1.2f, 1e-3f);  // the loop's key at 0.5
  Run(2.0);
  // 0.5 s and 2.0 s make 2.5 passes: the normalized time is not wrapped by the loop, while the
  // scale is sampled halfway through the third pass.
  EXPECT_NEAR(animator.normalizedTime(), 2.5f, 1e-3f);
  EXPECT_NEAR(hand.transform().localScale().x, 1.2f, 1e-3f);
}

TEST_F(AnimatorTest, TriggersSwitchStatesAndExitTimeReturns) {
  Run(0.1);
  EXPECT_TRUE(animator.IsInState("Idle"));  // the default state
  animator.SetTrigger("Click");
  engine.Step(dt);
  EXPECT_TRUE(animator.IsInState("Click"));
  Run(0.25);
  // Tracks on the named child: linear position and colour, stepped sprite.
  EXPECT_NEAR(finger.transform().localPosition().y, -0.5f, 0.05f);
  // Halfway through the 0.5 s clip red has gone from 1 to 0.5. One frame changes it by about
  // 0.033, so the tolerance leaves room for being a frame off.
  EXPECT_NEAR(picture.color.r, 0.5f, 0.05f);
  // Two entries after some fifteen frames: the picture is swapped when the key changes, not on
  // each frame.
  EXPECT_EQ(picture.swaps, (std::vector<std::string>{"up", "down"}));
  listener.heard.clear();
  Run(0.3);
  // The click ended, its end event fired once, and the exit-time transition went back.
  EXPECT_TRUE(animator.IsInState("Idle"));
  EXPECT_EQ(listener.Count("ClickDone"), 1);
  EXPECT_EQ(listener.Count("IdleStart"), 1);
  // Idle has no track for the finger, so it keeps the value of Click's last key.
  EXPECT_EQ(finger.transform().localPosition(), Vec3(0, -1, 0));
  EXPECT_LT(animator.normalizedTime(), 0.1f);  // the time past the click's end went on into Idle

  // The trigger was consumed; the any-state trigger works from Idle too.
  Run(0.5);
  EXPECT_TRUE(animator.IsInState("Idle"));
  animator.SetTrigger("Exit");
  // Longer than the 1 s clip, so the end event has had frames in which it could wrongly fire
  // again.
  Run(1.5);
  EXPECT_TRUE(animator.IsInState("SceneExit"));
  EXPECT_EQ(listener.Count("DisableTouch"), 1);
  EXPECT_EQ(listener.Count("OnPreAnimComplete"), 1);  // once, although the clip stays at its end
}

// A clip that plays on keeps the frames coming; one that has ended lets the app sleep until a
// state is played or a parameter set.
TEST_F(AnimatorTest, OnlyAClipThatPlaysOnAsksForFrames) {
  // True when the engine has something due now, so that the app may not sleep.
  auto awake = [&] { return engine.NextDueTime() <= engine.time(); };
  Run(2.0);
  EXPECT_TRUE(awake()) << "the idle loop";
  animator.SetTrigger("Click");
  engine.Step(dt);
  ASSERT_TRUE(animator.IsInState("Click"));
  Run(0.4);
  EXPECT_TRUE(awake()) << "the click has its end to reach and its way back to Idle";
  Run(0.2);
  EXPECT_TRUE(animator.IsInState("Idle"));
  animator.SetTrigger("Exit");
  engine.Step(dt);
  ASSERT_TRUE(animator.IsInState("SceneExit"));
  Run(0.9);
  EXPECT_TRUE(awake()) << "the exit is still playing";
  // 0.9 s and 0.2 s pass the end at 1.0. SceneExit does not loop, and its trigger was used up on
  // the way in, so nothing is left to wait for.
  Run(0.2);
  EXPECT_FALSE(awake()) << "the exit has ended and nothing leads on from it";
  EXPECT_EQ(engine.NextDueTime(), std::numeric_limits<double>::infinity());
  animator.Play("Idle");
  EXPECT_TRUE(awake()) << "a state played";
  Run(0.1);
  animator.SetTrigger("Exit");
  Run(1.2);
  ASSERT_FALSE(awake());
  // No transition uses this name: setting a parameter wakes the animator whether or not it matters
  // to the controller.
  animator.SetBool("Anything", true);
  EXPECT_TRUE(awake()) << "a parameter set";
}

TEST_F(AnimatorTest, AnEventMayPlayAnotherState) {
  // DisableTouch sits at time 0 of SceneExit, so Play is called from inside the firing of the
  // entry events, and the animator must go on with Click.
  listener.react = [&](std::string_view name) {
    if (name == "DisableTouch") animator.Play("Click");
  };
  animator.Play("SceneExit");
  Run(0.1);
  EXPECT_TRUE(animator.IsInState("Click"));
  EXPECT_EQ(listener.Count("DisableTouch"), 1);
  EXPECT_EQ(listener.Count("OnPreAnimComplete"), 0);
}

// A game that moves on at the end of a clip may switch the animator's own object off; the
// animator forgets its state and the frame ends there.
TEST_F(AnimatorTest, AnEventMaySwitchItsOwnObjectOff) {
  // ClickDone is due at 0.5, exactly when the exit to Idle is due as well, so the object goes off
  // while the animator is still busy with that moment.
  listener.react = [&](std::string_view name) {
    if (name == "ClickDone") hand.SetActive(false);
  };
  animator.Play("Click");
  Run(0.6);
  EXPECT_EQ(listener.Count("ClickDone"), 1);
  EXPECT_FALSE(hand.activeSelf());
  hand.SetActive(true);
  Run(0.1);
  EXPECT_TRUE(animator.IsInState("Idle")) << "back from the default state";
}

TEST_F(AnimatorTest, TrackToMissingChildIsSkippedWithOneWarning) {
  std::vector<std::string> warnings;
  // The sink writes to the local `warnings`, so it must be removed before the test ends. That
  // happens ahead of the ASSERT below, which would leave the test early.
  int sink = log::AddSink([&](log::Level l, std::string_view m) {
    if (l == log::Level::Warning) warnings.emplace_back(m);
  });
  // `finger` and `picture` must not be used after this. Click has three tracks on the path
  // "Finger", hence three warnings over 24 frames.
  Destroy(&finger);
  animator.Play("Click");
  Run(0.4);
  log::RemoveSink(sink);
  EXPECT_TRUE(animator.IsInState("Click"));
  ASSERT_EQ(warnings.size(), 3u);  // one per track, not one per frame
  EXPECT_NE(warnings[0].find("no child 'Finger'"), std::string::npos);
}

TEST(AnimatorParametersTest, StandingConditionsSwitchWhileTheyHold) {
  Engine engine;
  Object& o = engine.NewObject("Walker");
  auto& listener = o.AddComponent<Listener>();
  auto& animator = o.AddComponent<Animator>();
  // No "default" is given, so the first state, Stand, is the one to start in.
  auto r = AnimatorController::FromJson(nlohmann::json::parse(R"({
    "states": [{"name": "Stand", "length": 1, "loop": true},
               {"name": "Walk", "length": 1, "loop": true, "events": [{"time": 0, "name": "Step"}]},
               {"name": "Run", "length": 1, "loop": true}],
    "transitions": [{"from": "Stand", "to": "Walk", "when": {"Walking": true}},
                    {"from": "Walk", "to": "Stand", "when": {"Walking": false}},
                    {"to": "Run", "when": {"Speed": 2}}]})"));
  ASSERT_TRUE(r) << r.error;
  animator.controller = r.controller;
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) engine.Step(1 / 60.f);
  };
  // Walking has not been set yet, and that does not satisfy a condition asking for true.
  frames(2);
  EXPECT_TRUE(animator.IsInState("Stand"));
  animator.SetBool("Walking", true);
  frames(30);
  EXPECT_TRUE(animator.IsInState("Walk"));
  EXPECT_EQ(listener.Count("Step"), 1);  // entered once, not again every frame
  animator.SetInteger("Speed", 2);
  frames(30);
  EXPECT_TRUE(animator.IsInState("Run"));
  EXPECT_NEAR(animator.normalizedTime(), 0.5f, 0.02f);  // the any-state rule does not restart it
  // The way back to Stand starts from Walk, so it does not apply in Run.
  animator.SetBool("Walking", false);
  frames(1);
  EXPECT_TRUE(animator.IsInState("Run"));

  // Switched off and on again, it starts over from its default state.
  animator.SetInteger("Speed", 0);
  // Speed is 0 and Walking is false by now, so no condition leads away from Stand once the object
  // is back on.
  o.SetActive(false);
  frames(1);
  o.SetActive(true);
  frames(1);
  EXPECT_TRUE(animator.IsInState("Stand"));
}

TEST(AnimatorControllerTest, BadInputGivesAnErrorNotAnException) {
  struct Case {
    const char* json;
    const char* mentions;
  };
  // Each text is well-formed JSON that breaks a rule of the loader; `mentions` is a piece of the
  // message that shows the intended check caught it.
  const Case cases[] = {
      {R"([])", "controller"},
      {R"({"states": []})", "states"},
      {R"({"states": [{"name": "A"}]})", "length"},
      {R"({"states": [{"name": "A", "length": 1}, {"name": "A", "length": 1}]})", "duplicate"},
      {R"({"states": [{"name": "A", "length": 1, "tracks": [{"property": "size", "keys": [[0, 1]]}]}]})",
       "size"},
      {R"({"states": [{"name": "A", "length": 1, "tracks": [{"property": "scale", "keys": [[0.5, 1], [0.2, 1]]}]}]})",
       "order"},
      {R"({"states": [{"name": "A", "length": 1, "tracks": [{"property": "color", "keys": [[0, "red"]]}]}]})",
       "colour"},
      {R"({"states": [{"name": "A", "length": 1, "events": [{"time": 2, "name": "E"}]}]})", "outside"},
      {R"({"states": [{"name": "A", "length": 1}], "transitions": [{"from": "A", "to": "B"}]})", "'B'"},
      {R"({"states": [{"name": "A", "length": 1}], "default": "Z"})", "default"},
      {R"({"states": [{"name": "A", "length": "long"}]})", "number"},
      // Numbers a float cannot hold: they would play as infinity and NaN.
      {R"({"states": [{"name": "A", "length": 1e100, "loop": true}]})", "range"},
      {R"({"states": [{"name": "A", "length": 1, "speed": -1e39}]})", "range"},
      {R"({"states": [{"name": "A", "length": 1, "tracks": [{"property": "scale", "keys": [[0, 1e39]]}]}]})",
       "range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // The text is parsed outside FromJson, so it has to be valid JSON. 1e100 and -1e39 fit a
    // double and get through the parser; the loader's float check is what refuses them.
    auto r = AnimatorController::FromJson(nlohmann::json::parse(c.json));
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
  }
  // "Bad" has a number where the list of states belongs; it is left out and "Good" still loads.
  auto table = LoadAnimatorControllers(
      nlohmann::json::parse(R"({"Good": {"states": [{"name": "A", "length": 1}]}, "Bad": {"states": 3}})"));
  EXPECT_EQ(table.size(), 1u);
  EXPECT_EQ(table.count("Good"), 1u);
}

}  // namespace
}  // namespace engine
