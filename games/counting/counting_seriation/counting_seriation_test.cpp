/*
 * Plays the game in the running app with simulated drags and reads its state through the accessors
 * kept for tests. One test goes through all levels to victory and tries a silent drop and a wrong
 * bowl on the first; the other leaves during the entrance. Time moves only as the tests step it,
 * so the waits follow the tween lengths in the game and must change with them.
 */
#include "games/counting/counting_seriation/counting_seriation.h"

#include <gtest/gtest.h>

#include "core/game_host/game_counter.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/counting/common/counting_test_support.h"

namespace Zentaly::Games::Counting {
namespace {

using Testing::NumberClip;
using Testing::Numbers;

class CountingSeriationTest : public Testing::AppTest {
 protected:
  // With same set it returns the bowl whose number equals the group's fruit count, otherwise the
  // first bowl with a different number; nullptr if there is none.
  static engine::Object* BowlFor(CountingSeriation& game, engine::Object& group, bool same) {
    for (auto& b : game.bowls())
      if ((CountingSeriation::BowlNumber(*b) == group.childCount()) == same) return b.Get();
    return nullptr;
  }
  static bool Open(engine::Object& group) { return group.GetComponent<engine::Collider2D>()->enabled(); }
  static engine::Vec3 At(engine::Object& obj) { return obj.transform().position(); }
};

TEST_F(CountingSeriationTest, PutsEveryGroupOnTheBowlOfItsNumberOnEveryLevelToVictoryAndBackToTheList) {
  ASSERT_TRUE(OpenGame("NumbersAndCounting", "CountingSeriation"));
  auto* game = app().FindComponent<CountingSeriation>();
  ASSERT_NE(game, nullptr);
  for (int level = 0; level < CountingSeriation::GAME_REPETITION; ++level) {
    size_t mark = Played().size();
    // Checking the counter and the empty placed count as well as open input makes sure that the
    // new level has begun, not that the old one is still accepting drags.
    ASSERT_TRUE(app().RunUntil(
        [&] { return game->asking() && game->placed() == 0 && GameCounter::counter == level; }, 15))
        << level;
    ASSERT_TRUE(app().RunUntil([&] { return !PlayedSince(mark).empty(); }, 2));
    EXPECT_EQ(PlayedSince(mark).back(), "Match to the correct number_Nubo");
    // Three consecutive numbers, from 1-2-3 up to 3-4-5.
    int first = CountingSeriation::BowlNumber(*game->bowls()[0]);
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(CountingSeriation::BowlNumber(*game->bowls()[i]), first + i);
    auto groups = game->levelGroups();
    ASSERT_EQ(groups.size(), 3u);
    bool sameOrder = true;
    // One group out of line with its matching bowl is enough to clear the flag; single groups may
    // stand right above theirs.
    for (auto& g : groups)
      sameOrder = sameOrder && std::abs(At(*g).x - At(*BowlFor(*game, *g, true)).x) < 1e-3f;
    EXPECT_FALSE(sameOrder) << "the groups never stand in their bowls' order";
    const std::string picture = groups[0]->GetChild(0)->GetComponent<engine::SpriteRenderer>()->sprite->name;
    for (auto& g : groups)
      for (auto* fruit : g->children())
        EXPECT_EQ(fruit->GetComponent<engine::SpriteRenderer>()->sprite->name, picture);

    if (level == 0) {
      Screenshot("counting_seriation");
      for (auto& g : groups) EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *g));
      for (auto& b : game->bowls()) EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *b));
      engine::Object& group = *groups[0];
      engine::Vec3 home = At(group);
      // Released where it touches no bowl: back in silence.
      size_t quiet = Played().size();
      // The point lies between the rows. The first group has at most three fruits, so its box is
      // one row of 1.2 high and reaches down to -0.8, while the bowls' boxes end at -2.9 + 1.1 =
      // -1.8.
      app().Drag(group, {0, -0.2f, 0}, 0.4f);
      EXPECT_TRUE(PlayedSince(quiet).empty());
      EXPECT_FALSE(Open(*groups[1])) << "closed while it flies back";
      // Slightly longer than the 0.5 s flight home, after which the colliders open again.
      app().StepSeconds(0.6f);
      EXPECT_LT((At(group) - home).Length(), 1e-3f);
      EXPECT_TRUE(Open(group));
      // On a bowl of another number: encouragement, and back.
      app().Drag(group, At(*BowlFor(*game, group, false)), 0.4f);
      EXPECT_TRUE(HeardWrong());
      EXPECT_FALSE(Open(group));
      app().StepSeconds(0.6f);
      EXPECT_LT((At(group) - home).Length(), 1e-3f);
      EXPECT_EQ(game->placed(), 0);
    }
    mark = Played().size();
    std::vector<std::string> said;
    for (int j = 0; j < 3; ++j) {
      engine::Object& group = *groups[j];
      // Each correct drop closes all groups until its fruits have settled, so the next drag has to
      // wait for its own group to open.
      ASSERT_TRUE(app().RunUntil([&] { return Open(group); }, 3));
      app().Drag(group, At(*BowlFor(*game, group, true)), 0.4f);
      EXPECT_EQ(game->placed(), j + 1);
      said.push_back(NumberClip(group.childCount()));
      // Covers 0.2 s for the group and 0.2 s for each fruit, with 0.1 s to spare: three fruits
      // need 0.8 s and get 0.9 s. The number is spoken only at that point.
      app().StepSeconds(0.3f + 0.2f * group.childCount());
      EXPECT_FALSE(Open(group)) << "a placed group takes no more drags";
    }
    EXPECT_EQ(Numbers(PlayedSince(mark)), said) << "the number of each group placed";
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 5));
  app().Step(2);
  EXPECT_TRUE(HeardCompletion());
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

TEST_F(CountingSeriationTest, BackWhileTheFruitDropsReturnsToTheList) {
  ASSERT_TRUE(OpenGame("NumbersAndCounting", "CountingSeriation"));
  auto* game = app().FindComponent<CountingSeriation>();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(app().RunUntil(
      [&] { return !game->levelGroups().empty() && game->levelGroups()[0]->activeSelf(); }, 10));
  // The groups become active when the level is set up and the entrance takes 1.5 s from there, so
  // the game is left with its tweens still pending.
  app().StepSeconds(0.8f);
  ASSERT_TRUE(LeaveByBack());
  ExpectNoMissingAssets();
}

}  // namespace
}  // namespace Zentaly::Games::Counting
