/*
 * Plays the whole game through simulated time and taps, checking state, positions, opacity and the
 * clips played. The first test walks all levels to victory, the second leaves while the buttons
 * are up, and the third checks the layout at two screen shapes. Expected times are built from each
 * scene's duration plus the fixed waits in GameHandler, so changing those waits means changing the
 * numbers here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/screen.h"
#include "engine/render/sprite_renderer.h"
#include "games/lifeskills/common/routine_test_support.h"
#include "games/lifeskills/good_and_bad_behaviour/game_handler.h"

namespace Zentaly::Games::LifeSkills {
namespace {

using GoodAndBadBehaviour::GameHandler;
using MainApp::GamePlay::GameLoader;
using Testing::InViewAndClearOfBack;
using Testing::Open;

// The last path segment of GameHandler::Question, which is the form the clip checks below compare
// with.
const char* kQuestion = "is this good or bad behavior_Tivra";

float Alpha(const engine::Handle<engine::Object>& obj) {
  return obj->GetComponent<engine::SpriteRenderer>()->color.a;
}
float Y(const engine::Handle<engine::Object>& obj) { return obj->transform().position().y; }

class GoodAndBadBehaviourTest : public Testing::AppTest {
 protected:
  GameHandler* Game() { return app().FindComponent<GameHandler>(); }
  // True only once the routine has turned the colliders on, which makes it the signal that a level
  // accepts answers.
  bool BothOpen(GameHandler& game) { return Open(game.goodButton) && Open(game.badButton); }
};

// Three scenes, each asked about once: a wrong answer first, then every answer right.
TEST_F(GoodAndBadBehaviourTest, ThreeScenesAskedGoodOrBadToVictoryAndBackToTheList) {
  ASSERT_TRUE(OpenGame("SocialGames", "GoodAndBadBehaviour"));
  GameHandler* game = Game();
  ASSERT_NE(game, nullptr);
  // The selection is filled in by Start, so the game gets two steps before it is read.
  app().Step(2);
  ASSERT_EQ(game->selectedScenes().size(), 3u);
  // A set of object pointers drops duplicates, so a size of three proves the scenes are distinct.
  std::set<engine::Object*> seen;
  for (const auto& s : game->selectedScenes()) seen.insert(s.scene.Get());
  EXPECT_EQ(seen.size(), 3u) << "each scene plays once";

  for (int level = 0; level < GameHandler::GameLevels; ++level) {
    const auto& details = game->selectedScenes()[level];
    ASSERT_TRUE(app().RunUntil([&] { return details.scene->activeSelf(); }, 10)) << "level " << level;
    // Time zero of the level; the later checks measure from the moment its scene became active.
    const double shown = engine::Time::time();
    for (const auto& other : game->selectedScenes())
      if (other.scene.Get() != details.scene.Get()) {
        EXPECT_FALSE(other.scene->activeSelf());
      }
    if (level == 0) {
      app().StepSeconds(details.duration * 0.6f);
      Screenshot("good_and_bad_behaviour_scene");
    }
    // The buttons rise one after the other, the bad one first.
    ASSERT_TRUE(app().RunUntil([&] { return Y(game->badButton) > -9.99f; }, 15));
    // The buttons rest at y -10, so passing -9.99 marks the start of a rise. That comes after the
    // scene's duration and the 4 s given to the question: 8 s for a 4 s scene.
    EXPECT_NEAR(engine::Time::time() - shown, details.duration + 4.0, 0.05);
    EXPECT_LT(Y(game->goodButton), -9.99f) << "the good button waits for the bad one";
    ASSERT_TRUE(app().RunUntil([&] { return Y(game->goodButton) > -9.99f; }, 2));
    // The rises run in sequence, so the bad button has already arrived when the good one starts to
    // move.
    EXPECT_NEAR(Y(game->badButton), GameHandler::ButtonY, 1e-3f);
    ASSERT_TRUE(app().RunUntil([&] { return BothOpen(*game); }, 3));
    // One second more than the start of the rise, the wait that covers both movements.
    EXPECT_NEAR(engine::Time::time() - shown, details.duration + 5.0, 0.05);
    EXPECT_NEAR(Y(game->goodButton), GameHandler::ButtonY, 1e-3f);
    // Matters from the second level on, since the first one fades its wrong button to half.
    EXPECT_EQ(Alpha(game->goodButton), 1.0f) << "opaque again at each level";
    EXPECT_EQ(Alpha(game->badButton), 1.0f);
    EXPECT_TRUE(Heard(kQuestion));
    if (level == 0) Screenshot("good_and_bad_behaviour_buttons");

    const bool good = game->LevelIsGood();
    // References to the game's own handles, so later checks read the same buttons that are tapped.
    const auto& right = good ? game->goodButton : game->badButton;
    const auto& wrong = good ? game->badButton : game->goodButton;
    if (level == 0) {
      size_t mark = Played().size();
      app().Tap(*wrong);
      ASSERT_TRUE(app().RunUntil([&] { return HeardWrong(); }, 3));
      // Gives the fade time to finish before the opacity is read.
      app().StepSeconds(0.8f);
      EXPECT_NEAR(Alpha(wrong), 0.5f, 1e-3f) << "the wrong choice fades to half";
      EXPECT_FALSE(Open(wrong)) << "and cannot be tapped again";
      EXPECT_TRUE(Open(right));
      // Counted after the wrong answer's sound has begun, so any clip added by the second tap
      // would change the number.
      size_t wrongs = PlayedSince(mark).size();
      app().Tap(*wrong);
      app().StepSeconds(0.5f);
      EXPECT_EQ(PlayedSince(mark).size(), wrongs) << "a second tap on it says nothing";
    }
    // Stars from earlier levels may still exist, so the check is for one more than before, not for
    // a fixed number.
    const int stars = static_cast<int>(app().FindAll("StarEffect(Clone)").size());
    app().Tap(*right);
    // Both close on a right answer, so no further tap can count for this level.
    EXPECT_FALSE(Open(right) || Open(wrong));
    EXPECT_EQ(static_cast<int>(app().FindAll("StarEffect(Clone)").size()), stars + 1);
    // After the punch both drop, the bad one first.
    ASSERT_TRUE(app().RunUntil([&] { return Y(game->badButton) < GameHandler::ButtonY - 0.01f; }, 2));
    EXPECT_NEAR(Y(game->goodButton), GameHandler::ButtonY, 1e-3f);
    if (level == 0) {
      EXPECT_NEAR(Alpha(wrong), 0.5f, 1e-3f) << "still half while it drops";
    }
    // The good button drops last, so its arrival at DropY means the bad one must be there too.
    ASSERT_TRUE(
        app().RunUntil([&] { return Y(game->goodButton) <= GameHandler::StoryQuiz::DropY + 1e-3f; }, 2));
    EXPECT_NEAR(Y(game->badButton), GameHandler::StoryQuiz::DropY, 1e-3f);
  }
  EXPECT_TRUE(game->selectedScenes().back().scene->activeSelf())
      << "the last scene stays through the victory";
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 3));
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 2));
  // Once per level: the wrong answer in the first level does not ask the question again.
  EXPECT_EQ(TimesHeard(kQuestion), 3);
  const double won = engine::Time::time();
  ASSERT_TRUE(app().RunUntil([&] { return GameLoader::Instance()->leaving(); }, 5));
  // Measured from the completion sound, not from the last tap.
  EXPECT_NEAR(engine::Time::time() - won, 3.0, 0.1);
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// Back while the buttons are up: no praise, no further question, the list again.
TEST_F(GoodAndBadBehaviourTest, BackMidGameReturnsToTheListWithNothingMorePlayed) {
  ASSERT_TRUE(OpenGame("SocialGames", "GoodAndBadBehaviour"));
  GameHandler* game = Game();
  ASSERT_NE(game, nullptr);
  // The longest scene lasts 5 s and the buttons open 5 s after it, so 20 s is ample.
  ASSERT_TRUE(app().RunUntil([&] { return BothOpen(*game); }, 20));
  size_t mark = Played().size();
  ASSERT_TRUE(LeaveByBack());
  // Longer than a full level, so a routine still running after the exit would have time to ask
  // again.
  app().StepSeconds(15.0f);
  for (const auto& clip : PlayedSince(mark)) {
    EXPECT_NE(clip, kQuestion);
    EXPECT_FALSE(IsCompletionClip(clip) || IsWrongClip(clip)) << clip;
  }
}

// The scenes' children and the risen buttons stay in the view and clear of the back
// button, at both screen shapes.
TEST_F(GoodAndBadBehaviourTest, EveryPieceIsInTheViewAndClearOfTheBackButton) {
  ASSERT_TRUE(OpenGame("SocialGames", "GoodAndBadBehaviour"));
  GameHandler* game = Game();
  ASSERT_NE(game, nullptr);
  app().Step(2);
  // Sets the buttons at their risen height directly instead of waiting for a scene and its
  // question; x and z stay as the template placed them.
  for (const auto* button : {&game->goodButton, &game->badButton}) {
    engine::Vec3 p = (*button)->transform().position();
    (*button)->transform().SetPosition({p.x, GameHandler::ButtonY, p.z});
  }
  // A 16:9 and a 4:3 screen; the narrower one shows less at the sides.
  for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1440, 1080}}) {
    engine::Screen::SetSize(w, h);
    app().Step();
    // Goes through sceneDetails rather than the selection, so the scene left out by the shuffle is
    // checked as well.
    for (const auto& details : game->sceneDetails) {
      // Each scene is shown only for its check and then put back, which keeps the running level's
      // state intact.
      bool was = details.scene->activeSelf();
      details.scene->SetActive(true);
      for (int i = 0; i < details.scene->childCount(); ++i)
        EXPECT_TRUE(InViewAndClearOfBack(app(), *details.scene->GetChild(i)))
            << details.scene->name() << "/" << details.scene->GetChild(i)->name() << " at " << w << "x" << h;
      details.scene->SetActive(was);
    }
    for (const auto* button : {&game->goodButton, &game->badButton})
      EXPECT_TRUE(InViewAndClearOfBack(app(), **button)) << (*button)->name() << " at " << w << "x" << h;
  }
  // The screen size is static state, so it is set back for the tests that follow.
  engine::Screen::SetSize(1920, 1080);
}

}  // namespace
}  // namespace Zentaly::Games::LifeSkills
