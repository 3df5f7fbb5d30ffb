/*
 * Plays the food game through to victory, using a callback on the placed picture to check where it
 * comes to rest and to collect the prompts.
 */
#include <gtest/gtest.h>

#include <set>

#include "games/matching/common/spot_matching_test_support.h"
#include "games/matching/match_the_food/game_handler.h"

namespace Zentaly::Games::Matching {
namespace {

class MatchTheFoodTest : public SpotMatchingTest {};

TEST_F(MatchTheFoodTest, TwentyDifferentFoodsToVictoryWithThePictureHoveringOverTheSpot) {
  // A set drops duplicates, so a prompt shown twice in five rounds would leave only four names.
  std::set<std::string> prompts;
  SpotCase c{"B5_MatchTheFood",
             "choose the correct food_Nubo",
             5.0f,
             false,
             0.5f,
             [&](SpotMatchingGame& game, engine::Object& placed) {
               // Mirrors the offset in AfterLevelComplete; the two have to change together.
               engine::Vec3 over = game.placingSpot->transform().position() + engine::Vec3{0, 0.5f, 0};
               EXPECT_TRUE(placed.activeSelf());
               EXPECT_LT((placed.transform().position() - over).Length(), 1e-3f) << "lifted over the spot";
               prompts.insert(R(placed)->sprite->name);
             }};
  PlayToVictory(c, "match_the_food");
  EXPECT_EQ(prompts.size(), 5u) << "no food is the prompt twice";
}

}  // namespace
}  // namespace Zentaly::Games::Matching
