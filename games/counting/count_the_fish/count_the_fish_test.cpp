/*
 * Drags fish through the app harness and checks the tank's count, the labels, the clips and which
 * fish can be picked up. The long test plays the levels to victory, with one fish dropped beside
 * the tank on level 0. The short one presses back while the question is being spoken. Both step
 * simulated time past the game's own tweens and waits before they check a result.
 */
#include "games/counting/count_the_fish/count_the_fish.h"

#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/counting/common/counting_test_support.h"

namespace Zentaly::Games::Counting {
namespace {

using Testing::NumberClip;
using Testing::Numbers;

class CountTheFishTest : public Testing::AppTest {
 protected:
  static bool Free(const engine::Handle<engine::Object>& fish) {
    return fish->GetComponent<engine::BoxCollider2D>()->enabled();
  }
  static std::string Text(const engine::Handle<engine::Object>& label) {
    return label->GetComponent<engine::TextMesh>()->text;
  }
};

TEST_F(CountTheFishTest, DropsTheAskedFishIntoTheTankOnEveryLevelToVictoryAndBackToTheList) {
  ASSERT_TRUE(OpenGame("NumbersAndCounting", "CountTheFish"));
  auto* game = app().FindComponent<CountTheFish>();
  ASSERT_NE(game, nullptr);
  for (int level = 0; level < CountTheFish::noOfLevels; ++level) {
    // Marked before the wait because the question is spoken before asking() turns true; a later
    // mark would miss it.
    size_t mark = Played().size();
    ASSERT_TRUE(app().RunUntil([&] { return game->level() == level && game->asking(); }, 15)) << level;
    int asked = game->answer();
    int fishCount = static_cast<int>(game->fish().size());
    EXPECT_GE(asked, 2);
    EXPECT_LE(asked, fishCount - 1) << "never all the fish";
    EXPECT_EQ(Text(game->questiontText), "Drop " + std::to_string(asked) + " fishes in the tank");
    // "Drop", the number, "fishes in the tank", in that order.
    auto said = PlayedSince(mark);
    // Keeps only the question's clips, since the praise for the previous level also falls in this
    // range.
    std::vector<std::string> question;
    for (const auto& c : said)
      if (c == "Drop_Nubo" || c == "fishes in the tank_Nubo" || c == NumberClip(asked)) question.push_back(c);
    EXPECT_EQ(question,
              (std::vector<std::string>{"Drop_Nubo", NumberClip(asked), "fishes in the tank_Nubo"}));
    const std::string picture = game->fish()[0]->GetComponent<engine::SpriteRenderer>()->sprite->name;
    for (auto& f : game->fish()) EXPECT_EQ(f->GetComponent<engine::SpriteRenderer>()->sprite->name, picture);
    app().StepSeconds(0.3f);
    EXPECT_EQ(game->HandShown(), level == 0) << "the hand shows the way on the first level only";
    engine::Vec3 tank = game->bowl->transform().position();

    if (level == 0) {
      Screenshot("count_the_fish");
      // A fish dropped beside the tank flies back with encouragement and counts nothing;
      // it cannot be picked up on its way.
      auto& fish = game->fish()[0];
      engine::Vec3 home = fish->transform().position();
      // 3.5 units above the tank's position is meant to miss its collider, so the drop takes the
      // fly-back path.
      app().Drag(*fish, {tank.x, tank.y + 3.5f, 0}, 0.4f);
      app().Step(3);
      EXPECT_TRUE(HeardWrong());
      EXPECT_FALSE(Free(fish));
      app().StepSeconds(0.6f);
      // The tolerance leaves room for the bobbing parent, which moves the fish by up to 0.005 a
      // frame.
      EXPECT_LT((fish->transform().position() - home).Length(), 0.05f) << "back where its drag began";
      EXPECT_TRUE(Free(fish));
      EXPECT_EQ(game->inTank(), 0);
      EXPECT_EQ(Text(game->countText), "0");
    }
    mark = Played().size();
    for (int n = 1; n <= asked; ++n) {
      // Fish are used in list order; asked is at most fishCount - 1, so the index stays in range.
      auto& fish = game->fish()[n - 1];
      app().Drag(*fish, tank, 0.4f);
      // Outlasts the two 0.2 s moves into the tank, so the next drag doesn't start while this fish
      // is moving.
      app().StepSeconds(0.5f);
      EXPECT_EQ(game->inTank(), n);
      EXPECT_EQ(Text(game->countText), std::to_string(n));
      EXPECT_FALSE(Free(fish)) << "a fish in the tank stays there";
      EXPECT_FALSE(game->HandShown());
    }
    std::vector<std::string> counted;
    for (int n = 1; n <= asked; ++n) counted.push_back(NumberClip(n));
    EXPECT_EQ(Numbers(PlayedSince(mark)), counted) << "the count per fish";
    // Half a second after the last drop the next StartGame is still about two seconds away, so
    // this sees the colliders NextLevel closed, including those of fish never dragged.
    for (auto& f : game->fish()) EXPECT_FALSE(Free(f)) << "nothing to pick up until the next question";
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 10));
  app().Step(2);
  EXPECT_TRUE(HeardCompletion());
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

TEST_F(CountTheFishTest, BackWhileTheQuestionIsSpokenReturnsToTheList) {
  ASSERT_TRUE(OpenGame("NumbersAndCounting", "CountTheFish"));
  ASSERT_TRUE(app().RunUntil([&] { return Heard("Drop_Nubo"); }, 15));
  // Just past the 0.444 s wait after "Drop", so back is pressed with the question's routine
  // suspended and its last clip still to come.
  app().StepSeconds(0.5f);
  ASSERT_TRUE(LeaveByBack());
  ExpectNoMissingAssets();
}

}  // namespace
}  // namespace Zentaly::Games::Counting
