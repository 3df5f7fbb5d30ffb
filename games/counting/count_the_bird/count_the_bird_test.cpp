/*
 * Plays the bird game through the app harness as a child would, by tapping bubbles and stepping
 * time, then checks the clips heard, the bubbles' colliders and the tutorial hand. One test runs
 * the levels through to victory, with three wrong taps on level 0 and, on level 1, a wrong tap
 * overtaken by the right one. The other leaves by the back button while the birds are being
 * counted. Bubbles are picked by the text on their labels, so neither test depends on which bubble
 * holds the answer.
 */
#include "games/counting/count_the_bird/count_the_bird.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/touch/drag_drop_handler.h"
#include "engine/physics/collider2d.h"
#include "games/counting/common/counting_test_support.h"

namespace Zentaly::Games::Counting {
namespace {

using Testing::NumberClip;
using Testing::Numbers;

class CountTheBirdTest : public Testing::AppTest {
 protected:
  // Returns the first bubble whose match with answer() equals `right`: with answer 4 and labels 3,
  // 4, 5, true gives the second bubble and false the first. The result is null if none fits.
  // Labels and answer must both belong to the current level, so callers wait for asking() first.
  static engine::Object* BubbleShowing(CountTheBird& game, bool right) {
    auto& bubbles = *game.numberBubbleGameObj;
    for (int i = 0; i < bubbles.childCount(); ++i) {
      engine::Object* b = bubbles.GetChild(i);
      if ((LabelText(b, CountTheBird::CountLabel) == std::to_string(game.answer())) == right) return b;
    }
    return nullptr;
  }
  // The bubble's turn about z, -180 to 180 degrees.
  static float Turn(engine::Object& bubble) {
    // A raw angle of 350 becomes 350 + 540 = 890, 890 mod 360 = 170, 170 - 180 = -10. Without this
    // a slight turn to the negative side would read as almost 360 and fail the near-zero check
    // after the wiggle.
    return std::fmod(bubble.transform().localEulerAngles().z + 540.0f, 360.0f) - 180.0f;
  }
  static bool Open(engine::Object& bubble) { return bubble.GetComponent<engine::BoxCollider2D>()->enabled(); }
  bool AnyBubbleOpen(CountTheBird& game) {
    for (int i = 0; i < game.numberBubbleGameObj->childCount(); ++i)
      if (Open(*game.numberBubbleGameObj->GetChild(i))) return true;
    return false;
  }
};

TEST_F(CountTheBirdTest, CountsTheBirdsOnEveryLevelToVictoryAndBackToTheList) {
  ASSERT_TRUE(OpenGame("NumbersAndCounting", "CountTheBird"));
  auto* game = app().FindComponent<CountTheBird>();
  ASSERT_NE(game, nullptr);
  for (int level = 0; level < CountTheBird::GAME_REPETITION; ++level) {
    // Level 0 expects the question once, level 1 twice, and so on, so a question that is skipped
    // or spoken twice makes the wait time out.
    ASSERT_TRUE(app().RunUntil(
        [&] {
          return game->level() == level && game->asking() &&
                 TimesHeard("how many birds do you see_Nubo") == level + 1;
        },
        15))
        << level;
    ASSERT_EQ(static_cast<int>(game->birds().size()), game->answer());
    // A set drops duplicates, so a size of 3 shows that no two bubbles carry the same number.
    std::set<std::string> numbers;
    for (int i = 0; i < game->numberBubbleGameObj->childCount(); ++i)
      numbers.insert(LabelText(game->numberBubbleGameObj->GetChild(i), CountTheBird::CountLabel));
    EXPECT_EQ(numbers.size(), 3u) << "three bubbles, three numbers";
    app().StepSeconds(0.3f);
    EXPECT_EQ(game->HandShown(), level == 0) << "the hand shows the right bubble on the first level only";
    engine::Object* right = BubbleShowing(*game, true);
    engine::Object* wrong = BubbleShowing(*game, false);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(wrong, nullptr);

    if (level == 0) {
      Screenshot("count_the_bird");
      // Three wrong taps: each wiggles the bubble with encouragement; the third closes the
      // bubbles and the birds are counted aloud one by one, then the child may answer again.
      for (int tap = 1; tap <= 3; ++tap) {
        app().Tap(*wrong);
        EXPECT_GT(std::abs(Turn(*wrong)), 0.5f) << "the bubble wiggles";
        EXPECT_FALSE(Open(*wrong)) << "no second tap while it wiggles";
        app().StepSeconds(0.6f);
        EXPECT_TRUE(HeardWrong());
        EXPECT_NEAR(Turn(*wrong), 0, 0.01f);
        EXPECT_EQ(Open(*wrong), tap < 3);
      }
      // Marked before the wait, so the range compared below starts with the count itself; for an
      // answer of 3 the number clips must be 1, 2, 3 and nothing else.
      size_t mark = Played().size();
      EXPECT_FALSE(AnyBubbleOpen(*game)) << "every bubble is closed while the birds are counted";
      ASSERT_TRUE(app().RunUntil([&] { return game->asking(); }, 10));
      std::vector<std::string> counted;
      for (int n = 1; n <= game->answer(); ++n) counted.push_back(NumberClip(n));
      EXPECT_EQ(Numbers(PlayedSince(mark)), counted) << "the birds counted in order";
      // The count starts again: one more wrong tap only wiggles.
      app().Tap(*wrong);
      app().StepSeconds(0.6f);
      EXPECT_TRUE(Open(*wrong));
    }
    if (level == 1) {
      // A wrong tap, then the right one while the first still wiggles: the wiggle ends
      // with the bubbles closed, so the wrong bubble cannot answer while the level leaves.
      app().Tap(*wrong);
      // Marked after the first wrong tap, so a clip that tap has already played is left out; a
      // wrong clip in the range would mean the closed bubble still took the second tap.
      size_t mark = Played().size();
      app().Tap(*right);
      app().StepSeconds(0.6f);
      EXPECT_FALSE(Open(*wrong)) << "the wiggle's end leaves the closed bubble closed";
      app().Tap(*wrong);
      app().StepSeconds(0.3f);
      for (const auto& clip : PlayedSince(mark)) EXPECT_FALSE(IsWrongClip(clip)) << clip;
    } else {
      app().Tap(*right);
    }
    app().StepSeconds(0.8f);
    EXPECT_TRUE(Heard(NumberClip(game->answer())));
    EXPECT_FALSE(game->HandShown());
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 10));
  app().Step(2);
  EXPECT_TRUE(HeardCompletion());
  EXPECT_TRUE(HeardAnyOf({"amazing!_Nubo", "good answer!_Nubo", "good job!_Nubo"}));
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

TEST_F(CountTheBirdTest, BackWhileTheBirdsAreCountedReturnsToTheList) {
  ASSERT_TRUE(OpenGame("NumbersAndCounting", "CountTheBird"));
  auto* game = app().FindComponent<CountTheBird>();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(app().RunUntil([&] { return game->asking(); }, 15));
  engine::Object* wrong = BubbleShowing(*game, false);
  // The 0.6 s after each tap lets the wiggle finish and the bubble reopen; a tap during the wiggle
  // would not count towards the three.
  for (int tap = 0; tap < 3; ++tap) {
    app().Tap(*wrong);
    app().StepSeconds(0.6f);
  }
  app().StepSeconds(0.3f);  // the counting has begun
  ASSERT_TRUE(LeaveByBack());
  ExpectNoMissingAssets();
}

}  // namespace
}  // namespace Zentaly::Games::Counting
