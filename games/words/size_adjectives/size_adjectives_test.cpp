/*
 * Plays the four size-adjective games through the running app and checks what a child would see
 * and hear. One parameterised test takes its expectations from an Entry and goes through every
 * level: an early touch, the question, wrong answers in the first level, the right answer, then
 * victory and the return to the list. Progress is followed through GameCounter::counter and the
 * log of played clips, where a mark taken before an action separates its sounds from earlier ones.
 * Further tests drop pictures from the catalogue or leave in the middle of a question.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "app/testing/app_test.h"
#include "app/testing/dropped_pictures_test.h"
#include "core/game_host/game_counter.h"
#include "engine/animator/animator.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/words/size_adjectives/c47_adjectives_home.h"
#include "games/words/size_adjectives/c47_playground.h"
#include "games/words/size_adjectives/c47_school.h"
#include "games/words/size_adjectives/c47_select_adjectives.h"

namespace Zentaly::Games::Adjectives {
namespace {

// Returns the underscore-separated part at a zero-based index: in "toys_balloon_3_red_#_play", 1
// gives "balloon" and 3 gives "red". The last part has no underscore after it, and substr then
// stops at the end of the name. An index past the last part wraps to the front, because npos + 1
// is 0, so pass one that exists.
std::string Field(const std::string& name, int index) {
  size_t from = 0;
  for (int i = 0; i < index; ++i) from = name.find('_', from) + 1;
  return name.substr(from, name.find('_', from) - from);
}

// The static empty string lets a child without a renderer or sprite still return a reference that
// stays valid.
const std::string& PictureOf(const engine::Object& child) {
  static const std::string none;
  auto* r = child.GetComponent<engine::SpriteRenderer>();
  return r && r->sprite ? r->sprite->name : none;
}

// The child must have a SpriteRenderer; unlike PictureOf, this does not check for one.
float Alpha(const engine::Object& child) { return child.GetComponent<engine::SpriteRenderer>()->color.a; }

enum class Kind { Home, Playground, School, Balloons };

// Either of the two mascotWrong states is accepted after a miss, so a mascot with a single one
// lists it twice.
struct Entry {
  const char* gameName;
  Kind kind;
  int levels;
  const char* instruction;  // the first clip of the question
  const char* mascotWrong[2];
  const char* victory;
};
// GoogleTest finds this by its name and uses it to print the parameter in its messages.
void PrintTo(const Entry& e, std::ostream* os) { *os << e.gameName; }

class SizeAdjectivesTest : public Testing::AppTest, public ::testing::WithParamInterface<Entry> {
 protected:
  // Looks the game up afresh on each call and gives null while none is found, so callers poll it
  // inside RunUntil.
  C47AdjectiveGame* Game() {
    switch (GetParam().kind) {
      case Kind::Home:
        return app().FindComponent<C47AdjectivesHome>();
      case Kind::Playground:
        return app().FindComponent<C47Playground>();
      case Kind::School:
        return app().FindComponent<C47School>();
      case Kind::Balloons:
        return app().FindComponent<C47SelectAdjectives>();
    }
    return nullptr;
  }
  // The question stands: its words spoken, the answer touchable.
  static bool Asking(C47AdjectiveGame& game, int level) {
    return GameCounter::counter == level && game.correctAnswer() && C47AdjectiveGame::Touchable(*game.correctAnswer());
  }
  engine::Animator* Mascot() {
    auto* game = Game();
    return game ? game->object().GetComponentInChildren<engine::Animator>() : nullptr;
  }
  bool HandShown() {
    auto* game = Game();
    engine::Object* hand = game ? game->tutorialHand.Get() : nullptr;
    return hand && hand->activeInHierarchy();
  }
  // The answer taken as the child would: a tap, or a drag into the box.
  void Answer(engine::Object& child) {
    // The cast relies on Game() having searched for a C47School under this same kind.
    if (GetParam().kind == Kind::School)
      app().Drag(child, static_cast<C47School*>(Game())->box->transform().position(), 0.5f);
    else
      app().Tap(child);
  }
};

TEST_P(SizeAdjectivesTest, EveryLevelAnsweredFromTheListEntryThenBackToTheList) {
  const Entry& entry = GetParam();
  ASSERT_TRUE(OpenGame("ReceptiveLanguage", entry.gameName));
  std::set<std::string> kinds;
  for (int level = 0; level < entry.levels; ++level) {
    C47AdjectiveGame* game = nullptr;
    // Taken before the question is waited for, so that its clips fall after the mark.
    size_t mark = Played().size();
    if (level == 0) {
      // Before the last word of the question no object takes a touch.
      ASSERT_TRUE(app().RunUntil([&] {
        game = Game();
        return game && game->correctAnswer() && !game->questionLine().empty() &&
               Heard(std::string(entry.instruction).substr(std::string("Instructions/").size()));
      }, 15));
      engine::Object* early = game->correctAnswer().Get();
      // The early touch waits until the object's local height is above -1, so that it is aimed at
      // an object that has come in.
      ASSERT_TRUE(app().RunUntil([&] { return early->transform().localPosition().y > -1; }, 3));
      app().StepSeconds(0.3f);
      Answer(*early);
      app().StepSeconds(0.3f);
      // Neither a counted level nor a praise clip may follow, which shows that the early touch was
      // ignored.
      EXPECT_EQ(GameCounter::counter, 0);
      EXPECT_FALSE(HeardAnyOf({"amazing!_Nubo", "good answer!_Nubo", "good job!_Nubo"})) << "too early";
    }
    ASSERT_TRUE(app().RunUntil([&] { return (game = Game()) && Asking(*game, level); }, 15)) << level;
    EXPECT_EQ(game->levels(), entry.levels);
    // The pointers are fetched again for each level, because another object may be the answer now.
    engine::Object* right = game->correctAnswer().Get();
    const std::string picture = PictureOf(*right);
    const std::string type = game->isBig() ? "big" : "small";
    kinds.insert(Field(picture, 1));

    // The line and the words said, in order.
    std::string object = entry.kind == Kind::Balloons ? "balloon" : Field(picture, 1);
    // For a big answer showing "toys_balloon_3_red_#_play" the line has to contain "big red
    // balloon".
    EXPECT_NE(game->questionLine().find(type + " " + Field(picture, 3) + " " + object), std::string::npos)
        << game->questionLine();
    std::vector<std::string> said;
    for (auto& c : PlayedSince(mark))
      if (c.ends_with("_Nubo") || c.ends_with("Nubo")) said.push_back(c);
    std::string word = object;
    // A hyphen inside the object's part of the picture name is a space in the name of its clip.
    std::replace(word.begin(), word.end(), '-', ' ');
    // Dropping 13 characters removes "Instructions/". The order is instruction, size, colour,
    // object, and for School the second half of the instruction, so four or five clips are
    // expected.
    std::vector<std::string> expected{std::string(entry.instruction).substr(13), type + "_Nubo",
                                      Field(picture, 3) + "_Nubo", word + "_Nubo"};
    if (entry.kind == Kind::School) expected.push_back("drag the _____ in the box_part2_Nubo");
    // The first level's early answer said nothing of its own; the list starts at the question.
    std::vector<std::string> tail(said.end() - std::min(said.size(), expected.size()), said.end());
    // Only as many clips as expected are compared, counted from the end, so anything said earlier
    // does not matter.
    EXPECT_EQ(tail, expected) << "level " << level;

    // The answer alone is at the size asked for.
    for (engine::Object* c : game->Children()) {
      if (c == right) continue;
      // The comparison is strict: a distractor of the same size as the answer would make the
      // question ambiguous and fails here.
      float s = c->transform().localScale().x, r = right->transform().localScale().x;
      EXPECT_TRUE(game->isBig() ? s < r : s > r) << c->name();
    }
    app().StepSeconds(0.1f);
    // The Playground template is built without a hand, so no hint can show there even in the first
    // level.
    EXPECT_EQ(HandShown(), level == 0 && entry.kind != Kind::Playground) << "a hint in the first level only";

    // Wrong answers: each distractor is dimmed and out of play, the answer stays touchable.
    std::vector<engine::Object*> wrong;
    for (engine::Object* c : game->Children())
      if (c != right) wrong.push_back(c);
    // Misses are tried in the first level only; the later levels go straight to the right answer.
    if (level == 0 && !wrong.empty()) {
      if (entry.kind == Kind::Home) {
        // A held press neither answers nor moves the object.
        engine::Vec3 before = right->transform().position();
        app().PressHoldRelease(app().ScreenPointOf(*right), 0.5f);
        app().StepSeconds(0.2f);
        EXPECT_EQ(right->transform().position(), before);
        EXPECT_TRUE(C47AdjectiveGame::Touchable(*right));
        EXPECT_EQ(GameCounter::counter, 0);
      }
      if (entry.kind == Kind::School) {
        // A drop beside the box goes back without a word; the object stays in play.
        engine::Vec3 home = wrong[0]->transform().position();
        size_t before = Played().size();
        // The box stands below the row, so a drop 1.2 units above the object's own place misses
        // it.
        app().Drag(*wrong[0], home + engine::Vec3{0, 1.2f, 0}, 0.4f);
        ASSERT_TRUE(app().RunUntil([&] { return C47AdjectiveGame::Touchable(*wrong[0]); }, 2));
        EXPECT_LT((wrong[0]->transform().position() - home).Length(), 0.01f);
        EXPECT_TRUE(PlayedSince(before).empty());
      }
      for (size_t i = 0; i < wrong.size(); ++i) {
        size_t before = Played().size();
        Answer(*wrong[i]);
        // Requiring a clip after the mark ties the reaction to this distractor and not to an
        // earlier one.
        ASSERT_TRUE(app().RunUntil([&] { return HeardWrong() && PlayedSince(before).size() > 0; }, 3));
        ASSERT_TRUE(app().RunUntil([&] { return C47AdjectiveGame::Touchable(*right); }, 2));
        EXPECT_FALSE(C47AdjectiveGame::Touchable(*wrong[i])) << "out of play for the rest of the level";
        EXPECT_FLOAT_EQ(Alpha(*wrong[i]), 0.5f);
        auto* mascot = Mascot();
        ASSERT_NE(mascot, nullptr);
        EXPECT_TRUE(mascot->IsInState(entry.mascotWrong[0]) || mascot->IsInState(entry.mascotWrong[1]))
            << mascot->currentStateName();
        // This needs a second distractor that is still in play, so it runs after the first miss
        // and only if there are at least two.
        if (entry.kind == Kind::School && i == 0 && wrong.size() > 1) {
          // A miss with another object afterwards does not wake the dimmed one.
          app().Drag(*wrong[1], wrong[1]->transform().position() + engine::Vec3{0, 1.2f, 0}, 0.4f);
          ASSERT_TRUE(app().RunUntil([&] { return C47AdjectiveGame::Touchable(*wrong[1]); }, 2));
          EXPECT_FALSE(C47AdjectiveGame::Touchable(*wrong[0])) << "still out of play after a miss";
        }
      }
      EXPECT_EQ(HandShown(), entry.kind != Kind::Playground) << "wrong answers leave the hint going";
      Screenshot(std::string("size_adjectives_") + entry.gameName);
    }

    size_t before = Played().size();
    Answer(*right);
    // Any one of the three praise clips will do.
    ASSERT_TRUE(app().RunUntil([&] {
      for (auto& c : PlayedSince(before))
        if (c == "amazing!_Nubo" || c == "good answer!_Nubo" || c == "good job!_Nubo") return true;
      return false;
    }, 3)) << "praised, level " << level;
    EXPECT_FALSE(HandShown()) << "the right answer ends the hint";
  }
  if (entry.kind != Kind::Balloons) {
    // The set drops duplicates, so a kind asked twice would leave it smaller than the number of
    // levels. Balloons are exempt because their pictures all give "balloon".
    EXPECT_EQ(kinds.size(), static_cast<size_t>(entry.levels)) << "one kind a level";
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 6));
  ASSERT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 2));
  // The mascot is checked before the return to the list, while the game that owns it can still be
  // found.
  auto* mascot = Mascot();
  ASSERT_NE(mascot, nullptr);
  EXPECT_TRUE(mascot->IsInState(entry.victory)) << mascot->currentStateName();
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// The game name becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores. State names must match exactly, down to the trailing space of "Bird_victory ".
INSTANTIATE_TEST_SUITE_P(
    Entries, SizeAdjectivesTest,
    ::testing::Values(Entry{"C47AdjectivesHome", Kind::Home, 5, "Instructions/find the_Nubo", {"cat_wrong", "cat_wrong"}, "cat_right2"},
                      Entry{"C47Playground", Kind::Playground, 3, "Instructions/find the_Nubo", {"cat_wrong", "cat_wrong"}, "cat_right2"},
                      Entry{"C47School", Kind::School, 3, "Instructions/drag the _____ in the box_part1_Nubo",
                            {"Crocodile_Wrong", "Crocodile_Wrong2"}, "Crocodile_Right2"},
                      Entry{"C47SelectAdjectives", Kind::Balloons, 3, "Instructions/select the _____Nubo",
                            {"Bird_wrong", "Bird_Wrong2"}, "Bird_victory "}),
    [](const auto& info) { return std::string(info.param.gameName); });

}  // namespace
}  // namespace Zentaly::Games::Adjectives

namespace Zentaly::Games::Adjectives {
namespace {

// The catalogue without some adjective pictures.
using AdjectivesShortTest = Testing::DroppedPicturesTest;

// One picture of each sports object: the distractors show that picture too, at their own
// sizes, and every level is still played.
class PlaygroundOnePictureTest : public AdjectivesShortTest {
  // Within the Playground folder only names whose third part is "1" are kept; pictures of other
  // folders are not touched.
  bool Dropped(const std::string& id) const override {
    const std::string folder = "AllImages/Adjectives/Adjectives_Playground/";
    return id.rfind(folder, 0) == 0 && Field(id.substr(folder.size()), 2) != "1";
  }
};

TEST_F(PlaygroundOnePictureTest, PlaysEveryLevelWithTheOnePictureThereIs) {
  ASSERT_TRUE(OpenGame("ReceptiveLanguage", "C47Playground"));
  for (int level = 0; level < 3; ++level) {
    C47Playground* game = nullptr;
    ASSERT_TRUE(app().RunUntil(
        [&] {
          game = app().FindComponent<C47Playground>();
          return game && GameCounter::counter == level && game->correctAnswer() &&
                 C47AdjectiveGame::Touchable(*game->correctAnswer());
        },
        15))
        << level;
    // With one picture per object left, distractors can differ from the answer in size alone.
    for (engine::Object* c : game->Children()) EXPECT_EQ(PictureOf(*c), PictureOf(*game->correctAnswer()));
    app().Tap(*game->correctAnswer());
    app().StepSeconds(0.5f);
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 8));
  ASSERT_TRUE(ReturnsToList());
}

// No balloon at all: nothing to ask, back to the list.
class BalloonsMissingTest : public AdjectivesShortTest {
  // Drops the whole balloon folder, which leads the game to its ending for an empty picture set.
  bool Dropped(const std::string& id) const override { return id.rfind("AllImages/Adjectives/Balloons/", 0) == 0; }
};

TEST_F(BalloonsMissingTest, LeavesForTheList) {
  ASSERT_TRUE(OpenGame("ReceptiveLanguage", "C47SelectAdjectives"));
  ASSERT_TRUE(ReturnsToList(8));
  // The game must leave without celebrating, as no level was played.
  EXPECT_FALSE(VictoryShown());
}

class SizeAdjectivesBackTest : public Testing::AppTest {};

TEST_F(SizeAdjectivesBackTest, BackMidQuestionLeavesNothingOfTheGameRunning) {
  ASSERT_TRUE(OpenGame("ReceptiveLanguage", "C47School"));
  // Leaving right after the first clip catches the question half spoken, with its remaining words
  // still to come.
  ASSERT_TRUE(app().RunUntil(
      [&] {
        auto* game = app().FindComponent<C47School>();
        return game && !game->questionLine().empty() && HeardPrefix("drag the _____ in the box_part1");
      },
      15));
  ASSERT_TRUE(LeaveByBack());
  size_t mark = Played().size();
  // Six seconds give a leftover routine or delayed call time to speak, and any clip ending in
  // "Nubo" would give it away.
  app().StepSeconds(6);
  EXPECT_EQ(app().FindComponent<C47School>(), nullptr);
  for (const auto& clip : PlayedSince(mark)) EXPECT_FALSE(clip.ends_with("Nubo")) << clip;
}

}  // namespace
}  // namespace Zentaly::Games::Adjectives
