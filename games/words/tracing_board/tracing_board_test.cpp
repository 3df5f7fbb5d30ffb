/*
 * Plays the letter and number boards end to end with a simulated finger. The shared fixture finds
 * the stroke that is open on the current letter, takes its middle line and drives press, slide and
 * lift along it. Letters and strokes open over time, so the tests poll the board with time-limited
 * waits, and they read played clips from a marked place in the log. One test takes a board through
 * its repeats, a switch on the bar, the wrap to the first letter and the exit; the other sweeps
 * the strokes themselves at two frame rates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/testing/app_test.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/words/common/trace_finger.h"
#include "games/words/tracing_board/alphabet_path_handler.h"
#include "games/words/tracing_board/alphabet_scroll_handler.h"
#include "games/words/tracing_board/alphabet_setup.h"
#include "games/words/tracing_board/alphabet_trace.h"

namespace Zentaly::Games::Words {
namespace {

// shot names the screenshots and, in the suite below, the test case too, so it may hold only
// letters, digits and underscores.
struct BoardEntry {
  const char* gameName;
  const char* first;  // the clip of the first letter
  const char* last;   // ... and of the last
  const char* shot;
};
// GoogleTest finds this by argument lookup and prints the board's name in its reports; without it
// a parameter shows up as raw bytes.
void PrintTo(const BoardEntry& b, std::ostream* os) { *os << b.gameName; }

class TracingBoardTest : public Testing::AppTest {
 protected:
  // The finger takes a callable, so app() need not be evaluated while the fixture's members are
  // still being constructed.
  Words::TraceFinger finger_{[this]() -> engine::testing::HeadlessApp& { return app(); }};
  void Frames(float seconds) { finger_.Frames(seconds); }
  void Down(engine::Vec3 w) { finger_.Down(w); }
  void Up(engine::Vec3 w) { finger_.Up(w); }
  void Slide(const std::vector<engine::Vec3>& path) { finger_.Slide(path); }
  static AlphabetSetup* Board() { return AlphabetSetup::Instance(); }
  static AlphabetScrollHandler* Bar() { return AlphabetScrollHandler::Instance(); }
  // Gives the stroke that can be traced now, or null while there is none: no letter, an inactive
  // letter, all strokes done (currentCount has reached paths.size()) or a stroke not yet shown.
  // The tests poll it, so a null mostly means wait.
  static AlphabetTrace* OpenStroke(AlphabetPathHandler* letter) {
    if (!letter || !letter->object().activeInHierarchy()) return nullptr;
    int i = letter->currentCount();
    if (i >= static_cast<int>(letter->paths.size()) || !letter->paths[i]->activeInHierarchy()) return nullptr;
    return letter->paths[i]->GetComponent<AlphabetTrace>();
  }
  static std::vector<engine::Vec3> MiddleLine(AlphabetTrace& stroke, bool fromPoint2) {
    return Words::TraceFinger::MiddleLine(*stroke.tracePath, fromPoint2);
  }
  // Traces every stroke of the letter on the board, each along its middle line.
  ::testing::AssertionResult TraceLetter(bool fromPoint2 = false) {
    AlphabetPathHandler* letter = Board()->currentLetter();
    if (!letter) return ::testing::AssertionFailure() << "no letter";
    for (size_t i = 0; i < letter->paths.size(); ++i) {
      AlphabetTrace* stroke = nullptr;
      // The condition also stores the stroke it finds. Which one that is comes from the letter's
      // own count; i only bounds the loop and names the stroke in messages.
      if (!app().RunUntil([&] { return (stroke = OpenStroke(letter)) != nullptr; }, 3))
        return ::testing::AssertionFailure() << letter->LetterName() << " stroke " << i << " never opens";
      auto line = MiddleLine(*stroke, fromPoint2);
      Down(line[0]);
      Frames(0.05f);
      Slide(line);
      Frames(0.05f);
      Up(line.back());
      if (!stroke->isPatternComplete())
        return ::testing::AssertionFailure() << letter->LetterName() << " stroke " << i << " not completed";
    }
    return ::testing::AssertionSuccess();
  }
  // Waits for the letter after the current one's repeat (3.5 s after its last stroke).
  bool NextLetterPlaced(AlphabetPathHandler* old) {
    // old is compared by address and never read, so it may already be gone. A repeat of the same
    // letter counts too, as long as it is another object.
    return app().RunUntil(
        [&] {
          auto* now = Board()->currentLetter();
          return now && now != old && OpenStroke(now);
        },
        6);
  }
  // -1 stands for no letter and equals no button index.
  int Index() { return Board()->currentLetter() ? Board()->currentLetter()->alphabetNum : -1; }
};

// AppTest is already a fixture, so only the parameter interface is mixed in; TestWithParam would
// bring a second Test base.
class TracingBoardEntryTest : public TracingBoardTest, public ::testing::WithParamInterface<BoardEntry> {};

TEST_P(TracingBoardEntryTest, ThreeTracesMoveOnTheBarSwitchesTheLastWrapsAndBackLeaves) {
  const BoardEntry& board = GetParam();
  ASSERT_TRUE(OpenGame("Letters", board.gameName));
  ASSERT_TRUE(app().RunUntil([&] { return Board() && OpenStroke(Board()->currentLetter()); }, 5));
  ASSERT_TRUE(app().RunUntil([&] { return Heard("trace the letter_Nubo"); }, 1));
  EXPECT_EQ(Index(), 0);
  AlphabetScrollHandler* bar = Bar();
  ASSERT_NE(bar, nullptr);
  int count = bar->buttonCount();
  EXPECT_EQ(bar->CurrectActiveButton(), bar->Button(0));
  Screenshot(std::string("tracing_board_") + board.shot);

  // Three traces of the first letter, each spoken and starred, then the second letter.
  for (int trace = 0; trace < AlphabetSetup::TracesPerLetter; ++trace) {
    AlphabetPathHandler* letter = Board()->currentLetter();
    EXPECT_EQ(Board()->tracedAlphabetCount(), trace);
    // Earlier traces of this letter have played the same clip, so only clips from here on are
    // counted.
    size_t mark = Played().size();
    ASSERT_TRUE(TraceLetter());
    if (trace == 0) {
      ASSERT_TRUE(app().RunUntil([&] { return letter->originalSprite->activeSelf(); }, 2));
      Screenshot(std::string("tracing_board_done_") + board.shot);
    }
    ASSERT_TRUE(app().RunUntil(
        [&] {
          auto spoken = PlayedSince(mark);
          return std::count(spoken.begin(), spoken.end(), std::string(board.first)) == 1;
        },
        2))
        << "the finished letter is spoken";
    ASSERT_TRUE(NextLetterPlaced(letter)) << "trace " << trace;
  }
  EXPECT_EQ(Index(), 1) << "the third trace moves the board on";
  EXPECT_EQ(bar->CurrectActiveButton(), bar->Button(1));
  // The channels are compared without tolerance, so the colour has to be taken over unchanged.
  engine::Color got = Board()->currentLetter()->alphabetColor, want = bar->Button(1)->color;
  EXPECT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b && got.a == want.a)
      << "the letter takes its button's colour";
  EXPECT_EQ(bar->bgImg->sprite, bar->Button(1)->background);

  // Held, the right side button scrolls the bar until the last button shows; a tap on it
  // switches to the last letter at once and starts its count afresh.
  engine::Object* last = &bar->Button(count - 1)->object();
  engine::Vec2 right = app().ScreenPointOf(*bar->rightBtn);
  engine::Input::InjectPointerDown(0, right);
  ASSERT_TRUE(app().RunUntil([&] { return last->activeInHierarchy(); }, 5));
  // The pointer stays down for three more steps after the last button turns active, then is
  // lifted, so that the press on the side button has ended before the tap.
  app().Step(3);
  engine::Input::InjectPointerUp(0, right);
  app().Step(2);
  app().Tap(*last);
  ASSERT_TRUE(
      app().RunUntil([&] { return Index() == count - 1 && OpenStroke(Board()->currentLetter()); }, 2));
  EXPECT_EQ(Board()->tracedAlphabetCount(), 0);
  EXPECT_EQ(bar->CurrectActiveButton(), bar->Button(count - 1));

  // Three traces of the last letter wrap to the first.
  for (int trace = 0; trace < AlphabetSetup::TracesPerLetter; ++trace) {
    AlphabetPathHandler* letter = Board()->currentLetter();
    size_t mark = Played().size();
    // The middle trace of the three starts from the other end, so a letter is shown to count in
    // either direction.
    ASSERT_TRUE(TraceLetter(trace == 1));
    ASSERT_TRUE(app().RunUntil(
        [&] {
          auto s = PlayedSince(mark);
          return std::count(s.begin(), s.end(), std::string(board.last)) == 1;
        },
        2));
    ASSERT_TRUE(NextLetterPlaced(letter));
  }
  EXPECT_EQ(Index(), 0) << "after the last comes the first";
  EXPECT_EQ(bar->CurrectActiveButton(), bar->Button(0));
  EXPECT_FALSE(VictoryShown()) << "the board has no end of its own";

  // Mid-trace, the back button leaves and nothing of the board goes on.
  AlphabetTrace* stroke = OpenStroke(Board()->currentLetter());
  ASSERT_NE(stroke, nullptr);
  auto line = MiddleLine(*stroke, false);
  Down(line[0]);
  // Only half of the first segment: from (0, 0) towards (2, 0) the finger stops at (1, 0).
  Slide(std::vector<engine::Vec3>{line[0], line[0] + (line[1] - line[0]) * 0.5f});
  Up(line[0]);
  ASSERT_TRUE(LeaveByBack());
  size_t mark = Played().size();
  // Five seconds outlast the 3.5 s repeat, so a delayed clip that survived the exit would be
  // caught here.
  app().StepSeconds(5);
  EXPECT_EQ(app().FindComponent<AlphabetSetup>(), nullptr);
  for (const auto& clip : PlayedSince(mark)) EXPECT_FALSE(clip.ends_with("_Nubo")) << clip;
  ExpectNoMissingAssets();
}

INSTANTIATE_TEST_SUITE_P(Boards, TracingBoardEntryTest,
                         ::testing::Values(BoardEntry{"Capital Letters", "a_Nubo", "z_Nubo",
                                                      "capital_letters"},
                                           BoardEntry{"Small Letters", "a_Nubo", "z_Nubo", "small_letters"},
                                           BoardEntry{"Numbers", "0_Nubo", "9_Nubo", "numbers"}),
                         [](const auto& info) { return std::string(info.param.shot); });

// One pass over a board: fps sets the finger's time step, fromPoint2 the end it starts from.
struct Sweep {
  const char* gameName;
  int fps;
  bool fromPoint2;
};
void PrintTo(const Sweep& s, std::ostream* os) { *os << s.gameName << " " << s.fps; }

class TracingBoardStrokesTest : public TracingBoardTest, public ::testing::WithParamInterface<Sweep> {};

// Every stroke of every letter: a finger that leaves the stroke, just past the tolerance,
// loses the trace at once; a trace along the stroke from the given end completes it.
TEST_P(TracingBoardStrokesTest, EveryStrokeCompletesAlongItsPathAndNotBesideIt) {
  const Sweep& sweep = GetParam();
  ASSERT_TRUE(OpenGame("Letters", sweep.gameName));
  finger_.dt = 1.0f / static_cast<float>(sweep.fps);
  ASSERT_TRUE(app().RunUntil([&] { return Board() && OpenStroke(Board()->currentLetter()); }, 5));
  AlphabetScrollHandler* bar = Bar();
  int strokes = 0, strayed = 0;
  for (int index = 0; index < bar->buttonCount(); ++index) {
    // Index 0 is on the board from the start; the others are switched to directly, without
    // scrolling the bar.
    if (index > 0) Board()->OnButtonPress(*bar->Button(index));  // the bar's own press is proven above
    AlphabetPathHandler* letter = nullptr;
    ASSERT_TRUE(app().RunUntil([&] { return (letter = Board()->currentLetter()) && OpenStroke(letter); }, 2));
    // The previous letter could also satisfy the wait, so this check proves that the press has
    // changed it.
    ASSERT_EQ(letter->alphabetNum, index);
    for (size_t i = 0; i < letter->paths.size(); ++i) {
      AlphabetTrace* stroke = nullptr;
      ASSERT_TRUE(app().RunUntil([&] { return (stroke = OpenStroke(letter)) != nullptr; }, 2));
      auto line = MiddleLine(*stroke, sweep.fromPoint2);
      engine::Vec3 along = line[1] - line[0];
      // The first segment turned by 90 degrees and cut to length 1: (3, 4) becomes (-0.8, 0.6).
      // The first two points must differ, or the length is zero.
      engine::Vec3 normal = engine::Vec3{-along.y, along.x, 0} * (1.0f / along.Length());
      // The tolerance is in the letter's own units and scaled to the world. At scale 0.5 it is
      // 0.15, and the stray goes 0.4 to the side.
      float tolerance = 0.3f * letter->object().transform().lossyScale().x;
      float past = tolerance + 0.25f;
      // The stray leaves to the side where nothing else of the stroke lies.
      auto clearance = [&](engine::Vec3 q) {
        float best = 1e9f;
        for (size_t k = 1; k < line.size(); ++k) {
          engine::Vec3 a = line[k - 1], ab = line[k] - a;
          float t = std::clamp(engine::Vec3::Dot(q - a, ab) / std::max(1e-6f, engine::Vec3::Dot(ab, ab)),
                               0.0f, 1.0f);
          best = std::min(best, (q - (a + ab * t)).Length());
        }
        return best;
      };
      if (clearance(line[0] - normal * past) > clearance(line[0] + normal * past)) normal = normal * -1.0f;
      // Some shapes leave no fair side to stray to. The stray point must be clear of the whole
      // line, which a tight curve can prevent, and the two ends must lie well apart, which rules
      // out closed strokes. At scale 1 that means a clearance above 0.35 and ends more than 1.15
      // apart.
      bool strayable = clearance(line[0] + normal * past) > tolerance + 0.05f &&
                       (line.back() - line[0]).Length() > past + 0.6f;
      ++strokes;
      if (strayable) {
        ++strayed;
        Down(line[0]);
        EXPECT_TRUE(stroke->tracing()) << letter->LetterName() << " " << i;
        Frames(0.05f);
        Slide(std::vector<engine::Vec3>{line[0], line[0] + normal * past});
        Frames(0.05f);
        // Checked while the finger is still down, so the distance and not the lift has ended the
        // trace.
        EXPECT_FALSE(stroke->tracing())
            << letter->LetterName() << " stroke " << i << " kept a trace beside it";
        Up(line[0] + normal * past);
        EXPECT_FALSE(stroke->isPatternComplete());
      }
      // The same stroke is now traced in full, which also shows that a lost trace can be started
      // again.
      Down(line[0]);
      Frames(0.05f);
      Slide(line);
      Frames(0.05f);
      Up(line.back());
      EXPECT_TRUE(stroke->isPatternComplete()) << letter->LetterName() << " stroke " << i;
      // A failed stroke ends only this letter; the sweep goes on with the next index.
      if (!stroke->isPatternComplete()) break;
    }
  }
  // Keeps the strayable filter from skipping too much. The integer division rounds down: of 50
  // strokes at least 33 must have been strayed from.
  EXPECT_GE(strayed, strokes * 2 / 3) << "strays tried on " << strayed << " of " << strokes << " strokes";
}

// Each board runs once at each rate and once from each end, in two runs instead of four.
INSTANTIATE_TEST_SUITE_P(Strokes, TracingBoardStrokesTest,
                         ::testing::Values(Sweep{"Capital Letters", 60, false},
                                           Sweep{"Capital Letters", 300, true},
                                           Sweep{"Small Letters", 60, true},
                                           Sweep{"Small Letters", 300, false}, Sweep{"Numbers", 60, false},
                                           Sweep{"Numbers", 300, true}),
                         [](const auto& info) {
                           std::string name = info.param.gameName;
                           // Test names allow no spaces, and the rate keeps a board's two runs
                           // apart, as in Capital_Letters_60.
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name + "_" + std::to_string(info.param.fps);
                         });

}  // namespace
}  // namespace Zentaly::Games::Words
