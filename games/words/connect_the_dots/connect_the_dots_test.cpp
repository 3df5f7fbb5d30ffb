/*
 * Plays two dot-joining games from list entry to victory with a simulated finger, and checks their
 * name parsing, level parsing and puzzle selection directly. The full-game tests poll with
 * RunUntil until a level accepts input, drag the finger through world positions read from the
 * dots, and compare the game's remaining segments and lines with what was drawn. Praise and letter
 * sounds are checked through a mark: the length of the played list is taken before an action, and
 * only later clips count. Two fixtures play from a changed copy of the catalogue to reach unusual
 * entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "app/testing/app_test.h"
#include "app/testing/catalogue_copy.h"
#include "core/game_host/game_counter.h"
#include "core/tutorial/hand_instruction_handler.h"
#include "engine/assets/template.h"
#include "engine/render/line_renderer.h"
#include "games/words/common/trace_finger.h"
#include "games/words/connect_the_dots/game_data_handler_ctda.h"
#include "games/words/connect_the_dots/game_handler_ctd.h"
#include "games/words/connect_the_dots/game_handler_ctda.h"

namespace Zentaly::Games {
namespace {

using ConnectTheDots::GameHandler_CTD;
using ConnectTheDotsAlphabets::GameDataHandler_CTDA;
using ConnectTheDotsAlphabets::GameHandler_CTDA;
using ConnectTheDotsAlphabets::GameType;

// PraiseSince counts a clip as praise only if it is in this list, so a new praise clip in the game
// has to be added here too.
constexpr const char* Praise[] = {"amazing!_Nubo", "good answer!_Nubo", "good job!_Nubo"};

class DotsTest : public Testing::AppTest {
 protected:
  // The finger receives a callable instead of a reference, so app() is looked up when the finger
  // asks for it.
  Words::TraceFinger finger_{[this]() -> engine::testing::HeadlessApp& { return app(); }};

  // Dereferences the handle unchecked, so the dot must still be alive when this is called.
  static engine::Vec3 At(const engine::Handle<engine::Object>& dot) { return dot->transform().position(); }
  // The line objects under a card or picture, finished or not.
  static int LinesUnder(const engine::Object& parent) {
    // Looks at direct children only; a line nested deeper would not be counted.
    int n = 0;
    for (int i = 0; i < parent.childCount(); ++i) n += parent.GetChild(i)->GetComponent<engine::LineRenderer>() != nullptr;
    return n;
  }
  // Counts clips played from `mark` on, where `mark` is a Played().size() taken earlier. A clip
  // played twice counts twice, which lets the tests demand exactly one praise per level.
  int PraiseSince(size_t mark) {
    int n = 0;
    for (auto& c : PlayedSince(mark)) n += std::count(std::begin(Praise), std::end(Praise), c) > 0;
    return n;
  }
  // Presses on `from`, slides to a point well away from every dot, and lifts.
  void Stray(engine::Vec3 from, engine::Vec3 away) {
    // The short runs of frames between the steps give the game fixed updates in which to see the
    // press, the slide and the end position; it follows the finger there and not in the pointer
    // events.
    finger_.Down(from);
    finger_.Frames(0.1f);
    finger_.Slide({from, away});
    finger_.Frames(0.1f);
    finger_.Up(away);
    finger_.Frames(0.1f);
  }
};

// --- copy the pattern ---------------------------------------------------------------

struct CopyEntry {
  const char* gameName;
  int dots;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the entry's name in
// failure messages instead of its raw bytes.
void PrintTo(const CopyEntry& e, std::ostream* os) { *os << e.gameName; }

class CopyThePatternTest : public DotsTest, public ::testing::WithParamInterface<CopyEntry> {
 protected:
  // Returns null until the level can be played, so it can be polled. The counter check keeps a
  // test from acting on the level before, and the pattern check from acting before the segments
  // are loaded.
  GameHandler_CTD* Ready(int level) {
    auto* game = app().FindComponent<GameHandler_CTD>();
    if (!game || !game->inputOn() || GameCounter::counter != level || game->patterns().empty()) return nullptr;
    return game;
  }
  // Draws every segment left: from a dot, on along segments that meet where the line
  // ended without lifting, then lifts; the first segment of a chain is drawn backwards
  // when `backwards`.
  void DrawAll(GameHandler_CTD& game, int level, bool backwards) {
    // The guard ends the loop after 20 gestures, so a game that stops accepting segments fails the
    // caller's checks instead of hanging the test.
    for (int guard = 0; guard < 20 && !game.patterns().empty(); ++guard) {
      // Each release turns input off until the pencil is back, so the next gesture has to wait for
      // it.
      ASSERT_TRUE(app().RunUntil([&] { return game.inputOn() || game.patterns().empty(); }, 3));
      auto left = game.patterns();
      auto [a, b] = left.front();
      if (backwards) std::swap(a, b);
      // Builds the path on a copy of the segments. With 1-2, 2-3 and 4-1 it goes 1, 2, 3 and
      // leaves 4-1 for the next gesture; backwards it starts 2, 1, goes on to 4 and leaves 2-3.
      std::vector<engine::Vec3> path{At(game.answerDots().at(std::to_string(a)))};
      int at = b;
      path.push_back(At(game.answerDots().at(std::to_string(b))));
      left.erase(left.begin());
      for (bool more = true; more;) {
        more = false;
        for (auto it = left.begin(); it != left.end(); ++it)
          if (it->first == at || it->second == at) {
            at = it->first == at ? it->second : it->first;
            path.push_back(At(game.answerDots().at(std::to_string(at))));
            // Erasing invalidates the iterator, so the inner loop ends at once and the outer loop
            // searches again from the new end dot.
            left.erase(it);
            more = true;
            break;
          }
      }
      // Lines of earlier gestures stay on the card, so this gesture is measured by the differences
      // in both counts.
      size_t before = game.patterns().size();
      int linesBefore = game.answerLines();
      finger_.Down(path.front());
      finger_.Frames(0.1f);
      finger_.Slide(path);
      finger_.Frames(0.1f);
      // Checked with the finger still down: a segment must count when its end dot is reached, not
      // at the release. A line just begun at the last dot is not in answerLines().
      EXPECT_EQ(game.answerLines() - linesBefore, static_cast<int>(before - game.patterns().size()))
          << "one line per segment passed, level " << level;
      EXPECT_EQ(game.patterns().size(), left.size()) << "the whole chain is drawn in one gesture";
      if (level == 0 && guard == 0) Screenshot(std::string("connect_the_dots_") + GetParam().gameName);
      finger_.Up(path.back());
      finger_.Frames(0.05f);
      // Only the first chain is reversed; later gestures of the same level run forwards.
      backwards = false;
    }
  }
};

// Plays three levels in a row. Level 0 first tries lines that must leave no trace, and level 1
// starts its first chain from the far end, which shows that a segment may be drawn in either
// direction.
TEST_P(CopyThePatternTest, ThreePatternsCopiedFromTheListEntryThenBackToTheList) {
  const CopyEntry& entry = GetParam();
  ASSERT_TRUE(OpenGame("Letters", entry.gameName));
  GameHandler_CTD* game = nullptr;
  // The allowance covers the opening animation, in which the question is drawn before input opens.
  // Ready also refreshes the game pointer at each poll.
  ASSERT_TRUE(app().RunUntil([&] { return (game = Ready(0)) != nullptr; }, 15));
  EXPECT_EQ(game->gameType(), entry.dots);
  EXPECT_EQ(game->answerDots().size(), static_cast<size_t>(entry.dots));
  // The three levels are the set's, shortest pattern first.
  ASSERT_EQ(game->allLevels().size(), 3u);
  EXPECT_TRUE(std::is_sorted(game->allLevels().begin(), game->allLevels().end(),
                             [](auto& x, auto& y) { return x.size() < y.size(); }));

  for (int level = 0; level < 3; ++level) {
    ASSERT_TRUE(app().RunUntil([&] { return (game = Ready(level)) != nullptr; }, 15)) << level;
    EXPECT_TRUE(app().RunUntil([&] { return TimesHeard("copy the pattern_Nubo") == level + 1; }, 2));
    EXPECT_EQ(game->questionLines(), static_cast<int>(game->patterns().size())) << "the question shows them all";
    if (level == 0) {
      // A line to a dot that is no segment follows the finger and is gone at the release.
      auto segs = game->patterns();
      // Looks for a dot c that shares no segment with dot a. Zero means none was found, and the
      // drag from dot to dot is then skipped.
      int a = segs[0].first, c = 0;
      for (int k = 1; k <= entry.dots && !c; ++k) {
        // Segments are stored in the order the level text gives them, so both directions have to
        // be compared.
        bool isSeg = std::any_of(segs.begin(), segs.end(), [&](auto& s) {
          return (s.first == a && s.second == k) || (s.first == k && s.second == a);
        });
        // A neighbour in the grid, so the finger passes over no third dot.
        engine::Vec3 d = At(game->answerDots().at(std::to_string(k))) - At(game->answerDots().at(std::to_string(a)));
        if (k != a && !isSeg && d.Length() < 2.5f) c = k;
      }
      size_t mark = Played().size();
      if (c) {
        engine::Vec3 from = At(game->answerDots().at(std::to_string(a)));
        engine::Vec3 to = At(game->answerDots().at(std::to_string(c)));
        finger_.Down(from);
        finger_.Frames(0.1f);
        finger_.Slide({from, to});
        finger_.Frames(0.1f);
        // The two counts differ on purpose: answerLines() holds finished lines, while LinesUnder
        // also sees the line object still tied to the finger.
        EXPECT_EQ(game->answerLines(), 0);
        EXPECT_EQ(LinesUnder(*game->answerCard()), 1) << "the open line follows the finger";
        finger_.Up(to);
        finger_.Frames(0.1f);
      }
      // Runs whether or not a dot c was found, so a line released on empty ground is tried for
      // every card size.
      Stray(At(game->answerDots().at(std::to_string(a))), {0, -4.6f, 0});
      finger_.Frames(0.1f);
      // segs was copied before the stray lines, so equality shows that no segment was removed or
      // reordered.
      EXPECT_EQ(game->patterns(), segs) << "nothing is drawn by stray lines";
      EXPECT_EQ(LinesUnder(*game->answerCard()), 0) << "a stray line is not kept";
      EXPECT_FALSE(HeardWrong()) << "a wrong dot is never punished";
      EXPECT_EQ(PraiseSince(mark), 0);
    }
    // Taken anew at each level, so praise from the level before does not satisfy the check below.
    size_t mark = Played().size();
    DrawAll(*game, level, level == 1);
    // A failed ASSERT inside DrawAll returns from DrawAll only; without this check the test would
    // carry on with a half-drawn level.
    if (HasFatalFailure()) return;
    EXPECT_TRUE(game->patterns().empty());
    ASSERT_TRUE(app().RunUntil([&] { return PraiseSince(mark) == 1; }, 2)) << "praised once, level " << level;
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 3));
  ASSERT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 3));
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// The name generator turns the entries into Dots4, Dots6 and Dots9, because GoogleTest allows no
// underscores or other punctuation in parameter names.
INSTANTIATE_TEST_SUITE_P(Entries, CopyThePatternTest,
                         ::testing::Values(CopyEntry{"4_CopyThePattern", 4}, CopyEntry{"6_CopyThePattern", 6},
                                           CopyEntry{"9_CopyThePattern", 9}),
                         [](const auto& info) { return std::string("Dots") + std::to_string(info.param.dots); });

// Covers the three sizes, numbers with no card (5 and 12), a head that is not all digits (x6), and
// a bare 6, where the whole name is the head.
TEST(CopyThePatternNames, TheDotCountIsTheNumberBeforeTheFirstUnderscore) {
  struct Case {
    const char* name;
    int dots;
  } cases[] = {{"4_CopyThePattern", 4}, {"6_CopyThePattern", 6}, {"9_CopyThePattern", 9},
               {"CopyThePattern", 4},   {"5_CopyThePattern", 4}, {"12_CopyThePattern", 4},
               {"x6_CopyThePattern", 4}, {"", 4},                {"6", 6}};
  for (const auto& c : cases) EXPECT_EQ(GameHandler_CTD::DotsOf(c.name), c.dots) << c.name;
}

TEST(CopyThePatternLevels, SegmentsOutsideTheCardAreLeftOut) {
  using S = GameHandler_CTD::Segment;
  EXPECT_EQ(GameHandler_CTD::FetchLevelDetails("1-2|2-3", 4), (std::vector<S>{{1, 2}, {2, 3}}));
  // Only 4-1 survives: 5 is beyond four dots, 2-2 joins a dot to itself, x reads as 0, and 7 has
  // no dash.
  EXPECT_EQ(GameHandler_CTD::FetchLevelDetails("1-5|4-1|2-2|x-3|7", 4), (std::vector<S>{{4, 1}}));
  EXPECT_TRUE(GameHandler_CTD::FetchLevelDetails("", 9).empty());
}

// An entry whose name asks for a card size there is none of plays the four-dot cards.
class CopyThePatternUnknownSizeTest : public DotsTest {
 protected:
  // Adds the entry to the built list and writes it into a catalogue copy. The fixture keeps that
  // copy as a member because the directory returned here is read later, while the test runs.
  std::string CatalogueDir() override {
    auto json = nlohmann::json::parse(Testing::BuiltFile("Lists/GameButtons_Letters.json"));
    json["buttons"].push_back({{"title", "Copy the Pattern: 5 Dots"},
                               {"imageName", "5_CopyThePattern"},
                               {"prefabName", "CopyThePattern"},
                               {"gameName", "5_CopyThePattern"},
                               {"gameType", "Free"},
                               {"gameId", "gid9498"},
                               {"difficultyRating", 1}});
    copy_ = std::make_unique<Testing::CatalogueCopy>(
        std::map<std::string, std::string>{{"Lists/GameButtons_Letters", json.dump()}});
    return copy_->dir();
  }
  std::unique_ptr<Testing::CatalogueCopy> copy_;
};

TEST_F(CopyThePatternUnknownSizeTest, PlaysTheFourDotCards) {
  ASSERT_TRUE(OpenGame("Letters", "5_CopyThePattern"));
  GameHandler_CTD* game = nullptr;
  ASSERT_TRUE(app().RunUntil(
      [&] { return (game = app().FindComponent<GameHandler_CTD>()) && game->inputOn(); }, 15));
  EXPECT_EQ(game->gameType(), 4);
  EXPECT_EQ(game->answerDots().size(), 4u);
  // Compares the object pointers behind the handles: the card in play must be the four-dot one
  // itself, not merely one with four dots.
  EXPECT_EQ(game->answerCard().Get(), game->answerCard4Dots.Get());
  EXPECT_TRUE(game->answerCard4Dots->activeInHierarchy());
  EXPECT_FALSE(game->answerCard6Dots->activeInHierarchy());
  EXPECT_FALSE(game->answerCard9Dots->activeInHierarchy());
  EXPECT_EQ(game->allLevels().size(), 3u);
}

// Leaves with the finger still down and a line open, the state in which the most is pending: the
// touch probe, the unfinished line and the pencil's tweens.
TEST_F(DotsTest, BackMidLevelLeavesNothingOfCopyThePatternRunning) {
  ASSERT_TRUE(OpenGame("Letters", "6_CopyThePattern"));
  GameHandler_CTD* game = nullptr;
  ASSERT_TRUE(app().RunUntil(
      [&] { return (game = app().FindComponent<GameHandler_CTD>()) && game->inputOn(); }, 15));
  auto [a, b] = game->patterns().front();
  finger_.Down(At(game->answerDots().at(std::to_string(a))));
  finger_.Frames(0.2f);
  ASSERT_TRUE(game->drawing());
  ASSERT_TRUE(LeaveByBack());
  size_t mark = Played().size();
  // Six seconds outlast the longest delay the copy game sets, the 5 seconds before EndGame, so a
  // call that survived the exit would show up.
  app().StepSeconds(6);
  EXPECT_EQ(app().FindComponent<GameHandler_CTD>(), nullptr);
  for (const auto& clip : PlayedSince(mark)) EXPECT_FALSE(clip.ends_with("_Nubo")) << clip;
  // Lifts the finger only now, so the release arrives when the game is already gone.
  finger_.Up({0, 0, 0});
}

// --- alphabet dots ------------------------------------------------------------------

struct AlphabetEntry {
  const char* gameName;
  GameType type;
  char first;
};
void PrintTo(const AlphabetEntry& e, std::ostream* os) { *os << e.gameName; }

class AlphabetDotsTest : public DotsTest, public ::testing::WithParamInterface<AlphabetEntry> {
 protected:
  // Asks for at least two dots because a puzzle needs them for its first line; until then the
  // puzzle counts as not yet laid out.
  GameHandler_CTDA* Ready(int level) {
    auto* game = app().FindComponent<GameHandler_CTDA>();
    if (!game || !game->inputOn() || GameCounter::counter != level || game->dots().size() < 2) return nullptr;
    return game;
  }
  // Any missing link, from the handler to its hand object, counts as not shown, so the check also
  // works before the tutorial hand exists.
  static bool HandShown() {
    auto* hand = HandInstructionHandler::Instance();
    return hand && hand->hand() && hand->hand()->activeInHierarchy();
  }
  // Both cases share the lowercase clips, so "A" and "a" give "a_Nubo". The cast to unsigned char
  // is needed because tolower is undefined for negative values.
  static std::string Clip(const std::string& letter) {
    return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(letter[0])))) + "_Nubo";
  }
};

// Joins all dots of five puzzles, each in a single gesture, and checks the hand, the lines and the
// exact order of the spoken letters. The first puzzle also tries a stray line before the real one.
TEST_P(AlphabetDotsTest, FivePicturesJoinedLetterByLetterThenBackToTheList) {
  const AlphabetEntry& entry = GetParam();
  ASSERT_TRUE(OpenGame("Letters", entry.gameName));
  std::set<const void*> pictures;
  for (int level = 0; level < 5; ++level) {
    GameHandler_CTDA* game = nullptr;
    ASSERT_TRUE(app().RunUntil([&] { return (game = Ready(level)) != nullptr; }, 15)) << level;
    EXPECT_EQ(game->gameType(), entry.type);
    EXPECT_EQ(game->gameDataList().size(), 5u);
    EXPECT_TRUE(app().RunUntil([&] { return TimesHeard("complete the puzzle_Nubo") == level + 1; }, 2));
    EXPECT_TRUE(HandShown()) << "the hand shows the first line at every puzzle";
    auto& dots = game->dots();
    EXPECT_EQ(dots.front()->name(), std::string(1, entry.first));
    // The dots form one open chain, so n dots give n - 1 segments.
    EXPECT_EQ(game->patterns().size(), dots.size() - 1);
    EXPECT_EQ(game->patternObj->childCount(), static_cast<int>(dots.size())) << "only this puzzle's dots";

    if (level == 0) {
      auto before = game->patterns();
      size_t mark = Played().size();
      // Starts on the first dot, where a line may begin, and ends below the picture without
      // reaching another dot.
      Stray(At(dots[0]), {0, -4.8f, 0});
      EXPECT_FALSE(HandShown()) << "hidden at the first press";
      EXPECT_EQ(game->patterns(), before);
      EXPECT_EQ(LinesUnder(*game->patternObj), 0) << "a stray line is not kept";
      EXPECT_EQ(PraiseSince(mark), 0);
      EXPECT_FALSE(HeardWrong());
    }

    std::vector<engine::Vec3> path;
    for (auto& d : dots) path.push_back(At(d));
    size_t mark = Played().size();
    finger_.Down(path.front());
    finger_.Frames(0.1f);
    EXPECT_FALSE(HandShown());
    finger_.Slide(path);
    finger_.Frames(0.1f);
    EXPECT_TRUE(game->patterns().empty());
    EXPECT_EQ(game->answerLines(), static_cast<int>(dots.size()) - 1);
    if (level == 0) Screenshot(std::string("connect_the_dots_") + entry.gameName);
    finger_.Up(path.back());
    // Each letter is spoken as its line starts and as the line reaches it.
    std::vector<std::string> said;
    // A letter clip is one character plus "_Nubo", 6 in all; the length test drops praise and
    // instruction clips that share the ending.
    for (auto& c : PlayedSince(mark))
      if (c.size() == 6 && c.ends_with("_Nubo")) said.push_back(c);
    // An inner dot is heard twice, once as the end of a line and once as the start of the next.
    // Dots a, b and c therefore give a, b, b, c.
    std::vector<std::string> expected{Clip(dots[0]->name())};
    for (size_t i = 1; i < dots.size(); ++i) {
      expected.push_back(Clip(dots[i]->name()));
      if (i + 1 < dots.size()) expected.push_back(Clip(dots[i]->name()));
    }
    EXPECT_EQ(said, expected) << "level " << level;
    // The praise must come exactly once, counted from the mark taken before the gesture.
    ASSERT_TRUE(app().RunUntil([&] { return PraiseSince(mark) == 1; }, 2));
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 3));
  EXPECT_TRUE(HeardCompletion());
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

INSTANTIATE_TEST_SUITE_P(Entries, AlphabetDotsTest,
                         ::testing::Values(AlphabetEntry{"ConnectTheDots_Lowercase", GameType::Lowercase, 'a'},
                                           AlphabetEntry{"ConnectTheDots_Uppercase", GameType::Uppercase, 'A'}),
                         [](const auto& info) {
                           return info.param.type == GameType::Lowercase ? std::string("Lowercase")
                                                                         : std::string("Uppercase");
                         });

// Uses hand-made puzzles with different first letters, A to F, so a draw can be checked for
// repeats by name alone.
TEST(AlphabetDotsData, FiveRandomPuzzlesOrAllWhenThereAreFewer) {
  GameDataHandler_CTDA data;
  for (int i = 0; i < 6; ++i) {
    data.uppercaseGameData.push_back({});
    data.uppercaseGameData.back().dots = {{std::string(1, static_cast<char>('A' + i)), {}}};
  }
  data.lowercaseGameData.assign(data.uppercaseGameData.begin(), data.uppercaseGameData.begin() + 3);
  std::set<std::string> seen;
  // Each draw leaves out one puzzle of six. With an even shuffle, the chance that one puzzle is
  // missing from all 40 draws is (1/6)^40, so the check on `seen` does not fail by luck.
  for (int run = 0; run < 40; ++run) {
    auto five = data.GetGameData(GameType::Uppercase, 5);
    ASSERT_EQ(five.size(), 5u);
    std::set<std::string> distinct;
    for (auto& p : five) distinct.insert(p.dots[0].name), seen.insert(p.dots[0].name);
    EXPECT_EQ(distinct.size(), 5u);
  }
  EXPECT_EQ(seen.size(), 6u) << "any five of six";
  // The lowercase list got three of the six puzzles, fewer than the five asked for, so all three
  // come back.
  EXPECT_EQ(data.GetGameData(GameType::Lowercase, 5).size(), 3u);
}

// A case with fewer puzzles than levels plays each puzzle once.
class AlphabetDotsShortTest : public DotsTest {
 protected:
  static constexpr const char* ShortId = "Tests/ShortAlphabetDots";
  std::string CatalogueDir() override {
    // The registry is global while a fixture is built anew for each test, so the static flag keeps
    // the template from being registered twice in one process.
    static bool registered = false;
    if (!registered) {
      registered = true;
      engine::TemplateRegistry::Global().Register(ShortId, {"GamePrefab"}, [](engine::TemplateBuilder& t) {
        auto game = t.Root("ShortAlphabetDots").Nest("Games/Words/ConnectTheDotsAlphabets");
        // Cuts the uppercase list inside the nested template, so the rest of the game is built as
        // usual.
        game.Object().GetComponent<GameDataHandler_CTDA>()->uppercaseGameData.resize(2);
      });
    }
    auto json = nlohmann::json::parse(Testing::BuiltFile("Lists/GameButtons_Letters.json"));
    json["buttons"].push_back({{"title", "Two puzzles"},
                               {"imageName", "ShortAlphabetDots"},
                               {"prefabName", ShortId},
                               {"gameName", "ShortAlphabetDots"},
                               {"gameType", "Free"},
                               {"gameId", "gid9497"},
                               {"difficultyRating", 1}});
    copy_ = std::make_unique<Testing::CatalogueCopy>(
        std::map<std::string, std::string>{{"Lists/GameButtons_Letters", json.dump()}});
    return copy_->dir();
  }
  std::unique_ptr<Testing::CatalogueCopy> copy_;
};

// With two puzzles where five are wanted, the level count must follow the data: victory comes
// after the second one instead of a wait for a third.
TEST_F(AlphabetDotsShortTest, TwoPuzzlesMakeTwoLevels) {
  ASSERT_TRUE(OpenGame("Letters", "ShortAlphabetDots"));
  for (int level = 0; level < 2; ++level) {
    GameHandler_CTDA* game = nullptr;
    ASSERT_TRUE(app().RunUntil(
        [&] {
          // Looks the component up at each poll, since the game may not exist yet when the wait
          // begins.
          game = app().FindComponent<GameHandler_CTDA>();
          return game && game->inputOn() && GameCounter::counter == level && game->dots().size() >= 2;
        },
        15))
        << level;
    EXPECT_EQ(game->gameDataList().size(), 2u);
    std::vector<engine::Vec3> path;
    for (auto& d : game->dots()) path.push_back(At(d));
    finger_.Down(path.front());
    finger_.Frames(0.1f);
    finger_.Slide(path);
    finger_.Up(path.back());
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 4)) << "the victory follows the second puzzle";
  ASSERT_TRUE(ReturnsToList());
}

}  // namespace
}  // namespace Zentaly::Games
