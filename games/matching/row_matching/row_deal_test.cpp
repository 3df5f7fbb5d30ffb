/*
 * Checks DealRows, which rearranges a question row and an option row, over 50 seeded rounds for a
 * range of picture patterns. Whatever the pattern, both rows must keep exactly the pictures of the
 * level; where the pattern allows it, Accepted must also hold for the result. Row turns a letter
 * pattern into sprites, so repeated pictures can be written down directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "games/matching/row_matching/row_matching_game.h"

namespace Zentaly::Games::B5 {
namespace {

using Accept = RowMatchingVariant::Accept;
using SpriteRef = RowMatchingGame::SpriteRef;

// A row of pictures from letters: "abcd" is four different sprites, "aab" repeats one.
std::vector<SpriteRef> Row(const std::string& pattern) {
  std::vector<SpriteRef> distinct;
  std::vector<SpriteRef> row;
  for (char c : pattern) {
    size_t k = static_cast<size_t>(c - 'a');
    // Sprites are made up to the letter's index, so "aab" creates two and yields the first one
    // twice; patterns must use lower-case letters counted from 'a'.
    while (distinct.size() <= k) {
      auto texture = engine::Texture::Solid(4, 4, engine::Color::White());
      distinct.push_back(engine::Sprite::FromTexture(texture));
    }
    row.push_back(distinct[k]);
  }
  return row;
}

// canMeetRule states whether a fitting deal exists at all. "aabb" can face "bbaa" with no equal
// column, but in "aaab" three columns hold a and only one option is not a, so some column must
// match.
struct DealCase {
  const char* name;
  Accept accept;
  std::string pictures;
  bool canMeetRule;
};

class RowDealTest : public ::testing::TestWithParam<DealCase> {
 protected:
  engine::Engine engine_;
};

// Every deal ends, keeps the level's pictures in both rows and meets the game's rule when
// the pictures allow it, also when fewer pictures came than the rows hold.
TEST_P(RowDealTest, EndsAndMeetsTheRuleWhenPossible) {
  const DealCase c = GetParam();
  // The fixed seed keeps the 50 deals repeatable from run to run.
  engine::Random::Seed(7);
  for (int round = 0; round < 50; ++round) {
    const auto level = Row(c.pictures);
    auto questions = level, options = level;
    RowMatchingGame::DealRows(c.accept, questions, options);
    // Comparing sorted copies ignores the order of a row but still counts repeated pictures.
    auto sorted = [](std::vector<SpriteRef> v) {
      std::sort(v.begin(), v.end());
      return v;
    };
    EXPECT_EQ(sorted(questions), sorted(level));
    EXPECT_EQ(sorted(options), sorted(level));
    if (c.canMeetRule) {
      EXPECT_TRUE(RowMatchingGame::Accepted(c.accept, questions, options));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Deals, RowDealTest,
    ::testing::Values(DealCase{"animals_four", Accept::NoColumnSame, "abcd", true},
                      DealCase{"animals_pair_twice", Accept::NoColumnSame, "aabb", true},
                      DealCase{"animals_one_sprite_twice", Accept::NoColumnSame, "aabc", true},
                      DealCase{"animals_one_sprite_thrice", Accept::NoColumnSame, "aaab", false},
                      DealCase{"animals_one_picture", Accept::NoColumnSame, "a", false},
                      DealCase{"animals_none", Accept::NoColumnSame, "", false},
                      DealCase{"letters_three", Accept::SomeColumnDifferent, "abc", true},
                      DealCase{"letters_two", Accept::SomeColumnDifferent, "ab", true},
                      DealCase{"letters_same_thrice", Accept::SomeColumnDifferent, "aaa", false},
                      DealCase{"letters_one", Accept::SomeColumnDifferent, "a", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Zentaly::Games::B5
