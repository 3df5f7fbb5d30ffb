/*
 * Checks the pairs each source deals, without loading pictures. A table drives one test through
 * the sources, looking at level count, row length, repeated keys and the number of different keys
 * in the game. Two further tests cover the helper numbering and the excluded animals. Sources are
 * called directly on local builders, so the default counts of three pairs and five levels apply.
 */
#include "games/matching/fluent_matching/fluent_data_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "engine/core/engine.h"

namespace Zentaly::Games::B5::FluentMatching {
namespace {

// Three cards per row, five levels: the builder's own counts before a load.
constexpr size_t kPerLevel = 3;

// One row of the table; `load` lets sources with different parameters run through the same test
// body.
struct SourceCase {
  const char* name;
  std::function<PairData(DataSetFm&)> load;
  size_t distinctKeys;  // over the whole game
  bool selfPairs;
};

const SourceCase kSources[] = {
    // 10 numbers for 15 pairs: the first five of the dealt order come again.
    {"Numbers", [](DataSetFm& d) { return d.LoadNumbersDataSet(); }, 10, true},
    // 12 vehicles for 15 pairs: three of them again in level 5.
    {"Vehicles", [](DataSetFm& d) { return d.LoadVehiclesCategoryDataSet(); }, 12, true},
    // 16 pairs, 15 used.
    {"CommunityHelpers", [](DataSetFm& d) { return d.LoadCommunityHelpersDataSet(); }, 15, false},
    {"3DShapes", [](DataSetFm& d) { return d.Load2DShapesDataSet(15, "3DShapes"); }, 6, true},
    {"2DShapes", [](DataSetFm& d) { return d.Load2DShapesDataSet(15, "2DShapes"); }, 13, true},
    // 16 wild animals less the five kept out.
    {"Animals", [](DataSetFm& d) { return d.LoadCategoryDataSet(20, "wildanimals"); }, 11, true},
};

class FluentDataSetTest : public ::testing::TestWithParam<SourceCase> {
 protected:
  engine::Engine e;
  // A fixed seed makes the random deal the same on every run, so a failure can be repeated.
  void SetUp() override { engine::Random::Seed(7); }
};

TEST_P(FluentDataSetTest, FiveLevelsOfDistinctKeysFromTheSource) {
  const SourceCase& c = GetParam();
  DataSetFm builder;
  PairData data = c.load(builder);
  ASSERT_EQ(data.size(), 5u);
  std::set<std::string> all;
  for (int level = 0; level < 5; ++level) {
    ASSERT_TRUE(data.contains(level));
    const LevelPairs& pairs = data.at(level);
    EXPECT_EQ(pairs.size(), kPerLevel) << "level " << level;
    std::set<std::string> keys;
    for (auto& [key, partner] : pairs) {
      // insert() reports false for a key already in the set, and the set is new for each level: a
      // key may return in a later level but not within one.
      EXPECT_TRUE(keys.insert(key).second) << "a key twice in level " << level << ": " << key;
      EXPECT_EQ(key == partner, c.selfPairs) << key << " " << partner;
      all.insert(key);
    }
  }
  // Fifteen pairs are dealt in all, so a smaller total shows reuse: 10 for the numbers means that
  // five slots hold a repeated key.
  EXPECT_EQ(all.size(), c.distinctKeys);
}

INSTANTIATE_TEST_SUITE_P(Sources, FluentDataSetTest, ::testing::ValuesIn(kSources),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FluentDataSetRules, CommunityHelperPairsJoinAHelperWithWhatTheyWorkWith) {
  engine::Engine e;
  // The pairs are returned by value, so they outlive the temporary builder.
  PairData data = DataSetFm().LoadCommunityHelpersDataSet();
  for (auto& [level, pairs] : data)
    for (auto& [key, partner] : pairs) {
      // Takes the digits after the last underscore: Community_helpers_14 gives 14, which must be
      // even and have 13 as its partner.
      int k = std::stoi(key.substr(key.rfind('_') + 1));
      EXPECT_EQ(k % 2, 0) << key;
      EXPECT_EQ(partner, "Community_helpers_" + std::to_string(k - 1));
    }
}

TEST(FluentDataSetRules, TheAnimalGameNeverShowsTheKeptOutAnimals) {
  engine::Engine e;
  // One deal could miss an excluded animal by chance, so several seeds are tried.
  for (int seed = 1; seed <= 5; ++seed) {
    engine::Random::Seed(seed);
    DataSetFm builder;
    const auto& banned = builder.prohibitedImages();
    // Checking the key is enough, because animals are paired with themselves.
    for (auto& [level, pairs] : builder.LoadCategoryDataSet(20, "wildanimals"))
      for (auto& [key, partner] : pairs)
        EXPECT_EQ(std::find(banned.begin(), banned.end(), key), banned.end()) << key;
  }
}

}  // namespace
}  // namespace Zentaly::Games::B5::FluentMatching
