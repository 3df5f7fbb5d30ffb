/*
 * Checks the vehicle game in two ways: a full run to victory that inspects the landed vehicle, and
 * an early exit with the back button.
 */
#include <gtest/gtest.h>

#include "engine/tween/tween.h"
#include "games/matching/common/spot_matching_test_support.h"
#include "games/matching/match_the_vehicle/game_handler.h"

namespace Zentaly::Games::Matching {
namespace {

class MatchTheVehicleTest : public SpotMatchingTest {};

TEST_F(MatchTheVehicleTest, VehiclesLandOnTheSpotAtDoubleSizeToVictory) {
  SpotCase c{"B5_MatchTheVehicle",
             "choose the correct vehicle_Nubo",
             3.0f,
             false,
             0.5f,
             [](SpotMatchingGame& game, engine::Object& placed) {
               EXPECT_LT((placed.transform().position() - game.placingSpot->transform().position()).Length(),
                         1e-3f);
               EXPECT_NEAR(placed.transform().localScale().x, 2.0f, 1e-4f);
               // The order returns to 0 only in OnVehicleLanded, so this also shows that the
               // landing callback ran.
               EXPECT_EQ(R(placed)->sortingOrder(), 0) << "back in line once landed";
             }};
  PlayToVictory(c, "match_the_vehicle");
}

TEST_F(MatchTheVehicleTest, BackDuringALevelLeavesAndNothingOfTheGameRunsOn) {
  ASSERT_TRUE(OpenGame("Matching", "B5_MatchTheVehicle"));
  // From the start of AnimateCloud, four options are up after 0.5 + 1.0 + 4 x 0.25 = 2.5 s, while
  // the game's startDelay is 4.55 s, so back is pressed before the instruction is due.
  app().StepSeconds(3.0f);  // the display fades in, the options pop up
  app().PressBack();
  ASSERT_TRUE(ReachScene("GameSelectionScene"));
  EXPECT_EQ(app().FindComponent<SpotMatchingGame>(true), nullptr);
  EXPECT_FALSE(Heard("choose the correct vehicle_Nubo"));
}

}  // namespace
}  // namespace Zentaly::Games::Matching
