/*
 * Plays a short scripted routine without a window and checks when it moves from state to state.
 * The story's coroutine enters a state, arms an object or starts a wait, and goes on once that is
 * over. The test steps the clock, taps and drags, then reads the current state, the recorded entry
 * times and which colliders are enabled. The fixture fills in the story's handles before the app's
 * first step.
 */
#include "games/lifeskills/common/scripted_routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/touch/click_handler.h"
#include "core/touch/drag_drop_handler.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/testing/headless_app.h"

namespace Zentaly::Games::LifeSkills {
namespace {

// A story of five states: a pause, an armed tap, an armed drop, a line without its clip,
// and the end.
class Story : public ScriptedRoutine {
 public:
  engine::Handle<engine::Object> button, piece, target;
  std::vector<std::pair<int, double>> reached;  // state, time

 protected:
  engine::Routine StartGame() override {
    Mark(0);
    co_await engine::Wait(2.0f);
    Mark(1);
    ArmTap(button, button->transform().position());
    co_await UntilActionDone();
    Done(button);
    Mark(2);
    ArmDrag(piece, target, piece->transform().position(), target->transform().position(), Follow::Itself, true);
    co_await UntilActionDone();
    Mark(3);
    // A null clip gives nothing to wait for, so states 3 and 4 follow in one go and the test finds
    // 4 right after the drop.
    co_await engine::Wait(PlayAudio(nullptr));
    Mark(4);
  }
  void SetAllColliderFalse() override {
    for (auto* h : {&button, &piece, &target}) ToggleCollider(*h, false);
  }

 private:
  // States are entered in order from 0, so the entry at index n of reached belongs to state n; the
  // timing check relies on that.
  void Mark(int s) {
    Enter(s);
    reached.emplace_back(s, engine::Time::time());
  }
};

class ScriptedRoutineTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessApp app{{.openCatalogue = false}};
  Story* story = nullptr;

  static engine::Object& Box(const char* name, engine::Vec3 at) {
    engine::Object& o = engine::NewObject(name);
    o.transform().SetPosition(at);
    o.AddComponent<engine::BoxCollider2D>().size = {1, 1};
    return o;
  }
  static bool Enabled(const engine::Handle<engine::Object>& o) {
    return o->GetComponent<engine::Collider2D>()->enabled();
  }

  void SetUp() override {
    engine::Object& cam = engine::NewObject("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<engine::Camera>();
    engine::Object& button = Box("Button", {-3, 2, 0});
    button.AddComponent<ClickHandler>();
    engine::Object& piece = Box("Piece", {-3, -2, 0});
    piece.AddComponent<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
    piece.AddComponent<DragDropHandler>();
    engine::Object& target = Box("Target", {3, -2, 0});
    // Every collider starts disabled, so one found enabled later must have been armed by the
    // routine.
    for (auto* o : {&button, &piece, &target}) o->GetComponent<engine::Collider2D>()->SetEnabled(false);
    engine::Object& host = engine::NewObject("Story");
    story = &host.AddComponent<Story>();
    story->button = button.handle();
    story->piece = piece.handle();
    story->target = target.handle();
    app.Step();
  }
};

TEST_F(ScriptedRoutineTest, StatesWaitTheirSecondsOrTheChildAndAMissedDropComesBack) {
  ASSERT_FALSE(story->reached.empty());
  app.StepSeconds(1.0f);
  EXPECT_EQ(story->state(), 0);
  EXPECT_FALSE(Enabled(story->button)) << "nothing is armed during a pause";
  // Together with the first second this makes 2.1 s, just past the 2 s pause.
  app.StepSeconds(1.1f);
  ASSERT_EQ(story->state(), 1);
  // The wait can only end on a frame, so the tolerance is one and a half frames at 60 per second,
  // 0.025 s.
  EXPECT_NEAR(story->reached[1].second - story->reached[0].second, 2.0, 1.5 / 60);

  // The armed tap waits for the child, however long.
  app.StepSeconds(10.0f);
  EXPECT_EQ(story->state(), 1);
  EXPECT_TRUE(Enabled(story->button));
  app.Tap(*story->button);
  app.Step();
  ASSERT_EQ(story->state(), 2);
  EXPECT_FALSE(Enabled(story->button)) << "done closes the target";

  // A drop beside the target glides back with its collider off, then can be tried again.
  const engine::Vec3 home = story->piece->transform().position();
  // The target's box spans 2.5 to 3.5 across and -2.5 to -1.5 up, so a drop at (0, 3) misses it
  // clearly.
  app.Drag(*story->piece, {0, 3, 0}, 0.3f);
  EXPECT_FALSE(Enabled(story->piece));
  app.StepSeconds(0.6f);
  EXPECT_LT((story->piece->transform().position() - home).Length(), 1e-3f);
  EXPECT_TRUE(Enabled(story->piece));
  EXPECT_EQ(story->state(), 2);
  app.Drag(*story->piece, story->target->transform().position(), 0.3f);
  app.Step();
  ASSERT_EQ(story->state(), 4) << "a line whose clip is missing counts as no time";
  EXPECT_FALSE(Enabled(story->piece));
  EXPECT_FALSE(Enabled(story->target));
}

}  // namespace
}  // namespace Zentaly::Games::LifeSkills
