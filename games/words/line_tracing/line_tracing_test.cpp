#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/testing/app_test.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "games/words/common/trace_finger.h"
#include "games/words/line_tracing/game_handler_tracing.h"
#include "games/words/line_tracing/game_switch_handler_tracing.h"

namespace Zentaly::Games::Tracing {
namespace {

struct TraceRun {
  const char* gameName;
  const char* instruction;
  int fps;
  bool fromPoint2;
};
void PrintTo(const TraceRun& r, std::ostream* os) {
  *os << r.gameName << " " << r.fps << (r.fromPoint2 ? " back" : "");
}

class LineTracingTest : public Testing::AppTest, public ::testing::WithParamInterface<TraceRun> {
 protected:
  Words::TraceFinger finger_{[this]() -> engine::testing::HeadlessApp& { return app(); }};
  void Frame() { finger_.Frame(); }
  void Frames(float seconds) { finger_.Frames(seconds); }
  void Down(engine::Vec3 w) { finger_.Down(w); }
  void Move(engine::Vec3 w) { finger_.Move(w); }
  void Up(engine::Vec3 w) { finger_.Up(w); }
  void Slide(const std::vector<engine::Vec3>& path, const std::function<void()>& eachFrame = {}) {
    finger_.Slide(path, eachFrame);
  }
  static std::vector<engine::Vec3> MiddleLine(GameHandler_Tracing& stroke, bool fromPoint2) {
    return Words::TraceFinger::MiddleLine(*stroke.tracePath, fromPoint2);
  }
  GameHandler_Tracing* Current() {
    auto* switcher = GameSwitchHandler_Tracing::Instance();
    if (!switcher || switcher->gameIndex >= static_cast<int>(switcher->games.size())) return nullptr;
    return switcher->games[switcher->gameIndex]->GetComponent<GameHandler_Tracing>();
  }
  int WrongHeard() {
    int n = 0;
    for (auto& c : Played()) n += IsWrongClip(c);
    return n;
  }
};

// Every stroke of every entry: a trace that runs beside the path, just outside the
// tolerance, is cancelled with the wrong sound after the same time at any frame rate and
// leaves no line; a trace along the path from either end completes the stroke.
TEST_P(LineTracingTest, EveryStrokeTracedFromItsListEntryThenBackToTheList) {
  const TraceRun& run = GetParam();
  finger_.dt = 1.0f / static_cast<float>(run.fps);
  ASSERT_TRUE(OpenGame("Letters", run.gameName));
  auto* switcher = app().FindComponent<GameSwitchHandler_Tracing>();
  ASSERT_NE(switcher, nullptr);
  int strokes = static_cast<int>(switcher->games.size());
  ASSERT_GE(strokes, 3);
  for (int i = 0; i < strokes; ++i) {
    GameHandler_Tracing* stroke = nullptr;
    ASSERT_TRUE(app().RunUntil(
        [&] { return (stroke = Current()) && switcher->gameIndex == i && stroke->open(); }, 10))
        << "stroke " << i;
    ASSERT_TRUE(app().RunUntil([&] { return TimesHeard(run.instruction) == i + 1; }, 2))
        << "said at every stroke";
    auto line = MiddleLine(*stroke, run.fromPoint2);
    if (i == 0 && run.fps == 60 && !run.fromPoint2) Screenshot(std::string("line_tracing_") + run.gameName);

    // A stray: from the marker straight off the path, then on beside it.
    engine::Vec3 along = line[1] - line[0];
    engine::Vec3 normal = engine::Vec3{-along.y, along.x, 0} * (1.0f / along.Length());
    int wrongBefore = WrongHeard();
    Down(line[0]);
    ASSERT_TRUE(stroke->tracing());
    Frames(0.1f);
    // The finger jumps off the path: the point follows it there, and touches the path no more.
    Move(line[0] + normal * 1.4f);
    double leftAt = engine::Time::time();
    std::vector<engine::Vec3> beside;
    for (auto p : line) beside.push_back(p + normal * 1.4f);
    double cancelledAt = 0;
    Slide(beside, [&] {
      if (!cancelledAt && WrongHeard() > wrongBefore) cancelledAt = engine::Time::time();
    });
    EXPECT_GT(cancelledAt, 0) << "the stray is cancelled";
    EXPECT_FALSE(stroke->tracing()) << "a stray line is not kept";
    EXPECT_FALSE(stroke->isGameOver());
    EXPECT_EQ(WrongHeard(), wrongBefore + 1) << "once";
    // Seven physics steps (0.14 s) after the point left the path, at 60 and at 300 frames a second.
    EXPECT_NEAR(cancelledAt - leftAt, 0.14, 0.045);
    Up(beside.back());
    Frames(0.2f);

    // Lifting the finger half-way removes the trace without a sound.
    if (i == 0) {
      size_t mark = Played().size();
      Down(line[0]);
      Frames(0.1f);
      // Up to the middle of the stroke (two fifths of a straight one).
      std::vector<engine::Vec3> half(line.begin(), line.begin() + static_cast<long>(line.size() / 2) + 1);
      if (line.size() == 2) half.back() = line[0] + (line[1] - line[0]) * 0.4f;
      Slide(half);
      EXPECT_TRUE(stroke->tracing());
      if (run.fps == 60 && !run.fromPoint2) Screenshot(std::string("line_tracing_half_") + run.gameName);
      Up(half.back());
      Frame();
      EXPECT_FALSE(stroke->tracing());
      EXPECT_FALSE(stroke->isGameOver());
      for (auto& c : PlayedSince(mark)) EXPECT_FALSE(c.ends_with("_Nubo")) << c;
    }

    // The trace along the path.
    size_t mark = Played().size();
    Down(line[0]);
    Frames(0.1f);
    Slide(line);
    Frames(0.1f);
    EXPECT_TRUE(stroke->isGameOver()) << run.gameName << " stroke " << i;
    int praised = 0;
    for (auto& c : PlayedSince(mark))
      praised += c == "amazing!_Nubo" || c == "good answer!_Nubo" || c == "good job!_Nubo";
    EXPECT_EQ(praised, 1) << "the end is praised once";
    Up(line.back());
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 5));
  ASSERT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 2));
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

INSTANTIATE_TEST_SUITE_P(
    Entries, LineTracingTest,
    ::testing::Values(TraceRun{"LineTracing", "let's trace straight lines_Nubo", 60, false},
                      TraceRun{"LineTracing", "let's trace straight lines_Nubo", 300, true},
                      TraceRun{"CurveTracing", "let's trace curved lines_Nubo", 60, false},
                      TraceRun{"CurveTracing", "let's trace curved lines_Nubo", 300, true},
                      TraceRun{"ZigZagTracing", "let's trace zig-zag lines_Nubo", 60, false},
                      TraceRun{"ZigZagTracing", "let's trace zig-zag lines_Nubo", 300, true},
                      TraceRun{"ZigZagTracing", "let's trace zig-zag lines_Nubo", 60, true},
                      TraceRun{"CurveTracing", "let's trace curved lines_Nubo", 300, false}),
    [](const auto& info) {
      return std::string(info.param.gameName) + "_" + std::to_string(info.param.fps) +
             (info.param.fromPoint2 ? "_back" : "");
    });

}  // namespace
}  // namespace Zentaly::Games::Tracing
