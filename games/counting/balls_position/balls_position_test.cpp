/*
 * Plays the game through taps and checks what is heard and shown. One test answers every level,
 * trying an early tap, a wrong ball and the hint on the way; the other leaves in the middle of the
 * shrinking. The asked number is random, so both read it from the class-wide RandomNumber and look
 * the ball up by its label.
 */
#include "games/counting/balls_position/balls_position.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/counting/common/counting_test_support.h"

namespace Zentaly::Games::Counting {
namespace {

using Testing::NumberClip;

class BallsPositionTest : public Testing::AppTest {
 protected:
  // With showing true this finds the ball that carries the number, with false the first ball that
  // carries another. Null means there is none.
  static engine::Object* Ball(BallsPosition& game, const std::string& number, bool showing) {
    for (auto& b : game.balls())
      if ((BallsPosition::Number(*b) == number) == showing) return b.Get();
    return nullptr;
  }
  static float Alpha(engine::Object& ball) { return ball.GetComponent<engine::SpriteRenderer>()->color.a; }
};

TEST_F(BallsPositionTest, TapsTheNamedNumberFiveTimesToVictoryAndBackToTheList) {
  ASSERT_TRUE(OpenGame("NumbersAndCounting", "BallsPosition"));
  auto* game = app().FindComponent<BallsPosition>();
  ASSERT_NE(game, nullptr);
  std::string previous;
  engine::Object* halfSeen = nullptr;
  for (int level = 0; level < BallsPosition::Levels; ++level) {
    if (level > 0) {
      // The balls are open while they grow, before this level's number is asked: a tap on
      // the last level's number then is not an answer.
      ASSERT_TRUE(app().RunUntil(
          [&] { return !game->asked() && game->balls()[0]->GetComponent<engine::Collider2D>()->enabled(); },
          5));
      app().StepSeconds(0.5f);  // grown enough to be seen and tapped
      int before = game->rightAnswers();
      // Remembers how many clips have played, so that the checks below look only at those caused
      // by this tap.
      size_t mark = Played().size();
      app().Tap(*Ball(*game, previous, true));
      app().Step(3);
      EXPECT_EQ(game->rightAnswers(), before) << "an unasked level is not won";
      for (const auto& c : PlayedSince(mark))
        EXPECT_NE(c, "completion_clap") << "no clap for a level not asked";
    }
    size_t mark = Played().size();
    ASSERT_TRUE(app().RunUntil([&] { return game->asked() && game->rightAnswers() == level; }, 10)) << level;
    // Copied, because the next level overwrites the static string while this value is still needed
    // as the previous answer.
    const std::string asked = BallsPosition::RandomNumber;
    int n = std::stoi(asked);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 8);
    // Two clips are awaited because PlaySound speaks the instruction first and the number a second
    // later.
    ASSERT_TRUE(app().RunUntil([&] { return Heard(NumberClip(n)) && PlayedSince(mark).size() >= 2; }, 3));
    auto said = PlayedSince(mark);
    EXPECT_EQ(said.front(), "tap on the number_Nubo");
    EXPECT_EQ(said.back(), NumberClip(n)) << "then the number";
    engine::Object* right = Ball(*game, asked, true);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(game->HandShown(), level == 0);
    if (level == 0) {
      engine::Vec3 hand = game->tutorialHand->transform().position();
      EXPECT_LT((hand - right->transform().position()).Length(), 1e-4f) << "the hint sits on the asked ball";
      Screenshot("balls_position");
      // A wrong ball: encouragement, and it turns half transparent for the rest of the level.
      engine::Object* wrong = Ball(*game, asked, false);
      app().Tap(*wrong);
      app().Step(2);
      EXPECT_TRUE(HeardWrong());
      EXPECT_NEAR(Alpha(*wrong), 0.5f, 1e-4f);
      EXPECT_FALSE(wrong->GetComponent<engine::Collider2D>()->enabled()) << "closed while it shakes";
      // Just past the 0.75 s for which a wrong answer keeps the balls closed.
      app().StepSeconds(0.8f);
      EXPECT_TRUE(right->GetComponent<engine::Collider2D>()->enabled());
      EXPECT_NEAR(Alpha(*wrong), 0.5f, 1e-4f);
      // Kept to check after the right answer that the faded ball gets its full colour back.
      halfSeen = wrong;
    }
    size_t before = Played().size();
    app().Tap(*right);
    app().Step(2);
    auto now = PlayedSince(before);
    EXPECT_NE(std::find(now.begin(), now.end(), NumberClip(n)), now.end());
    EXPECT_NE(std::find(now.begin(), now.end(), "completion_clap"), now.end());
    if (level == 0) {
      // Still short of the 2 s after which BackToNormalColor runs, so the wrong ball must be half
      // transparent here.
      app().StepSeconds(1.5f);
      EXPECT_NEAR(Alpha(*halfSeen), 0.5f, 1e-4f) << "restored 2 s after the right answer, not before";
      app().StepSeconds(0.5f);
      EXPECT_NEAR(Alpha(*halfSeen), 1.0f, 1e-4f);
    }
    previous = asked;
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 3));
  EXPECT_TRUE(HeardCompletion());
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

TEST_F(BallsPositionTest, BackWhileTheBallsShrinkReturnsToTheList) {
  ASSERT_TRUE(OpenGame("NumbersAndCounting", "BallsPosition"));
  auto* game = app().FindComponent<BallsPosition>();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(app().RunUntil([&] { return game->asked(); }, 10));
  app().Tap(*Ball(*game, BallsPosition::RandomNumber, true));
  // The shrinking runs from 1 s to 2 s after the right tap, so the game is left with that tween
  // under way and the calls for recolouring and the next level still waiting.
  app().StepSeconds(1.3f);
  ASSERT_TRUE(LeaveByBack());
  ExpectNoMissingAssets();
}

}  // namespace
}  // namespace Zentaly::Games::Counting
