/*
 * Plays the feed-her game as a child would, from the Sorting list through its levels and back, and
 * checks pictures, sounds, the girl's state and the prompt. Two further fixtures narrow the fruit
 * catalogue to cover deliveries with too few fruits and the early return to the list. Steps of
 * simulated time let delayed sounds and movements finish before they are checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/render/text_mesh.h"
#include "games/sorting/common/feeding_test_support.h"
#include "games/sorting/feed_her/eating_with_character.h"

namespace Zentaly::Games::Sorting {
namespace {

constexpr const char* kInstruction = "feed her_Nubo";

class FeedHerTest : public FeedingGameTest {
 protected:
  // Returns the first active option that is the asked fruit, or with `asked` false the first that
  // is not. Hidden options are passed over, and null means there is none.
  static engine::Object* OptionOf(EatingWithCharacter& game, bool asked) {
    for (auto& o : game.options())
      if (o->activeSelf() && (o->name() == game.question()) == asked) return o.Get();
    return nullptr;
  }
  static std::string Prompt(EatingWithCharacter& game) { return game.textField->text; }
  // The asked fruit to the girl: she eats it and its word is said.
  void FeedTheAsked(EatingWithCharacter& game) {
    engine::Object* asked = OptionOf(game, true);
    // In a helper, a failed ASSERT leaves only the helper; the calling test goes on.
    ASSERT_NE(asked, nullptr) << game.question();
    std::string picture = Picture(*asked);
    // The asked word was already spoken with the instruction, so only sounds after this mark count
    // as the answer to the drop.
    size_t mark = Played().size();
    DropOn(*asked, *game.characters()[0]);
    auto heard = PlayedSince(mark);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), game.question() + "_Nubo"), 1) << picture;
    EXPECT_EQ(State(*game.characters()[0]), "Eating");
    app().StepSeconds(2.2f);
    for (auto& o : game.options()) EXPECT_FALSE(o->activeSelf()) << "the level's fruits are gone";
  }
};

TEST_F(FeedHerTest, FeedsHerTheNamedFruitThreeTimesThenBackToTheList) {
  ASSERT_TRUE(OpenGame("Sorting", "FeedHer"));
  auto* game = app().FindComponent<EatingWithCharacter>();
  ASSERT_NE(game, nullptr);
  std::set<std::string> asked;
  for (int level = 0; level < FeedingGame::Levels; ++level) {
    ASSERT_TRUE(WaitForLevel(*game, level, kInstruction)) << "level " << level;
    // Three different fruits, one of them asked for in writing and aloud.
    ASSERT_EQ(Shown(game->options()), 3);
    std::set<std::string> names;
    for (auto& o : game->options()) names.insert(o->name());
    EXPECT_EQ(names.size(), 3u);
    EXPECT_TRUE(names.contains(game->question()));
    // insert() reports false for a word already in the set, which catches a fruit asked in an
    // earlier level.
    EXPECT_TRUE(asked.insert(game->question()).second) << game->question() << " asked twice";
    // The word follows the instruction by 0.82 s and the prompt fades in over 1 s, so one second
    // covers the word.
    app().StepSeconds(1.0f);
    EXPECT_EQ(Prompt(*game), "Feed her the " + game->question());
    EXPECT_EQ(TimesHeard(game->question() + "_Nubo"), 1) << "the asked fruit is said after the instruction";
    if (level == 0) {
      EXPECT_TRUE(HandShown(*game)) << "the hand shows the way in the first level";
      ExpectInsideView(*game);
      EXPECT_TRUE(TextInsideView(*game->textField));
      Screenshot("feed_her");
      // A wrong fruit is tried before the right one: it must go back to its place and leave the
      // one right drop of the level still to be made.
      engine::Object* other = OptionOf(*game, false);
      engine::Vec3 home = other->transform().position();
      DropOn(*other, *game->characters()[0]);
      EXPECT_TRUE(HeardWrong());
      EXPECT_EQ(State(*game->characters()[0]), "Wrong");
      app().StepSeconds(0.4f);
      EXPECT_LT((other->transform().position() - home).Length(), 1e-3f);
      EXPECT_EQ(game->remaining(), 1);
    }
    FeedTheAsked(*game);
    EXPECT_FALSE(HandShown(*game));
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 5));
  app().Step(2);
  EXPECT_TRUE(HeardCompletion());
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// Only apples and bananas: two fruits to choose from, and a fruit asked again once both
// have been.
class TwoFruitsTest : public ShortFruitCatalogue<FeedHerTest> {
 protected:
  TwoFruitsTest() {
    // The trailing underscore ends the word, so an id whose fruit merely starts with "apple" or
    // "banana" is not kept.
    this->kept = [](const std::string& id) {
      return id.find("fruits_apple_") != std::string::npos || id.find("fruits_banana_") != std::string::npos;
    };
  }
};

TEST_F(TwoFruitsTest, PlaysTheFruitsThatArrived) {
  ASSERT_TRUE(OpenGame("Sorting", "FeedHer"));
  auto* game = app().FindComponent<EatingWithCharacter>();
  ASSERT_NE(game, nullptr);
  std::set<std::string> asked;
  for (int level = 0; level < FeedingGame::Levels; ++level) {
    ASSERT_TRUE(WaitForLevel(*game, level, kInstruction)) << "level " << level;
    // Two fruits fill two of the three options; the third is hidden, which is why the names below
    // are gathered from active options only.
    ASSERT_EQ(Shown(game->options()), 2);
    std::set<std::string> names;
    for (auto& o : game->options())
      if (o->activeSelf()) names.insert(o->name());
    EXPECT_EQ(names, (std::set<std::string>{"apple", "banana"}));
    asked.insert(game->question());
    FeedTheAsked(*game);
  }
  // Three levels with two fruits force one repeat, so the set can hold two words at most.
  EXPECT_EQ(asked.size(), 2u) << "both fruits are asked before one comes again";
  ASSERT_TRUE(ReturnsToList());
}

// Leaves the `kept` filter as the base fixture sets it.
class NoFruitHerTest : public ShortFruitCatalogue<FeedHerTest> {};

// No level is awaited here: the game has to go back to the list by itself.
TEST_F(NoFruitHerTest, LeavesForTheList) {
  ASSERT_TRUE(OpenGame("Sorting", "FeedHer"));
  ASSERT_TRUE(ReturnsToList(10));
}

}  // namespace
}  // namespace Zentaly::Games::Sorting
