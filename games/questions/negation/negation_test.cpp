/*
 * Drives the four negation games through the running app: it opens one by name, waits until its
 * pictures can be tapped, taps answers and wrong pictures, and compares pictures, clips and level
 * counter with what is expected. Kinds and words are worked out from sprite names, so the checks
 * depend on how those names are put together. Clip checks look at what was played after a mark,
 * which is taken before the action that should cause the sound. Further tests remove pictures from
 * the catalogue, tap before the hint is due, and leave in mid-level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "engine/render/sprite_renderer.h"
#include "games/questions/common/question_test_support.h"
#include "games/questions/negation/negation_of_obj.h"

namespace Zentaly::Games::Questions {
namespace {

std::string Name(const engine::Object& o) { return o.GetComponent<engine::SpriteRenderer>()->sprite->name; }
// The part before the first underscore may hold several tags joined by '$', which HasTag tells
// apart. A name without an underscore comes back whole, because substr reads npos as "to the end".
std::string Category(const std::string& name) { return name.substr(0, name.find('_')); }
// Takes the text between the first two underscores and cuts it at the first '$':
// "fruits_apple$red_2" gives "apple$red", then "apple". Without a second underscore the count is
// huge and substr stops at the end of the name, so "fruits_apple" gives "apple" too.
std::string Word(const std::string& name) {
  size_t a = name.find('_') + 1;
  std::string w = name.substr(a, name.find('_', a) - a);
  return w.substr(0, w.find('$'));
}
// Both strings are wrapped in '$' so that whole tags are compared: "fish" is found in
// "$birds$fish$" but not in "$starfish$".
bool HasTag(const std::string& tags, const std::string& tag) {
  return ("$" + tags + "$").find("$" + tag + "$") != std::string::npos;
}

// twoItems decides whether the helpers cast the game to NegationOfObjTwoItems, so it must agree
// with the component that the game's template adds.
struct Entry {
  const char* gameName;
  bool twoItems;
  const char* named;      // the category the question names ("" for the object games)
  const char* firstClip;  // the spoken question starts with it
};

// GoogleTest picks this overload up by argument lookup and prints the game's name in its messages
// instead of the bytes of the struct.
void PrintTo(const Entry& e, std::ostream* os) { *os << e.gameName; }

class NegationTest : public Testing::AppTest, public ::testing::WithParamInterface<Entry> {
 protected:
  // Dereferences the lookup at once, so a test must first assert that the game component exists.
  NegationGame& Game() { return *app().FindComponent<NegationGame>(); }
  // Asks the game about every picture instead of stopping at the first hit, so that CheckLevel can
  // prove there is exactly one answer.
  std::vector<engine::Object*> Answers() {
    std::vector<engine::Object*> out;
    for (auto& o : Game().pictures())
      if (Game().IsAnswer(*o)) out.push_back(o.Get());
    return out;
  }
  engine::Object* NotAnswer() {
    for (auto& o : Game().pictures())
      if (!Game().IsAnswer(*o)) return o.Get();
    return nullptr;
  }
  // The check for an empty list matters: all_of is true for no elements, so a level whose pictures
  // have not arrived would count as open.
  bool Open() {
    auto& p = Game().pictures();
    return !p.empty() && std::all_of(p.begin(), p.end(), [&](auto& o) { return Game().Tappable(*o); });
  }
  bool HeardInOrderSince(size_t mark, const std::vector<std::string>& clips) {
    return InOrder(PlayedSince(mark), clips);
  }
  // The two-picture games choose the named object at run time, so its clip is built from
  // selectedQuestion(); the others name a fixed category. The animal game expects "find the
  // picture which is not an_Nubo" and then "animal_Nubo".
  std::vector<std::string> QuestionClips(const Entry& e) {
    if (e.twoItems) {
      auto* two = dynamic_cast<NegationOfObjTwoItems*>(&Game());
      return {e.firstClip, two->selectedQuestion() + "_Nubo"};
    }
    return {e.firstClip, std::string(e.named) + "_Nubo"};
  }

  // A failed ASSERT in here leaves this helper but not the test that called it. The two-picture
  // games return early, so the checks on repeats and kinds below apply to the three-picture games.
  void CheckLevel(const Entry& e) {
    ASSERT_EQ(Answers().size(), 1u) << "one picture is the answer";
    const std::string answer = Name(*Answers()[0]);
    if (e.twoItems) {
      auto* two = dynamic_cast<NegationOfObjTwoItems*>(&Game());
      ASSERT_EQ(Game().pictures().size(), 2u);
      EXPECT_NE(Word(Name(*Game().pictures()[0])), Word(Name(*Game().pictures()[1]))) << "two different objects";
      EXPECT_EQ(Game().questionText(), "Find the picture which is not a " + two->selectedQuestion() + ".");
      return;
    }
    ASSERT_EQ(Game().pictures().size(), 3u);
    for (auto& o : Game().pictures()) {
      // insert reports false for a name already in the set. The set lives as long as the fixture
      // object, which GoogleTest makes anew for each test, so five levels of three pictures must
      // show 15 different names.
      EXPECT_TRUE(shown_.insert(Name(*o)).second) << "no picture repeats: " << Name(*o);
      if (o.Get() != Answers()[0]) {
        EXPECT_NE(Name(*o).find(NegationOfObj::Categories(e.gameName)[0]), std::string::npos) << "of the named kind";
      }
    }
    // The odd one is never of the named kind: no animal at all in the animal game.
    const std::string tags = Category(answer);
    // named is a char pointer; turning it into a std::string makes == compare the letters and not
    // two addresses.
    if (std::string(e.named) == "animal") {
      for (const char* animal : {"wildanimals", "birds", "fish", "domestic", "insects"}) {
        EXPECT_FALSE(HasTag(tags, animal)) << answer << " is an animal";
      }
    }
    if (std::string(e.named) == "fruit") {
      EXPECT_FALSE(HasTag(tags, "fruits")) << answer;
    }
  }

  std::set<std::string> shown_;
};

// Each round waits for the level to open, checks it, listens for the question and then answers.
// Level 1 adds the hint and a wrong tap, level 2 a press that is held down, and the other levels a
// plain tap.
TEST_P(NegationTest, PlaysFiveLevelsToVictoryFromItsListEntry) {
  const Entry& e = GetParam();
  ASSERT_TRUE(OpenGame("ReceptiveLanguage", e.gameName));
  ASSERT_NE(app().FindComponent<NegationGame>(), nullptr);
  size_t mark = Played().size();
  for (int level = 1; level <= NegationGame::Levels; ++level) {
    // Both conditions are needed: the level number alone could match while the new pictures cannot
    // be tapped yet.
    ASSERT_TRUE(app().RunUntil([&] { return Game().level() == level && Open(); }, 12)) << level;
    CheckLevel(e);
    EXPECT_TRUE(app().RunUntil([&] { return HeardInOrderSince(mark, QuestionClips(e)); }, 3))
        << "the question as clips in order";
    engine::Object& answer = *Answers()[0];
    if (level == 1) {
      ASSERT_TRUE(app().RunUntil([&] { return Game().handShown(); }, 6));
      engine::Vec3 hand = Game().tutorialHand->transform().position();
      engine::Vec3 at = answer.transform().position();
      EXPECT_NEAR(hand.x, at.x, 1e-3f);
      // The hand rests one unit below the centre of the answer, at the same x.
      EXPECT_NEAR(hand.y, at.y - 1.0f, 1e-3f);
      Screenshot(std::string("negation_") + e.gameName);
      // A wrong picture darkens and stays out; the question is not asked again.
      engine::Object& wrong = *NotAnswer();
      // Taken before the wrong tap, so the check after the 3.3 seconds of stepping covers all that
      // the tap set off.
      size_t before = Played().size();
      app().Tap(wrong);
      app().StepSeconds(0.3f);
      EXPECT_TRUE(HeardWrong());
      auto c = wrong.GetComponent<engine::SpriteRenderer>()->color;
      EXPECT_NEAR(c.r, 0.3f, 1e-3f);
      EXPECT_NEAR(c.a, 0.7f, 1e-3f);
      EXPECT_FALSE(Game().Tappable(wrong));
      EXPECT_TRUE(Game().Tappable(answer));
      EXPECT_FALSE(Game().handShown()) << "the first tap ends the hint for good";
      app().StepSeconds(3.0f);
      for (const auto& clip : PlayedSince(before)) EXPECT_NE(clip, e.firstClip);
    } else {
      EXPECT_FALSE(Game().handShown());
    }
    // Word and count are read before the tap, while the answered picture is still there to be
    // asked for its name.
    const std::string word = Word(Name(answer)) + "_Nubo";
    // The same word may have been spoken in an earlier level, so the test looks for a rise in the
    // count and not for the mere presence of the clip.
    const int heard = TimesHeard(word);
    // Set before the answer is given, because the next round searches from here for the next
    // question. In level 2 that question is spoken while the finger is still down, and a later
    // mark would miss it.
    mark = Played().size();
    if (level == 2) {
      // A press held on the answer while the next pictures come in answers once.
      // The point is kept: the answered picture goes while the finger is still down.
      const engine::Vec2 at = app().ScreenPointOf(answer);
      app().Press(at);
      app().StepSeconds(6.0f);
      // The press lasts 6 seconds and another 5 follow, time enough for level 3 to open under the
      // finger. Had the held press answered again, the level would read 4 and not 3.
      app().Release(at);
      app().StepSeconds(5.0f);
      // At least one more, not exactly one: the next question may speak the same word in the games
      // that name an object.
      EXPECT_GE(TimesHeard(word), heard + 1);
      EXPECT_EQ(Game().level(), 3) << "one press, one answer";
      // The press has already answered this level, so the tap below must be skipped; it would act
      // on a picture that has gone.
      continue;
    }
    app().Tap(answer);
    ASSERT_TRUE(app().RunUntil([&] { return TimesHeard(word) > heard; }, 1)) << word;
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 6));
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 2));
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// The last argument names each case after its game; GoogleTest needs these names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Entries, NegationTest,
    ::testing::Values(
        Entry{"NegationCategory_Animals", false, "animal", "find the picture which is not an_Nubo"},
        Entry{"NegationCategory_Fruits", false, "fruit", "find the picture which is not a_Nubo"},
        Entry{"NegationCategory_Shapes", true, "", "find the picture which is not a_Nubo"},
        Entry{"NegationCategory_SchoolObj", true, "", "find the picture which is not a_Nubo"}),
    [](const auto& info) { return std::string(info.param.gameName); });

// Fewer pictures than a game asks for: it plays the levels they fill, and with too few to
// ask anything it goes back to its list.
struct Short {
  const char* gameName;
  std::function<bool(const std::string&)> dropped;  // catalogue ids taken away
  int levels;                                       // 0: back to the list at once
};
void PrintTo(const Short& s, std::ostream* os) { *os << s.gameName; }

// rfind with position 0 can match only at the very start, so this tests a prefix without searching
// the rest of the id.
bool Starts(const std::string& id, const char* prefix) { return id.rfind(prefix, 0) == 0; }

class NegationShortTest : public Testing::DroppedPicturesTest, public ::testing::WithParamInterface<Short> {
 protected:
  // Hands each id to the predicate of the current case; true means that the picture is missing for
  // this run.
  bool Dropped(const std::string& id) const override { return GetParam().dropped(id); }
};

// The component must exist even in the cases with 0 levels: the game opens first and then goes
// back by itself, with no tap from the test.
TEST_P(NegationShortTest, PlaysWhatArrivedOrLeaves) {
  const Short& c = GetParam();
  ASSERT_TRUE(OpenGame("ReceptiveLanguage", c.gameName));
  auto* game = app().FindComponent<NegationGame>();
  ASSERT_NE(game, nullptr);
  if (c.levels == 0) {
    ASSERT_TRUE(ReturnsToList(8)) << "nothing to ask: back to the list";
    return;
  }
  for (int level = 1; level <= c.levels; ++level) {
    ASSERT_TRUE(app().RunUntil(
        [&] {
          auto& p = game->pictures();
          return game->level() == level && !p.empty() &&
                 std::all_of(p.begin(), p.end(), [&](auto& o) { return game->Tappable(*o); });
        },
        12))
        << level;
    for (auto& o : game->pictures())
      if (game->IsAnswer(*o)) {
        app().Tap(*o);
        // Stops right after the tap, since answering may change the list this loop is walking
        // over.
        break;
      }
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 8));
  // Read before the return to the list, while the game that the pointer refers to is still open.
  EXPECT_EQ(game->levels(), c.levels);
  ASSERT_TRUE(ReturnsToList());
}

// The shape case keeps an id such as "AllImages/2DShapes_circle_1" and drops
// "AllImages/2DShapes_square_1"; ids of other kinds are left alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, NegationShortTest,
    ::testing::Values(
        // No fruit pictures: the two vehicles are the odd ones of two levels.
        Short{"NegationCategory_Animals", [](const std::string& id) { return Starts(id, "AllImages/fruits_"); }, 2},
        Short{"NegationCategory_Fruits", [](const std::string& id) { return Starts(id, "AllImages/fruits_"); }, 0},
        // Circles only: no two different shapes to tell apart.
        Short{"NegationCategory_Shapes",
              [](const std::string& id) {
                return Starts(id, "AllImages/2DShapes_") && !Starts(id, "AllImages/2DShapes_circle");
              },
              0}),
    [](const auto& info) { return std::string(info.param.gameName); });

class NegationHintTest : public Testing::AppTest {};

TEST_F(NegationHintTest, AFirstTapBeforeTheHintIsDueMeansNoHintAtAll) {
  ASSERT_TRUE(OpenGame("ReceptiveLanguage", "NegationCategory_Shapes"));
  auto* game = app().FindComponent<NegationGame>();
  // Waits for the second of the two pictures to become tappable, so that the tap lands early in
  // level 1, ahead of the hint.
  ASSERT_TRUE(app().RunUntil(
      [&] { return game->level() == 1 && !game->pictures().empty() && game->Tappable(*game->pictures()[1]); }, 8));
  // Taps the wrong picture on purpose: a right answer would end level 1, and the hint would then
  // stay away for another reason.
  for (auto& o : game->pictures())
    if (!game->IsAnswer(*o)) {
      app().Tap(*o);
      break;
    }
  bool seen = false;
  // Looks after every one of the 420 steps, so a hand that appears for a single frame is caught
  // too.
  for (int i = 0; i < 60 * 7; ++i) {
    app().Step();
    seen = seen || game->tutorialHand->activeSelf();
  }
  EXPECT_FALSE(seen) << "the hint scheduled at landing stays away after the first tap";
}

TEST_F(NegationHintTest, TheBackButtonMidLevelLeavesNothingRunning) {
  ASSERT_TRUE(OpenGame("ReceptiveLanguage", "NegationCategory_Animals"));
  auto* game = app().FindComponent<NegationGame>();
  ASSERT_TRUE(app().RunUntil([&] { return game->level() == 1 && !game->pictures().empty(); }, 8));
  app().StepSeconds(0.6f);  // the pictures are dropping in
  ASSERT_TRUE(LeaveByBack());
  // Marked after leaving, so that clips which the open game had played do not count; the 6 seconds
  // that follow give pending calls time to show themselves.
  size_t mark = Played().size();
  app().StepSeconds(6.0f);
  EXPECT_EQ(app().FindComponent<NegationGame>(), nullptr);
  for (const auto& clip : PlayedSince(mark)) {
    EXPECT_NE(clip, "find the picture which is not an_Nubo") << "nothing of the game speaks";
    EXPECT_NE(clip, "animal_Nubo");
  }
}

}  // namespace
}  // namespace Zentaly::Games::Questions
