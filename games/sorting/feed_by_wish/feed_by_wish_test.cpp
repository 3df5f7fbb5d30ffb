/*
 * Plays the wish feeding game from its list entry, where each child wants the very picture shown
 * in its cloud. The fixture asks the game itself who wants an option, then drops it and checks
 * sound, state and disappearance. A full game includes one wrong drop and checks that no picture
 * repeats. Two shortened catalogues cover a single fruit and none at all.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "games/sorting/common/feeding_test_support.h"
#include "games/sorting/feed_by_wish/fruit_vegetable_sorting_with_character.h"

namespace Zentaly::Games::Sorting {
namespace {

constexpr const char* kInstruction = "feed the correct food_Nubo";

class FeedByWishTest : public FeedingGameTest {
 protected:
  // With wants true this finds the child who wishes for the option, with false a shown child who
  // does not, for a wrong drop.
  static engine::Object* WisherOf(FruitVegetableSortingWithCharacter& game, engine::Object& option, bool wants) {
    for (auto& c : game.characters())
      if (c->activeSelf() && game.IsRight(*c, option) == wants) return c.Get();
    return nullptr;
  }
  // Gives every fruit of the level to the child who wishes for it.
  void FeedEveryWish(FruitVegetableSortingWithCharacter& game) {
    for (auto& option : game.options()) {
      if (!option->activeSelf()) continue;
      // Matched by wish and not by index, because the options are shuffled after the wishes are
      // dealt.
      engine::Object* child = WisherOf(game, *option, true);
      ASSERT_NE(child, nullptr) << option->name();
      std::string picture = Picture(*option);
      // Marks the end of the sounds so far, so the word must be heard exactly once from this drop
      // alone.
      size_t mark = Played().size();
      DropOn(*option, *child);
      auto heard = PlayedSince(mark);
      EXPECT_EQ(std::count(heard.begin(), heard.end(), Testing::WordClip(picture)), 1) << picture;
      EXPECT_EQ(State(*child), "Eating");
      app().StepSeconds(0.6f);
      EXPECT_FALSE(option->activeSelf()) << picture << " is eaten";
    }
  }
};

TEST_F(FeedByWishTest, FeedsThreeLevelsOfWishesFromItsListEntryThenBackToTheList) {
  ASSERT_TRUE(OpenGame("Sorting", "FeedTheWish"));
  auto* game = app().FindComponent<FruitVegetableSortingWithCharacter>();
  ASSERT_NE(game, nullptr);
  std::vector<std::string> seen;
  for (int level = 0; level < FeedingGame::Levels; ++level) {
    ASSERT_TRUE(WaitForLevel(*game, level, kInstruction)) << "level " << level;
    // Each child wishes for one of the two fruits, and the two are different fruits.
    ASSERT_EQ(Shown(game->options()), 2);
    std::string a = game->WishOf(*game->characters()[0]), b = game->WishOf(*game->characters()[1]);
    // Field 1 is the kind of fruit. Two pears of different colours would be different pictures and
    // still fail here.
    EXPECT_NE(PictureField(a, 1), PictureField(b, 1)) << a << " and " << b;
    for (auto& o : game->options()) EXPECT_TRUE(o->name() == a || o->name() == b) << o->name();
    // Wishes are collected over all levels for the check on repeats after the loop.
    seen.push_back(a), seen.push_back(b);
    if (level == 0) {
      app().StepSeconds(0.3f);
      EXPECT_TRUE(HandShown(*game)) << "the hand shows the way in the first level";
      ExpectInsideView(*game);
      Screenshot("feed_by_wish");
      // To the child who wishes for the other fruit: encouragement, a shake of the head,
      // and the fruit floats back.
      engine::Object* first = game->options()[0].Get();
      engine::Object* other = WisherOf(*game, *first, false);
      ASSERT_NE(other, nullptr);
      // Read before the drop moves the fruit; the distance after 0.4 seconds is measured from
      // here.
      engine::Vec3 home = first->transform().position();
      DropOn(*first, *other);
      EXPECT_TRUE(HeardWrong());
      EXPECT_EQ(State(*other), "Wrong");
      app().StepSeconds(0.4f);
      EXPECT_LT((first->transform().position() - home).Length(), 1e-3f);
      // A wrong drop must not use the fruit up, so both still wait to be fed.
      EXPECT_EQ(game->remaining(), 2);
      EXPECT_TRUE(HandShown(*game)) << "a wrong drop leaves the hint";
    }
    FeedEveryWish(*game);
    EXPECT_FALSE(HandShown(*game)) << "the first right drop ends the hint";
  }
  // Sorting comes first because unique only finds equal neighbours. It returns the end of the list
  // just when no name occurs twice.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end()) << "six different pictures over the game";
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 5));
  app().Step(2);
  EXPECT_TRUE(HeardCompletion());
  for (auto& c : game->characters()) EXPECT_EQ(State(*c), "Right") << "every child cheers";
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// One fruit picture in the catalogue: one child wishes for it every level.
class OneFruitWishTest : public ShortFruitCatalogue<FeedByWishTest> {
 protected:
  OneFruitWishTest() {
    // Compares the whole id, so exactly one picture is left for two children and several levels.
    this->kept = [](const std::string& id) { return id == "AllImages/fruits_pear_1_green_#_eat"; };
  }
};

TEST_F(OneFruitWishTest, PlaysWhatArrived) {
  ASSERT_TRUE(OpenGame("Sorting", "FeedTheWish"));
  auto* game = app().FindComponent<FruitVegetableSortingWithCharacter>();
  ASSERT_NE(game, nullptr);
  for (int level = 0; level < FeedingGame::Levels; ++level) {
    // The single picture is used up by each level, so reaching the next one shows that
    // TakeLevelPictures deals the delivered set again.
    ASSERT_TRUE(WaitForLevel(*game, level, kInstruction)) << "level " << level;
    ASSERT_EQ(Shown(game->options()), 1);
    // Only as many children get a wish as there are different pictures; setOptionSprites hides the
    // other.
    EXPECT_EQ(Shown(game->characters()), 1) << "the child without a wish stays away";
    engine::Object* option = nullptr;
    for (auto& o : game->options())
      if (o->activeSelf()) option = o.Get();
    EXPECT_EQ(option->name(), "fruits_pear_1_green_#_eat");
    for (auto& c : game->characters())
      if (c->activeSelf()) DropOn(*option, *c);
    app().StepSeconds(0.6f);
  }
  ASSERT_TRUE(ReturnsToList());
}

class NoFruitWishTest : public ShortFruitCatalogue<FeedByWishTest> {};

TEST_F(NoFruitWishTest, LeavesForTheList) {
  ASSERT_TRUE(OpenGame("Sorting", "FeedTheWish"));
  // Without any fruit no level can be dealt, so the game has to find its own way back within the
  // limit.
  ASSERT_TRUE(ReturnsToList(10));
}

}  // namespace
}  // namespace Zentaly::Games::Sorting
