/*
 * Plays the question games through the app as a child would and checks pictures, sounds, the hint
 * hand and tap locking. The parameterised fixture works out which clips the current question
 * should use, and its test runs once per entry from the first question to victory and back to the
 * list. A mark, the number of clips played so far, separates the sounds of one step from earlier
 * ones, so it is taken before the action that causes them. A second, small fixture covers leaving
 * in the middle of a level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "engine/render/sprite_renderer.h"
#include "games/questions/wh_questions/wh_who.h"

namespace Zentaly::Games::Questions {
namespace {

// The catalogue names a clip by its last path part.
std::string Clip(const std::string& key) { return key.substr(key.rfind('/') + 1); }

// Clip names use lower case while answer words may not: FireFighter becomes firefighter. The cast
// matters because tolower is undefined for a negative char.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

float Alpha(const engine::Object& o) { return o.GetComponent<engine::SpriteRenderer>()->color.a; }
const engine::Sprite* Picture(const engine::Object& o) {
  return o.GetComponent<engine::SpriteRenderer>()->sprite.get();
}

struct Entry {
  const char* gameName;
  bool emotions;
  const char* screenshot;
};

class WhQuestionsTest : public Testing::AppTest, public ::testing::WithParamInterface<Entry> {
 protected:
  // Dereferences without a check, so a test must first make sure that the game exists.
  WhQuestionGame& Game() { return *app().FindComponent<WhQuestionGame>(); }
  engine::Object& Right() { return *Game().options()[0]; }
  bool Open() { return Game().Tappable(Right()) && Alpha(Right()) > 0.99f; }

  // The question of the level as the child hears it, clip by clip.
  std::vector<std::string> QuestionClips() {
    if (auto* who = dynamic_cast<WH_Who*>(&Game()))
      return {Clip(Who_Questions_Sounds::ClipKey(who->GAME_TYPE, who->QuestionNumber))};
    // An emotion question is two clips, a fixed opening and then the emotion word, where a table
    // question is a single recording.
    return {"who is_Nubo", Lower(Game().answerWord()) + "_Nubo"};
  }
  // The question's clips appear in order among the clips played since `mark`.
  bool HeardQuestionSince(size_t mark) {
    auto played = PlayedSince(mark);
    auto at = played.begin();
    for (const auto& clip : QuestionClips()) {
      // The search goes on from the last match, so other clips may come between, but a swapped
      // order fails.
      at = std::find(at, played.end(), clip);
      if (at == played.end()) return false;
      ++at;
    }
    return true;
  }

  // Must run once per level: a second call on the same question would fail the check for repeats.
  void CheckLevel() {
    std::set<const engine::Sprite*> pictures;
    for (auto& o : Game().options()) pictures.insert(Picture(*o));
    EXPECT_EQ(pictures.size(), 3u) << "three different pictures";
    EXPECT_EQ(pictures.count(nullptr), 0u);
    EXPECT_TRUE(asked_.insert(Game().question()).second) << "no question repeats: " << Game().question();
    if (auto* who = dynamic_cast<WH_Who*>(&Game())) {
      const auto& row = WhModeRows(who->GAME_TYPE)[who->QuestionNumber];
      EXPECT_EQ(Game().question(), row.question);
      EXPECT_EQ(Picture(Right()), who->AllSprite[who->QuestionNumber].get()) << "the answer of the question";
    } else {
      EXPECT_EQ(Game().question(), "Who is " + Game().answerWord() + "?");
      // All three faces are one child's: the same art set names them with one prefix.
      std::set<std::string> children;
      for (auto& o : Game().options()) {
        const std::string& name = Picture(*o)->name;
        children.insert(name.substr(0, name.find('-')));
      }
      EXPECT_EQ(children.size(), 1u) << "one child's faces";
      EXPECT_EQ(Picture(Right())->name.substr(Picture(Right())->name.find('-') + 1), Game().answerWord());
    }
  }

  // Starts empty for each entry, because the test framework makes a new fixture object for each
  // test.
  std::set<std::string> asked_;
};

TEST_P(WhQuestionsTest, PlaysSixQuestionsToVictoryFromItsListEntry) {
  const Entry& e = GetParam();
  size_t mark = Played().size();
  ASSERT_TRUE(OpenGame("WHQuestions", e.gameName));
  ASSERT_NE(app().FindComponent<WhQuestionGame>(), nullptr);
  ASSERT_TRUE(app().RunUntil([&] { return Open(); }, 6));
  EXPECT_TRUE(HeardQuestionSince(mark));
  CheckLevel();

  // The hint hand blinks 2 units under the answer on the first level.
  ASSERT_TRUE(app().RunUntil([&] { return Game().handShown(); }, 2));
  engine::Vec3 hand = Game().TutorialHand->transform().position();
  engine::Vec3 right = Right().transform().position();
  EXPECT_NEAR(hand.x, right.x, 1e-3f);
  EXPECT_NEAR(hand.y, right.y - 2.0f, 1e-3f);
  Screenshot(e.screenshot);

  // One wrong tap: it dims, stays out for the level, the question is asked again, the
  // hand keeps blinking and the others reopen.
  engine::Object& wrong = *Game().options()[1];
  // Moved up to now so that the first asking cannot pass for the repeat.
  mark = Played().size();
  app().Tap(wrong);
  app().StepSeconds(0.2f);
  EXPECT_TRUE(HeardWrong());
  EXPECT_FALSE(Game().Tappable(Right())) << "locked while the wrong one shakes";
  ASSERT_TRUE(app().RunUntil([&] { return Game().Tappable(Right()); }, 5));
  EXPECT_TRUE(HeardQuestionSince(mark)) << "asked again";
  EXPECT_NEAR(Alpha(wrong), 0.5f, 0.02f);
  EXPECT_FALSE(Game().Tappable(wrong));
  EXPECT_TRUE(Game().handShown());
  Screenshot(std::string(e.screenshot) + "_wrong");

  // Level 0 was opened and checked above, so the waiting and checking here start from level 1. The
  // pass for level 0 gives the right answer after the wrong one.
  for (int level = 0; level < WhQuestionGame::Levels; ++level) {
    if (level > 0) {
      ASSERT_TRUE(app().RunUntil([&] { return Game().level() == level && Open(); }, 6)) << level;
      EXPECT_TRUE(HeardQuestionSince(mark)) << level;
      CheckLevel();
      EXPECT_FALSE(Game().handShown()) << "the hand is for the first level only";
    }
    // Read before the tap, since the answer word belongs to the current level and changes with the
    // next.
    std::string word = Lower(Game().answerWord()) + "_Nubo";
    mark = Played().size();  // the next question is spoken after this answer
    // In the emotion game the word is already heard in the question, so the answer is shown by the
    // count going up, not by the clip being present.
    const int before = TimesHeard(word);
    if (level == 2) {
      // A press held on the answer through the next question answers once.
      app().Press(app().ScreenPointOf(Right()));
      app().StepSeconds(6.0f);
      // Level 3 and not higher: the held press must not also answer the question that appears
      // under it. The next pass then waits for level 3, so a release that answered it would fail
      // there.
      EXPECT_EQ(Game().level(), 3) << "one press, one answer";
      app().Release(app().ScreenPointOf(Right()));
    } else {
      app().Tap(Right());
    }
    ASSERT_TRUE(app().RunUntil([&] { return TimesHeard(word) > before; }, 1)) << word;
    EXPECT_FALSE(Game().handShown());
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 4));
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 2));
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

INSTANTIATE_TEST_SUITE_P(Entries, WhQuestionsTest,
                         ::testing::Values(Entry{"WH_Who_Proffesion", false, "wh_who_proffesion"},
                                           Entry{"WH_What_School", false, "wh_what_school"},
                                           Entry{"WH_What_Home", false, "wh_what_home"},
                                           Entry{"WH_What_General", false, "wh_what_general"},
                                           Entry{"WH_Where", false, "wh_where"},
                                           Entry{"WH_Who_Emotion", true, "wh_who_emotion"}),
                         [](const auto& info) { return std::string(info.param.gameName); });

class WhQuestionsBackTest : public Testing::AppTest {};

TEST_F(WhQuestionsBackTest, TheBackButtonMidLevelLeavesNothingRunning) {
  ASSERT_TRUE(OpenGame("WHQuestions", "WH_Who_Emotion"));
  auto* game = app().FindComponent<WhQuestionGame>();
  ASSERT_TRUE(app().RunUntil([&] { return game->Tappable(*game->options()[0]); }, 6));
  app().Tap(*game->options()[1]);  // a wrong tap leaves the question to be asked again
  ASSERT_TRUE(LeaveByBack());
  // Taken after leaving, so sounds from before do not count. The game is looked up again below
  // because the old pointer may no longer be valid.
  size_t mark = Played().size();
  app().StepSeconds(6.0f);
  EXPECT_EQ(app().FindComponent<WhQuestionGame>(), nullptr);
  for (const auto& clip : PlayedSince(mark)) EXPECT_NE(clip, "who is_Nubo") << "nothing of the game speaks";
}

}  // namespace
}  // namespace Zentaly::Games::Questions
