/*
 * Plays the colour feeding game from its list entry with simulated drops and time steps. The
 * fixture finds the child of a colour and feeds each shown fruit to its match, checking sound,
 * state and disappearance on the way. One test plays a whole game with a wrong drop in the first
 * level. The others cut the fruit catalogue short and check that the game makes do with what is
 * left or returns to the list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "games/sorting/common/feeding_test_support.h"
#include "games/sorting/feed_by_color/food_sorting_with_character.h"

namespace Zentaly::Games::Sorting {
namespace {

constexpr const char* kInstruction = "feed the food by their favourite color_Nubo";

class FeedByColorTest : public FeedingGameTest {
 protected:
  // Skips hidden children, so a colour that sits the game out gives nullptr even though its child
  // still exists and keeps its name.
  static engine::Object* ChildIn(foodSortingWithCharacter& game, const std::string& colour) {
    for (auto& c : game.characters())
      if (c->activeSelf() && c->name() == colour) return c.Get();
    return nullptr;
  }
  // The colour a child is dressed in, read from the picture of its clothes.
  static std::string Dress(engine::Object& child) {
    // The fixed child steps lead to the body part, so a change in the character's hierarchy breaks
    // this. Field 3, counted from zero, is the colour, as in "fruits_pear_1_green_#_eat".
    std::string body = Picture(*child.GetChild(0)->GetChild(0)->GetChild(1));
    return PictureField(body, 3);
  }
  void FeedEveryColour(foodSortingWithCharacter& game) {
    for (auto& option : game.options()) {
      if (!option->activeSelf()) continue;
      std::string picture = Picture(*option);
      engine::Object* child = ChildIn(game, option->name());
      // A fatal failure here leaves this helper only; the calling test runs on.
      ASSERT_NE(child, nullptr) << picture;
      // Taken before the drop, so the count below covers only what this drop made audible: the
      // colour word exactly once.
      size_t mark = Played().size();
      DropOn(*option, *child);
      auto heard = PlayedSince(mark);
      EXPECT_EQ(std::count(heard.begin(), heard.end(), PictureField(picture, 3) + "_Nubo"), 1) << picture;
      EXPECT_EQ(State(*child), "Eating");
      app().StepSeconds(0.6f);
      EXPECT_FALSE(option->activeSelf()) << picture << " is eaten";
    }
  }
};

TEST_F(FeedByColorTest, FeedsEachChildTheFruitOfItsColourThenBackToTheList) {
  ASSERT_TRUE(OpenGame("Sorting", "FeedByColour"));
  auto* game = app().FindComponent<foodSortingWithCharacter>();
  ASSERT_NE(game, nullptr);
  std::set<std::string> fruits;
  for (int level = 0; level < FeedingGame::Levels; ++level) {
    ASSERT_TRUE(WaitForLevel(*game, level, kInstruction)) << "level " << level;
    ASSERT_EQ(Shown(game->options()), 3);
    // The first child wears red, the second green, the third yellow; each option is a fruit
    // of the colour it is named by.
    for (size_t i = 0; i < 3; ++i) {
      // Children and fruits change places on the screen, not in their lists, so index i means the
      // same colour in all three lists at every level.
      EXPECT_EQ(game->characters()[i]->name(), game->colorWords()[i]);
      EXPECT_EQ(Dress(*game->characters()[i]), game->colorWords()[i]);
      std::string picture = Picture(*game->options()[i]);
      EXPECT_EQ(game->options()[i]->name(), game->colorWords()[i]);
      EXPECT_EQ(PictureField(picture, 3), game->colorWords()[i]) << picture;
      EXPECT_EQ(PictureField(picture, 0), "fruits") << picture;
      fruits.insert(picture);
    }
    if (level == 0) {
      app().StepSeconds(0.3f);
      EXPECT_TRUE(HandShown(*game)) << "the hand shows the way in the first level";
      ExpectInsideView(*game);
      Screenshot("feed_by_color");
      // The red fruit to the green child: encouragement, a shake of the head, and back.
      engine::Object* red = game->options()[0].Get();
      engine::Object* green = ChildIn(*game, "green");
      // Kept before the drop, since a refused fruit has to float back to exactly this place and
      // still count as remaining.
      engine::Vec3 home = red->transform().position();
      DropOn(*red, *green);
      EXPECT_TRUE(HeardWrong());
      EXPECT_EQ(State(*green), "Wrong");
      app().StepSeconds(0.4f);
      EXPECT_LT((red->transform().position() - home).Length(), 1e-3f);
      EXPECT_EQ(game->remaining(), 3);
    }
    FeedEveryColour(*game);
    EXPECT_FALSE(HandShown(*game));
  }
  // A set drops duplicates, so nine entries prove that no picture was dealt twice across the
  // levels.
  EXPECT_EQ(fruits.size(), 9u) << "three fruits of each colour over the game";
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 5));
  app().Step(2);
  EXPECT_TRUE(HeardCompletion());
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// No yellow fruit and a single green one: the green one comes every level, the yellow
// child sits the game out.
class NoYellowFruitTest : public ShortFruitCatalogue<FeedByColorTest> {
 protected:
  NoYellowFruitTest() {
    // Ids with "_red_" and one green pear pass; a yellow id matches neither test.
    this->kept = [](const std::string& id) {
      return id.find("_red_") != std::string::npos || id == "AllImages/fruits_pear_1_green_#_eat";
    };
  }
};

TEST_F(NoYellowFruitTest, PlaysTheColoursThatArrived) {
  ASSERT_TRUE(OpenGame("Sorting", "FeedByColour"));
  auto* game = app().FindComponent<foodSortingWithCharacter>();
  ASSERT_NE(game, nullptr);
  for (int level = 0; level < FeedingGame::Levels; ++level) {
    ASSERT_TRUE(WaitForLevel(*game, level, kInstruction)) << "level " << level;
    EXPECT_EQ(Shown(game->options()), 2);
    EXPECT_EQ(ChildIn(*game, "yellow"), nullptr);
    // Slot 1 is green wherever it stands on the screen. Its list holds one picture, and the level
    // number modulo 1 is always 0, so the same pear returns.
    EXPECT_EQ(Picture(*game->options()[1]), "fruits_pear_1_green_#_eat");
    for (auto& option : game->options())
      if (option->activeSelf()) {
        // A fruit and its child are hidden together, so a shown option has a shown child to find.
        DropOn(*option, *ChildIn(*game, option->name()));
        app().StepSeconds(0.6f);
      }
  }
  ASSERT_TRUE(ReturnsToList());
}

class NoFruitColourTest : public ShortFruitCatalogue<FeedByColorTest> {};

TEST_F(NoFruitColourTest, LeavesForTheList) {
  ASSERT_TRUE(OpenGame("Sorting", "FeedByColour"));
  // With no names found for any colour, RequestPictures gives up before a level starts, so the
  // list must return without a single drop.
  ASSERT_TRUE(ReturnsToList(10));
}

}  // namespace
}  // namespace Zentaly::Games::Sorting
