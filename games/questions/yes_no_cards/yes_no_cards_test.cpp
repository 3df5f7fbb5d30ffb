/*
 * Plays the yes/no card games through the running app, from the list entry to the victory, and
 * tests the word-choosing helpers directly. For each mode a table supplies functions that work out
 * the expected answer from the picture's name and list the clips expected for the question, so the
 * game's own answer meets an independent one. Further tests take pictures out of the catalogue or
 * leave in the middle of a question. A mark in the list of played clips separates new sounds from
 * old ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "core/touch/drag_drop_handler.h"
#include "engine/render/sprite_renderer.h"
#include "games/questions/common/question_test_support.h"
#include "games/questions/yes_no_cards/yes_no_questions.h"

namespace Zentaly::Games::Questions {
namespace {

// Picture names are fields joined by underscores: field 0 holds the category tags, separated by $,
// and field 1 the word. "domestic$birds_chicken_1_#_#_#" starts with "domestic$birds" and
// "chicken".
std::vector<std::string> Fields(const std::string& name) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t end; (end = name.find('_', start)) != std::string::npos; start = end + 1)
    out.push_back(name.substr(start, end - start));
  out.push_back(name.substr(start));
  return out;
}

// Clip names have spaces where words have hyphens: "ice-cream" becomes "ice cream_Nubo".
std::string Spoken(std::string w) {
  std::replace(w.begin(), w.end(), '-', ' ');
  return w + "_Nubo";
}

const engine::Sprite* Picture(const engine::Object& o) {
  return o.GetComponent<engine::SpriteRenderer>()->sprite.get();
}

// What each picture of the function questions can do, as a child knows it.
const std::map<std::string, std::pair<bool, bool>>& SwimSit() {
  // Each pair reads {can swim, can be sat on}, so the book answers NO to both questions.
  static const std::map<std::string, std::pair<bool, bool>> table = {
      {"dolphin", {true, false}}, {"shark", {true, false}}, {"whale", {true, false}},
      {"bench", {false, true}},   {"chair", {false, true}}, {"sofa", {false, true}},
      {"book", {false, false}}};
  return table;
}

struct Mode {
  const char* gameName;
  // The answer the picture gives to the question asked; checks what a NO may name.
  std::function<std::string(YesNo_Questions&, const std::string& shown)> truth;
  // The question as heard, clip by clip.
  std::function<std::vector<std::string>(YesNo_Questions&)> clips;
};

std::vector<std::string> IsThis(YesNo_Questions& g) {
  return {g.vowel() ? "is this an_Nubo" : "is this a_Nubo", Spoken(g.spokenWord())};
}

const std::vector<Mode>& Modes() {
  static const std::vector<Mode> modes = {
      {"fruits",
       [](YesNo_Questions& g, const std::string& shown) {
         std::string word = Fields(shown)[1];
         EXPECT_NE(word, "grapes") << "no grapes are shown";
         // The spoken word is in lower case, so its first letter is raised to match the text:
         // "apple" with a vowel gives "Is this an Apple?".
         EXPECT_EQ(g.question(), std::string(g.vowel() ? "Is this an " : "Is this a ") +
                                     static_cast<char>(std::toupper(g.spokenWord()[0])) + g.spokenWord().substr(1) +
                                     "?");
         return g.spokenWord() == word ? "YES" : "NO";
       },
       IsThis},
      {"category",
       [](YesNo_Questions& g, const std::string& shown) {
         std::string tags = Fields(shown)[0];
         EXPECT_FALSE(g.namedCategory().empty()) << "every picture is asked about by a category";
         // The added $ signs make this a match of whole tags: "$domestic$birds$" contains
         // "$birds$" but not "$bird$", which a bare search would find inside "birds".
         bool in = ("$" + tags + "$").find("$" + g.namedCategory() + "$") != std::string::npos;
         return in ? "YES" : "NO";
       },
       IsThis},
      {"count",
       [](YesNo_Questions& g, const std::string& shown) {
         int copies = static_cast<int>(g.shown().size());
         EXPECT_GE(copies, 2);
         EXPECT_LE(copies, 5);
         for (auto& o : g.shown()) EXPECT_EQ(Picture(*o)->name, shown) << "copies of one picture";
         EXPECT_NE(Fields(shown)[1], "chalk");
         // With position 0, rfind can match only at the start, so this tests a prefix: a named
         // number of 3 must open the text with "Do you see 3 ".
         EXPECT_EQ(g.question().rfind("Do you see " + std::to_string(g.namedNumber()) + " ", 0), 0u) << g.question();
         return g.namedNumber() == copies ? "YES" : "NO";
       },
       [](YesNo_Questions& g) -> std::vector<std::string> {
         return {"are these_Nubo", std::to_string(g.namedNumber()) + "_Nubo", Spoken(g.spokenWord())};
       }},
      {"Function",
       [](YesNo_Questions& g, const std::string& shown) {
         std::string word = Fields(shown)[1];
         auto it = SwimSit().find(word);
         EXPECT_NE(it, SwimSit().end()) << shown;
         // EXPECT_NE records a failure but goes on, so this return keeps the end iterator from
         // being dereferenced; "?" equals neither answer.
         if (it == SwimSit().end()) return "?";
         bool swim = g.action() == "swim";
         std::string Word = static_cast<char>(std::toupper(word[0])) + word.substr(1);
         EXPECT_EQ(g.question(), swim ? "Can a " + Word + " Swim?" : "Can we Sit on a " + Word + "?");
         return (swim ? it->second.first : it->second.second) ? "YES" : "NO";
       },
       [](YesNo_Questions& g) -> std::vector<std::string> {
         if (g.action() == "swim") return {"can a_Nubo", Spoken(g.spokenWord()), "swim_Nubo"};
         return {"can we_Nubo", "sit on a_Nubo", Spoken(g.spokenWord())};
       }},
  };
  return modes;
}

// GoogleTest picks this up to print a parameter as its game name instead of raw bytes.
void PrintTo(const Mode& e, std::ostream* os) { *os << e.gameName; }

class YesNoCardsTest : public Testing::AppTest, public ::testing::WithParamInterface<Mode> {
 protected:
  YesNo_Questions& Game() { return *app().FindComponent<YesNo_Questions>(); }
  engine::Object& Card(const std::string& name) {
    for (auto& c : Game().cards())
      if (c->name() == name) return *c;
    return *Game().cards()[0];
  }
  bool Open() {
    auto& g = Game();
    // The size comes first because the two index reads depend on it.
    return g.cards().size() == 2 && g.Tappable(*g.cards()[0]) && g.Tappable(*g.cards()[1]);
  }
  // Any one of the three praise clips counts; the test does not fix which is played.
  bool HeardCorrectSince(size_t mark) {
    for (const auto& clip : PlayedSince(mark))
      if (clip == "amazing!_Nubo" || clip == "good answer!_Nubo" || clip == "good job!_Nubo") return true;
    return false;
  }
  bool HeardInOrderSince(size_t mark, const std::vector<std::string>& clips) {
    return InOrder(PlayedSince(mark), clips);
  }
};

TEST_P(YesNoCardsTest, PlaysFiveQuestionsToVictoryFromItsListEntry) {
  const Mode& mode = GetParam();
  // Taken before the game opens, so clips of the first question count even if they start before
  // its cards can be tapped.
  size_t mark = Played().size();
  ASSERT_TRUE(OpenGame("ReceptiveLanguage", mode.gameName));
  ASSERT_NE(app().FindComponent<YesNo_Questions>(), nullptr);
  ASSERT_TRUE(app().RunUntil([&] { return Game().questions() > 0; }, 5));
  EXPECT_EQ(Game().questions(), YesNo_Questions::noOfQues);
  for (int q = 1; q <= YesNo_Questions::noOfQues; ++q) {
    ASSERT_TRUE(app().RunUntil([&] { return Game().level() == q && Open(); }, 10)) << q;
    ASSERT_FALSE(Game().shown().empty());
    const std::string shown = Picture(*Game().shown()[0])->name;
    // Worked out from the sprite on screen rather than from answer(), so a wrong answer in the
    // game cannot confirm itself. Where several copies are shown they share one picture, so the
    // first is enough.
    const std::string truth = mode.truth(Game(), shown);
    EXPECT_EQ(Game().answer(), truth) << Game().question() << " of " << shown;
    auto clips = mode.clips(Game());
    EXPECT_TRUE(app().RunUntil([&] { return HeardInOrderSince(mark, clips); }, 2))
        << "the question as clips in order: " << Game().question();
    engine::Object& right = Card(Game().answer());
    engine::Object& wrong = Card(Game().answer() == "YES" ? "NO" : "YES");

    if (q == 1) {
      // The hint waits for the cards to stand, then blinks a unit under the answer.
      EXPECT_TRUE(app().RunUntil([&] { return Game().handShown(); }, 0.2f));
      engine::Vec3 hand = Game().TutorialHand->transform().position();
      engine::Vec3 at = right.transform().position();
      EXPECT_NEAR(hand.x, at.x, 1e-3f);
      EXPECT_NEAR(hand.y, at.y - 1.0f, 1e-3f);
      Screenshot(std::string("yes_no_") + mode.gameName);

      // A wrong card buzzes, dims and stays out; the right one still answers.
      app().Tap(wrong);
      app().StepSeconds(0.3f);
      EXPECT_TRUE(Heard("Buzzer_WrongSound"));
      EXPECT_NEAR(wrong.GetComponent<engine::SpriteRenderer>()->color.a, 0.5f, 1e-3f);
      EXPECT_FALSE(Game().Tappable(wrong));
      EXPECT_TRUE(Game().Tappable(right));
      EXPECT_FALSE(Game().handShown()) << "any tap ends the hint";
      // Dragging the right card neither moves it nor answers.
      engine::Vec3 before = right.transform().position();
      // The card is pulled two units down; afterwards the level must still be 1 and the card
      // within 0.05 units of its old height.
      app().Drag(right, before + engine::Vec3{0, -2, 0}, 0.5f);
      app().StepSeconds(0.3f);
      EXPECT_EQ(Game().level(), 1);
      EXPECT_NEAR(right.transform().position().y, before.y, 0.05f);
    } else {
      EXPECT_FALSE(Game().handShown()) << "the hint is for the first question only";
    }
    // Moved just before the tap, so earlier praise no longer counts, while the next round's search
    // still catches a question spoken before its cards open.
    mark = Played().size();
    app().Tap(right);
    ASSERT_TRUE(app().RunUntil([&] { return HeardCorrectSince(mark); }, 1)) << "praise for the right card";
    EXPECT_FALSE(Game().Tappable(wrong));
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 6));
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 2));
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// Each test is named after its game, so the names must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Modes, YesNoCardsTest, ::testing::ValuesIn(Modes()),
                         [](const auto& info) { return std::string(info.param.gameName); });

// What a question may name: a NO never the shown word, and a picture filed under two
// categories is asked about as the one it was fetched for.
TEST(YesNoQuestionWords, ANoNamesAnotherWordAndTheChickenIsABird) {
  struct Case {
    // keys holds the word of each candidate, shown the index of the picture on screen, and
    // allowedNo the indices a NO may return.
    std::vector<std::string> keys;
    int shown;
    std::vector<int> allowedNo;  // empty: no NO can be asked
  };
  // Repeated keys are the hard case: with apple at 0 and 2, a NO about either may name only 1 or
  // 3, because naming the other apple would make NO the wrong answer. Two apples or a lone lemon
  // leave nothing to name, so -1 is expected.
  const std::vector<Case> cases = {
      {{"apple", "apple"}, 0, {}},
      {{"apple", "banana", "apple", "pear"}, 0, {1, 3}},
      {{"apple", "banana", "apple", "pear"}, 2, {1, 3}},
      {{"birds", "fruits", "vehicles"}, 1, {0, 2}},
      {{"lemon"}, 0, {}},
  };
  // Repeated 50 times because a single random pick could miss a forbidden index by luck.
  for (const auto& c : cases)
    for (int draw = 0; draw < 50; ++draw) {
      EXPECT_EQ(YesNo_Questions::NamedIndex(c.keys, c.shown, true), c.shown);
      int no = YesNo_Questions::NamedIndex(c.keys, c.shown, false);
      if (c.allowedNo.empty()) {
        EXPECT_EQ(no, -1) << "no other word to name: the question is a YES";
      } else {
        EXPECT_NE(std::find(c.allowedNo.begin(), c.allowedNo.end(), no), c.allowedNo.end())
            << c.keys[c.shown] << " named by a NO";
      }
    }
  // A picture with two tags keeps the category passed in, whether it stands first or second in the
  // name; when none is passed, the name's own category is used.
  EXPECT_EQ(YesNo_Questions::AskedCategory("domestic$birds_chicken_1_#_#_#", "birds"), "birds");
  EXPECT_EQ(YesNo_Questions::AskedCategory("vehicles$air_plane_1_blue_#_fly", "vehicles"), "vehicles");
  EXPECT_EQ(YesNo_Questions::AskedCategory("birds_owl_1_brown_#_fly", ""), "birds");
}

// Fewer pictures than a game asks for: it plays the questions they make, and with none it
// goes back to its list.
struct Short {
  const char* gameName;
  const char* dropPrefix;  // the catalogue pictures taken away
  int questions;           // 0: back to the list at once
};
void PrintTo(const Short& s, std::ostream* os) { *os << s.gameName; }

class YesNoCardsShortTest : public Testing::DroppedPicturesTest, public ::testing::WithParamInterface<Short> {
 protected:
  bool Dropped(const std::string& id) const override {
    // A prefix test: "fruits_" takes away each id that starts with "AllImages/fruits_", and the
    // bare "f" each that starts with "AllImages/f".
    return id.rfind(std::string("AllImages/") + GetParam().dropPrefix, 0) == 0;
  }
};

TEST_P(YesNoCardsShortTest, PlaysWhatArrivedOrLeaves) {
  const Short& c = GetParam();
  ASSERT_TRUE(OpenGame("ReceptiveLanguage", c.gameName));
  auto* game = app().FindComponent<YesNo_Questions>();
  ASSERT_NE(game, nullptr);
  // With nothing to ask there is no question to wait for and no victory, so this case ends before
  // the loop.
  if (c.questions == 0) {
    ASSERT_TRUE(ReturnsToList(5)) << "nothing to ask: back to the list";
    return;
  }
  ASSERT_TRUE(app().RunUntil([&] { return game->questions() > 0; }, 5));
  EXPECT_EQ(game->questions(), c.questions);
  for (int q = 1; q <= c.questions; ++q) {
    ASSERT_TRUE(app().RunUntil([&] { return game->level() == q && game->cards().size() == 2 &&
                                            game->Tappable(*game->cards()[0]); }, 10)) << q;
    for (auto& card : game->cards())
      if (card->name() == game->answer()) app().Tap(*card);
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 6));
  ASSERT_TRUE(ReturnsToList());
}

INSTANTIATE_TEST_SUITE_P(Cases, YesNoCardsShortTest,
                         ::testing::Values(Short{"fruits", "fruits_", 0},
                                           // The function pictures but the book: two groups lost.
                                           Short{"Function", "f", 1}),
                         [](const auto& info) { return std::string(info.param.gameName); });

class YesNoCardsBackTest : public Testing::AppTest {};

TEST_F(YesNoCardsBackTest, TheBackButtonMidQuestionLeavesNothingRunning) {
  ASSERT_TRUE(OpenGame("ReceptiveLanguage", "count"));
  auto* game = app().FindComponent<YesNo_Questions>();
  // Back while the copies scale in and the question is still to be spoken.
  ASSERT_TRUE(app().RunUntil([&] { return game->level() == 1 && !game->shown().empty(); }, 6));
  app().StepSeconds(1.2f);
  ASSERT_TRUE(LeaveByBack());
  // Marked only after leaving, so clips from before cannot fail the test; the six seconds that
  // follow give leftover timers time to fire.
  size_t mark = Played().size();
  app().StepSeconds(6.0f);
  // Looked up afresh, because the pointer taken earlier may dangle once the game has been left.
  EXPECT_EQ(app().FindComponent<YesNo_Questions>(), nullptr);
  for (const auto& clip : PlayedSince(mark)) {
    EXPECT_NE(clip, "are these_Nubo") << "nothing of the game speaks";
    EXPECT_FALSE(IsCompletionClip(clip));
  }
}

}  // namespace
}  // namespace Zentaly::Games::Questions
