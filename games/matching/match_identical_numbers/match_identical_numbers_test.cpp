/*
 * Plays the game to victory through the shared SpotMatchingTest fixture, with a callback that
 * checks how the spot, the placed number and the row stand after a right drop.
 */
#include <gtest/gtest.h>

#include "games/matching/common/spot_matching_test_support.h"
#include "games/matching/match_identical_numbers/game_handler.h"

namespace Zentaly::Games::Matching {
namespace {

class MatchIdenticalNumbersTest : public SpotMatchingTest {};

TEST_F(MatchIdenticalNumbersTest, TheSpotTakesEachNumberAndGrowsWhileTheRowRises) {
  // The sound, 10.0, true and 0.75 repeat settings from the GameHandler constructor, so a change
  // there has to be made here too.
  SpotCase c{"B5_MatchIdenticalNumbers",
             "Match to the correct number_Nubo",
             10.0f,
             true,
             0.75f,
             [](SpotMatchingGame& game, engine::Object& placed) {
               auto* spot = R(*game.placingSpot);
               EXPECT_FALSE(placed.activeSelf()) << "handed to the spot";
               EXPECT_TRUE(spot->enabled());
               EXPECT_EQ(spot->sprite, R(placed)->sprite);
               EXPECT_NEAR(game.placingSpot->transform().localScale().x, 1.5f, 1e-4f);
               // The row rises from y -2.6 to 8.5, so passing 5.0 shows that it left its playing
               // place.
               EXPECT_GT(game.set->transform().position().y, 5.0f) << "the row has risen out of view";
             }};
  PlayToVictory(c, "match_identical_numbers");
}

}  // namespace
}  // namespace Zentaly::Games::Matching
