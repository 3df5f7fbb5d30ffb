/*
 * Checks the embedded word tables through their shared instances: the number of entries, some
 * known values and the fallback plural.
 */
#include <gtest/gtest.h>

#include "core/words/load_adjectives_images.h"
#include "core/words/singular_plural.h"

namespace Zentaly {
namespace {

TEST(SingularPlural, TableFirstThenDefaultS) {
  auto& p = SingularPlural::Instance();
  EXPECT_EQ(p.words.size(), 37u);
  // "shoes" maps to itself, which the "s" rule could not produce. "Wolf" with a capital becomes
  // "Wolfs", because the lookup is case-sensitive.
  const std::pair<const char*, const char*> cases[] = {
      {"wolf", "wolves"}, {"shoes", "shoes"}, {"tank", "tanks"}, {"apple", "apples"}, {"Wolf", "Wolfs"}};
  for (auto& [word, plural] : cases) EXPECT_EQ(p.GetPlural(word), plural) << word;
}

TEST(LoadAdjectivesImages, TablesHaveTheirShape) {
  auto& t = LoadAdjectivesImages::GetInstance();
  EXPECT_EQ(&t, &LoadAdjectivesImages::GetInstance());
  // ASSERT stops the test on a wrong table size, so the indexing further down cannot run past an
  // outer list. The fixed positions also rely on nothing in this process having shuffled the
  // shared lists beforehand.
  ASSERT_EQ(t.playGroundImgs.size(), 16u);
  ASSERT_EQ(t.schoolObjImgs.size(), 14u);
  ASSERT_EQ(t.home.size(), 34u);
  ASSERT_EQ(t.C47home.size(), 35u);
  ASSERT_EQ(t.C48Fish.size(), 6u);
  for (auto& l : t.playGroundImgs) EXPECT_EQ(l.size(), 6u);
  for (auto& l : t.schoolObjImgs) EXPECT_EQ(l.size(), 6u);
  for (auto& l : t.C48Fish) EXPECT_EQ(l.size(), 16u);
  auto sevens = [](auto& table) {
    int n = 0;
    for (auto& l : table) n += l.size() == 7 ? 1 : 0;
    return n;
  };
  EXPECT_EQ(sevens(t.home), 2);
  EXPECT_EQ(sevens(t.C47home), 2);
  EXPECT_EQ(t.playGroundImgs[0][0], "sports_tennis-ball_1_yellow_circle_play");
  EXPECT_EQ(t.playGroundImgs[1][3], "sports_whistle_3_purple_#_#");
  EXPECT_EQ(t.C48Fish[0][7], "fish_oyster_7_yellow_#_swim");
  // The repeated name in this list is expected data, so removing duplicates would fail here.
  EXPECT_EQ(t.C48Fish[1][6], t.C48Fish[1][7]);
  EXPECT_EQ(t.C47home[7][0], "#_curtains_7_yellow_#_#");
}

}  // namespace
}  // namespace Zentaly
