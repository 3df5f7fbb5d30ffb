/*
 * Checks both shuffles: how many random numbers the list version draws, and that neither version
 * loses an entry. Draws counts by comparing copies of the generator's state.
 */
#include "core/tutorial/shuffle_handler.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/engine.h"

namespace Zentaly {
namespace {

// How many numbers a shuffle draws, seen through the generator's state.
template <class T>
int Draws(std::vector<T> list) {
  // A fixed seed makes each count repeatable.
  engine::Random::Seed(7);
  auto before = engine::Random::Generator();
  ShuffleHandler::Shuffle(list);
  auto after = engine::Random::Generator();
  for (int n = 0; n < 100; ++n) {
    // The saved copy is advanced one number at a time until it equals the state after the shuffle;
    // six items match after five steps.
    if (before == after) return n;
    before.discard(1);
  }
  // No match within 99 steps.
  return -1;
}

TEST(ShuffleHandler, DrawsOneNumberPerItemBeyondTheFirst) {
  engine::Engine e;
  EXPECT_EQ(Draws(std::vector<int>{}), 0);
  EXPECT_EQ(Draws(std::vector<int>{5}), 0);
  EXPECT_EQ(Draws(std::vector<int>{1, 2, 3, 4, 5, 6}), 5);
  std::vector<char> letters{'a', 'b', 'c', 'd'};
  ShuffleHandler::Shuffle(letters);
  // Sorting removes the random order, so the check is that the letters are all still there.
  std::sort(letters.begin(), letters.end());
  EXPECT_EQ(letters, (std::vector<char>{'a', 'b', 'c', 'd'}));
}

TEST(ShuffleHandler, DictionaryReorderKeepsEveryEntry) {
  OrderedMap<std::string, std::string> pairs;
  for (const char* k : {"cat", "dog", "cow", "hen", "pig"}) pairs.Add(k, std::string(k) + "-partner");
  auto shuffled = ShuffleHandler::Shuffle(pairs);
  // Equality of OrderedMap looks entries up by key and ignores order, so it holds for whatever
  // order the shuffle gives.
  EXPECT_EQ(shuffled, pairs);
  EXPECT_EQ(pairs[0].first, "cat");  // the source keeps its order
}

}  // namespace
}  // namespace Zentaly
