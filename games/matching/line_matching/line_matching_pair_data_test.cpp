#include "games/matching/line_matching/line_matching_pair_data.h"

#include <gtest/gtest.h>

#include <set>

#include "core/pictures/img.h"
#include "engine/core/engine.h"

namespace Zentaly::Games::B5::LineMatching {
namespace {

class PairDataTest : public ::testing::Test {
 protected:
  engine::Engine e;
  void SetUp() override { engine::Random::Seed(11); }

  static void ExpectFiveLevelsOfDistinctKeys(const PairData& data, size_t perLevel) {
    ASSERT_EQ(data.size(), 5u);
    for (int level = 0; level < 5; ++level) {
      ASSERT_TRUE(data.contains(level));
      EXPECT_EQ(data.at(level).size(), perLevel) << "level " << level;
      std::set<std::string> keys;
      for (auto& [key, partner] : data.at(level)) EXPECT_TRUE(keys.insert(key).second) << key;
    }
  }
  static std::set<std::string> AllKeys(const PairData& data) {
    std::set<std::string> keys;
    for (auto& [level, pairs] : data)
      for (auto& [key, partner] : pairs) keys.insert(key);
    return keys;
  }
};

TEST_F(PairDataTest, AssociatedPairsJoinAnOddPictureWithTheNextEvenOne) {
  PairData data = DataSetFm().LoadAssociatedDataSet();
  ExpectFiveLevelsOfDistinctKeys(data, 4);
  EXPECT_EQ(AllKeys(data).size(), 20u) << "20 of the 31 pairs, none twice";
  for (auto& [level, pairs] : data)
    for (auto& [key, partner] : pairs) {
      ASSERT_EQ(key.rfind("associated picture_00", 0), 0u) << key;
      int n = std::stoi(key.substr(21));
      EXPECT_EQ(n % 2, 1) << key;
      EXPECT_EQ(partner,
                "associated picture_00" + std::string(n + 1 < 10 ? "0" : "") + std::to_string(n + 1));
    }
}

TEST_F(PairDataTest, LetterSourcesUseTwentyDistinctLetters) {
  struct Case {
    const char* name;
    PairData (DataSetFm::*source)();
    const char* keyPrefix;
    const char* partnerPrefix;
  };
  for (const Case& c :
       {Case{"capital", &DataSetFm::LoadCapitalLetterDataSet, "Capital_Letters_", "Capital_Letters_"},
        Case{"small", &DataSetFm::LoadSmallLetterDataSet, "Small_Letters_", "Small_Letters_"},
        Case{"mixed", &DataSetFm::LoadMixedLetterDataSet, "Capital_Letters_", "Small_Letters_"}}) {
    SCOPED_TRACE(c.name);
    DataSetFm builder;
    PairData data = (builder.*c.source)();
    ExpectFiveLevelsOfDistinctKeys(data, 4);
    EXPECT_EQ(AllKeys(data).size(), 20u);
    for (auto& [level, pairs] : data)
      for (auto& [key, partner] : pairs) {
        std::string n = key.substr(std::string(c.keyPrefix).size());
        EXPECT_EQ(key, c.keyPrefix + n);
        EXPECT_EQ(partner, c.partnerPrefix + n) << "a letter pairs with its own letter";
      }
  }
}

TEST_F(PairDataTest, ShortSourcesWrapAroundWithoutRepeatingAKeyInALevel) {
  struct Case {
    int pairs;
    size_t perLevel;
    size_t distinctInFirstThree;
  };
  for (const Case& c : {Case{12, 4, 12}, Case{20, 4, 12}, Case{2, 2, 2}, Case{0, 0, 0}}) {
    SCOPED_TRACE(c.pairs);
    LevelPairs source;
    for (int i = 0; i < c.pairs; ++i) source.Add("p" + std::to_string(i), "p" + std::to_string(i));
    PairData data = GenerateGameData(source, 5, 4);
    ExpectFiveLevelsOfDistinctKeys(data, c.perLevel);
    std::set<std::string> firstThree;
    for (int level = 0; level < 3; ++level)
      for (auto& [key, partner] : data.at(level)) firstThree.insert(key);
    EXPECT_EQ(firstThree.size(), c.distinctInFirstThree);
    if (c.pairs == 12) {
      // Levels 4 and 5 repeat the first eight pairs of the dealt order.
      EXPECT_EQ(data.at(3)[0].first, data.at(0)[0].first);
      EXPECT_EQ(data.at(4)[3].first, data.at(1)[3].first);
    }
  }
}

TEST_F(PairDataTest, WordSourcesPairTwoDifferentPicturesSharingTheLevelsWords) {
  struct Case {
    const char* tag;
    PairData (DataSetFm::*source)();
    const std::vector<DataSetFm::Quadruple>& table;
  };
  for (const Case& c : {Case{"color", &DataSetFm::LoadColorDataSet, DataSetFm::ColorTable()},
                        Case{"function", &DataSetFm::LoadFunctionDataSet, DataSetFm::FunctionTable()},
                        Case{"category", &DataSetFm::LoadClassDataSet, DataSetFm::ClassTable()}}) {
    SCOPED_TRACE(c.tag);
    DataSetFm builder;
    PairData data = (builder.*c.source)();
    ExpectFiveLevelsOfDistinctKeys(data, 4);
    for (auto& [level, pairs] : data) {
      std::set<std::string> shown;
      // Some row of the table holds every word of the level, one word per pair.
      bool rowFound = false;
      for (auto& row : c.table) {
        bool all = true;
        size_t i = 0;
        for (auto& [key, partner] : pairs) {
          const std::string& word = row[i++];
          auto has = [&](const std::string& name) {
            auto values = CommonData::Core::Img(name).Values(c.tag);
            return std::find(values.begin(), values.end(), word) != values.end();
          };
          all = all && has(key) && has(partner);
        }
        rowFound = rowFound || all;
      }
      EXPECT_TRUE(rowFound) << "level " << level;
      for (auto& [key, partner] : pairs) {
        EXPECT_NE(key, partner);
        EXPECT_TRUE(shown.insert(key).second) << key;
        EXPECT_TRUE(shown.insert(partner).second) << partner;
      }
    }
  }
}

TEST_F(PairDataTest, PicturesToFetchAreCollectedOnce) {
  EXPECT_EQ(CollectImageNames(DataSetFm().LoadSimilarDataSet(20)).size(), 20u);
  EXPECT_EQ(CollectImageNames(DataSetFm().LoadMixedLetterDataSet()).size(), 40u);
  PairData data;
  data[0].Add("a", "b");
  data[1].Add("b", "a");
  data[1].Add("c", "c");
  EXPECT_EQ(CollectImageNames(data), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(PairDataTest, AnUnknownGameNameAnswersAtOnceWithNoPairs) {
  bool answered = false;
  DataSetFm::GetInstance()->LoadGameData(
      "Match_Nothing",
      [&](PairData data, std::vector<CommonData::SpriteRef> sprites) {
        answered = true;
        EXPECT_TRUE(data.empty());
        EXPECT_TRUE(sprites.empty());
      },
      "");
  EXPECT_TRUE(answered);
}

}  // namespace
}  // namespace Zentaly::Games::B5::LineMatching
