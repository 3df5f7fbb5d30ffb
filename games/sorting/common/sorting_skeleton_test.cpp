/*
 * Tests the picture-choosing helpers on made-up names, with no catalogue or scene. The fetch tests
 * pass in a lambda as the query and count its calls, which shows how often a pick was retried. The
 * others build bare sprites that carry only a name, since the helpers look at nothing else.
 */
#include "games/sorting/common/sorting_skeleton.h"

#include <gtest/gtest.h>

#include "engine/render/sprite.h"

namespace Zentaly::Games::Sorting {
namespace {

// Makes a sprite with no image behind it; enough here, as the name is what gets compared.
SpriteRef Picture(const std::string& name) {
  auto s = std::make_shared<engine::Sprite>();
  s->name = name;
  return s;
}

// Each row gives the query's fixed answer and how many calls it should take. As the answer never
// changes, a row either fits on the first call or uses up all 50.
TEST(FetchImagesNames, KeepsTheFirstCountLessExclusionsAndStopsWhenTheQueryCanNeverSupply) {
  struct Case {
    const char* what;
    std::vector<std::string> answer;
    int count;
    std::vector<std::string> exclusion;
    std::vector<std::string> expected;
    int expectedTries;
  };
  // In the second row "train" removes one of three names and leaves exactly the two asked for, so
  // no retry is needed. In the third, two names can never make three, so both come back after the
  // last try.
  const Case cases[] = {
      {"more than asked: the first ones", {"a_1", "b_1", "c_1"}, 2, {}, {"a_1", "b_1"}, 1},
      {"an exclusion is a fragment",
       {"land_train_1", "land_car_1", "land_bus_1"},
       2,
       {"train"},
       {"land_car_1", "land_bus_1"},
       1},
      {"too few ever: what there is, after every try", {"a_1", "b_1"}, 3, {}, {"a_1", "b_1"}, 50},
      {"nothing at all", {}, 2, {}, {}, 50},
  };
  for (const auto& c : cases) {
    // Declared inside the loop, so each row counts its own calls.
    int tries = 0;
    NameQuery query = [&](int pool, const std::string& word) {
      ++tries;
      // Checks that pool and category reach the query unchanged and in this order.
      EXPECT_EQ(pool, 100);
      EXPECT_EQ(word, "land");
      return c.answer;
    };
    EXPECT_EQ(FetchImagesNames(query, c.count, "land", c.exclusion, 100, 50), c.expected) << c.what;
    EXPECT_EQ(tries, c.expectedTries) << c.what;
  }
}

TEST(FetchImagesNames, AShortPickIsAskedAgainUntilOneFits) {
  int tries = 0;
  NameQuery query = [&](int, const std::string&) {
    // The first two calls give one name, too few for a count of 2; the third gives two and ends
    // the search.
    return ++tries < 3 ? std::vector<std::string>{"x_1"} : std::vector<std::string>{"x_1", "y_1"};
  };
  // Leaves `tries` at its default, which has to be at least 3 for this to pass.
  EXPECT_EQ(FetchImagesNames(query, 2, "", {}, 100).size(), 2u);
  EXPECT_EQ(tries, 3);
}

TEST(SplitByWords, EachWordTakesThePicturesThatHoldItInDeliveredOrder) {
  // "birds" sits at positions 0 and 2, so the test also shows that a sprite in between does not
  // break the order. No name holds "kitchen", whose list must still be there, empty.
  std::vector<SpriteRef> set = {Picture("birds_crow_1_#_#_fly"), Picture("fish_shark_1_#_#_#"),
                                Picture("birds_owl_1_brown_#_fly"), Picture("toys_doll_1_#_#_play")};
  auto lists = SplitByWords(set, {"birds", "fish", "kitchen"});
  ASSERT_EQ(lists.size(), 3u);
  ASSERT_EQ(lists[0].size(), 2u);
  EXPECT_EQ(lists[0][0]->name, "birds_crow_1_#_#_fly");
  EXPECT_EQ(lists[0][1]->name, "birds_owl_1_brown_#_fly");
  EXPECT_EQ(lists[1].size(), 1u);
  EXPECT_TRUE(lists[2].empty());
}

TEST(CheckforDuplicate, TheFirstThreeShowThreeObjectsAndAListThatCannotStillEnds) {
  // Starts with three owls, so at least one shuffle is needed. Only an order that leads with the
  // crow, the duck and one owl passes, which is 3 of the 10 possible leading trios.
  std::vector<SpriteRef> list = {Picture("birds_owl_1_#_#_#"), Picture("birds_owl_2_#_#_#"),
                                 Picture("birds_owl_3_#_#_#"), Picture("birds_crow_1_#_#_#"),
                                 Picture("birds_duck_1_#_#_#")};
  checkforDuplicate(list);
  EXPECT_NE(PictureField(list[0]->name, 1), PictureField(list[1]->name, 1));
  EXPECT_NE(PictureField(list[0]->name, 1), PictureField(list[2]->name, 1));
  EXPECT_NE(PictureField(list[1]->name, 1), PictureField(list[2]->name, 1));

  // Two objects cannot fill three different places, so every order fails and the call ends through
  // its `tries` limit.
  std::vector<SpriteRef> twoObjects = {Picture("birds_owl_1_#_#_#"), Picture("birds_owl_2_#_#_#"),
                                       Picture("birds_crow_1_#_#_#")};
  checkforDuplicate(twoObjects, 20);  // returns: nothing to assert but that it does
  EXPECT_EQ(twoObjects.size(), 3u);
}

TEST(PictureFields, FieldsAndTheirValues) {
  EXPECT_EQ(PictureField("vehicles$land_car_1_orange_#_ride", 0), "vehicles$land");
  EXPECT_EQ(PictureField("vehicles$land_car_1_orange_#_ride", 1), "car");
  // The last field has no "_" after it and runs to the end of the name.
  EXPECT_EQ(PictureField("vehicles$land_car_1_orange_#_ride", 5), "ride");
  // Index 2 lies past the only field, which gives "" and not an error.
  EXPECT_EQ(PictureField("short", 2), "");
  EXPECT_EQ(FieldValues("vehicles$construction$land"),
            (std::vector<std::string>{"vehicles", "construction", "land"}));
  EXPECT_EQ(FieldValues("fish"), std::vector<std::string>{"fish"});
}

TEST(LeadWith, TheFirstPictureOfTheWordsComesFirstAndNoneLeavesTheList) {
  std::vector<SpriteRef> list = {Picture("wildanimals_bear_1"), Picture("wildanimals_tiger_1"),
                                 Picture("wildanimals_lion_1")};
  // "lion" is the first word, yet the tiger must win: the order of the list decides, not the order
  // of the words.
  EXPECT_TRUE(LeadWith(list, {"lion", "tiger"}));
  EXPECT_EQ(list[0]->name, "wildanimals_tiger_1");
  // The bear moves back one place and is not lost.
  EXPECT_EQ(list[1]->name, "wildanimals_bear_1");
  EXPECT_EQ(list.size(), 3u);
  std::vector<SpriteRef> none = {Picture("domestic_cat_1"), Picture("domestic_dog_1")};
  EXPECT_FALSE(LeadWith(none, {"cow", "pig"}));
  // A failed search must leave the front picture where it was.
  EXPECT_EQ(none[0]->name, "domestic_cat_1");
}

}  // namespace
}  // namespace Zentaly::Games::Sorting
