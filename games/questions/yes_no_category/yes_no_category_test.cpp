/*
 * Plays the three yes/no-by-category games through the app, from the list to the victory and back,
 * and also leaves one of them early. The expected tags are written out here instead of being read
 * from GameHandler, so a change to its lists shows up as a failure. Time limits and waits follow
 * GameHandler's own delays and have to grow with them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/testing/app_test.h"
#include "engine/render/sprite_renderer.h"
#include "games/questions/yes_no_category/game_handler.h"

namespace Zentaly::Games::Questions {
namespace {

using Yes_No_Questions::GameHandler;

struct Entry {
  const char* gameName;
  const char* question;
  std::set<std::string> yes, no;  // the first category of a picture that is a YES, a NO
};
// GoogleTest finds this by its name and prints the game's name for a parameter instead of its raw
// bytes.
void PrintTo(const Entry& e, std::ostream* os) { *os << e.gameName; }

// Repeats the cut made in game_handler.cpp, whose helper sits in an unnamed namespace and can't be
// called from here.
std::string FirstTag(const std::string& name) {
  std::string f = name.substr(0, name.find('_'));
  return f.substr(0, f.find('$'));
}

class YesNoByCategoryTest : public Testing::AppTest, public ::testing::WithParamInterface<Entry> {
 protected:
  // Looks the component up afresh on every call and dereferences it, so it may be used only while
  // the game is open.
  GameHandler& Game() { return *app().FindComponent<GameHandler>(); }
  // Needs a sprite on the item, which is there once the buttons can be pressed.
  std::string Shown() { return Game().item->GetComponent<engine::SpriteRenderer>()->sprite->name; }
};

TEST_P(YesNoByCategoryTest, AnswersFivePicturesToVictoryFromItsListEntry) {
  const Entry& e = GetParam();
  ASSERT_TRUE(OpenGame("ReceptiveLanguage", e.gameName));
  ASSERT_NE(app().FindComponent<GameHandler>(), nullptr);
  ASSERT_TRUE(app().RunUntil([&] { return Game().levels() > 0; }, 3));
  EXPECT_EQ(Game().levels(), GameHandler::_gameLevels);
  // The mascot walks in from beyond the view's left edge while the first picture waits.
  const bool hippo = std::string(e.gameName) == "Yes_No_School";
  engine::Object& mascot = *(hippo ? Game().hippo : Game().panda);
  engine::Object& body = *mascot.Find("Body");
  ASSERT_TRUE(mascot.activeInHierarchy());
  // One step lets the entry animation put the body at its starting place before that place is
  // measured.
  app().Step();
  engine::Camera* view = engine::Camera::main();
  EXPECT_LT(body.GetComponent<engine::SpriteRenderer>()->bounds().max().x, -view->orthographicSize * view->aspect());
  EXPECT_EQ((hippo ? Game().HippoAnim : Game().PandaAnim)->currentStateName(),
            hippo ? GameHandler::HippoEntry : GameHandler::PandaEntry);
  for (int level = 0; level < GameHandler::_gameLevels; ++level) {
    // The first picture of the food and playground games takes longest: 8 s of entry and 1 s of
    // growth, 9 s in all, inside the limit of 10.
    ASSERT_TRUE(app().RunUntil([&] { return Game().level() == level && Game().Pressable(*Game().yesButton); }, 10))
        << level;
    EXPECT_EQ(Game().question(), e.question);
    if (level == 0) {
      EXPECT_NEAR(body.transform().localPosition().x, 0, 1e-3f) << "the mascot is at its place";
      EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), mascot));
    }
    const std::string shown = Shown();
    const std::string tag = FirstTag(shown);
    const bool yes = e.yes.count(tag) > 0;
    // Guards the check below: a picture with an unexpected tag would otherwise simply be taken for
    // a NO.
    EXPECT_TRUE(yes || e.no.count(tag)) << shown << " is neither a YES nor a NO of this game";
    engine::Object& right = *(yes ? Game().yesButton : Game().noButton);
    engine::Object& wrong = *(yes ? Game().noButton : Game().yesButton);
    EXPECT_EQ(Game().answer(), &right);
    // Both buttons stand inside the view, off the picture.
    engine::Camera* cam = engine::Camera::main();
    for (auto* b : {&right, &wrong}) {
      auto box = b->GetComponent<engine::SpriteRenderer>()->bounds();
      EXPECT_LE(box.max().x, cam->orthographicSize * cam->aspect()) << b->name();
      EXPECT_GT(box.min().x, Game().item->GetComponent<engine::SpriteRenderer>()->bounds().max().x) << b->name();
    }
    // The wrong answer is tried on the first picture alone; the other four go straight to the
    // right button.
    if (level == 0) {
      Screenshot(std::string("yes_no_") + e.gameName);
      app().Tap(wrong);
      // Outlasts the 0.75 s of fade and shake, after which the button rests at half alpha and the
      // other one is open again.
      app().StepSeconds(1.0f);
      EXPECT_TRUE(HeardWrong());
      EXPECT_NEAR(wrong.GetComponent<engine::SpriteRenderer>()->color.a, 0.5f, 0.02f);
      EXPECT_FALSE(Game().Pressable(wrong)) << "only the other button for this picture";
      EXPECT_TRUE(Game().Pressable(right));
    }
    // Counted before the tap, so that an earlier playing of the same clip can't pass for this one.
    const int heard = TimesHeard(Testing::WordClip(shown));
    app().Tap(right);
    ASSERT_TRUE(app().RunUntil([&] { return TimesHeard(Testing::WordClip(shown)) > heard; }, 1)) << Testing::WordClip(shown);
    EXPECT_FALSE(Game().Pressable(right));
  }
  // The confetti starts 1.5 s after the last press, 0.5 s of punch and 1 s of fade, well within
  // the limit.
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 4));
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 2));
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// The last argument turns the game name into the test's suffix, which must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Entries, YesNoByCategoryTest,
    ::testing::Values(Entry{"Yes_No_Food", "Can you eat this?", {"fruits", "food", "vegetables"},
                            {"schoolobjects", "furniture", "vehicles"}},
                      Entry{"Yes_No_School", "Is this used in school?", {"schoolobjects"}, {"vehicles"}},
                      Entry{"Yes_No_Playground", "Is this used on playground?", {"playground"}, {"bathroom"}}),
    [](const auto& info) { return std::string(info.param.gameName); });

class YesNoByCategoryBackTest : public Testing::AppTest {};

TEST_F(YesNoByCategoryBackTest, TheBackButtonWhileThePictureGrowsLeavesNothingRunning) {
  ASSERT_TRUE(OpenGame("ReceptiveLanguage", "Yes_No_School"));
  // The school game waits 4 s and then grows its picture for 1 s, so Back comes halfway through
  // the growth with the routine still suspended on it.
  app().StepSeconds(4.5f);  // the first picture grows
  ASSERT_TRUE(LeaveByBack());
  size_t mark = Played().size();
  // Gives any routine or tween left behind time to act before the checks that the game is gone and
  // no completion clip was played.
  app().StepSeconds(6.0f);
  EXPECT_EQ(app().FindComponent<GameHandler>(), nullptr);
  for (const auto& clip : PlayedSince(mark)) EXPECT_FALSE(IsCompletionClip(clip)) << clip;
}

}  // namespace
}  // namespace Zentaly::Games::Questions
