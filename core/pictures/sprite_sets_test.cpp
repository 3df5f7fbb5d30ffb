/*
 * Runs sprite requests through a headless app and checks what reaches the callback. A request only
 * starts a load; the sets arrive while the app is stepped, and Collect stores each delivery in the
 * fixture for the test to inspect. The pictures come from the built catalogue, so without one the
 * tests are skipped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/pictures/data_provider.h"
#include "engine/assets/catalogue.h"
#include "engine/render/sprite.h"
#include "engine/testing/headless_app.h"

namespace Zentaly::CommonData {
namespace {

// Sprite sets dealt from the built catalogue's pictures.
class SpriteSets : public ::testing::Test {
 protected:
  engine::testing::HeadlessApp app;
  // Qualified because the fixture has the same name as the set type and hides it.
  std::vector<CommonData::SpriteSets> delivered;

  void SetUp() override {
    if (!engine::Catalogue::Get().isOpen()) GTEST_SKIP() << "no built catalogue";
  }
  // The callback holds a pointer to the fixture, so it may only be called while the test is alive.
  // Deliveries are appended, which lets a test count them.
  DataProvider::OnComplete Collect() {
    return [this](CommonData::SpriteSets s) { delivered.push_back(std::move(s)); };
  }
  static std::vector<std::string> Names(const std::vector<SpriteRef>& set) {
    std::vector<std::string> out;
    for (auto& s : set) out.push_back(s->name);
    return out;
  }
};

TEST_F(SpriteSets, DealsCountTimesSetCount) {
  struct Case {
    const char* what;
    std::function<void(DataProvider&, DataProvider::OnComplete)> request;
    size_t sets, perSet;
    std::set<std::string> pool;  // every sprite comes from here
  };
  // The pools hold the sprite names each request may draw from. Letters are numbered from 1 and
  // digits from 0; the lower-case pool stops at 20 because five sets of four use only a to t.
  std::set<std::string> upper, lowerAtoT, numbers;
  for (int n = 1; n <= 26; ++n) upper.insert("Capital_Letters_" + std::to_string(n));
  for (int n = 1; n <= 20; ++n) lowerAtoT.insert("Small_Letters_" + std::to_string(n));
  for (int n = 0; n <= 9; ++n) numbers.insert("Number_" + std::to_string(n));
  const Case cases[] = {
      {"26 capitals in one set", [](DataProvider& p, auto cb) { p.GetUpperCaseLettersImages(26, 1, cb); }, 1,
       26, upper},
      {"small letters a to t as five sets of four",
       [](DataProvider& p, auto cb) { p.GetLowerCaseLettersImages(4, 5, cb); }, 5, 4, lowerAtoT},
      {"ten numbers picked into five sets of four",
       [](DataProvider& p, auto cb) { p.GetNumberImages(4, 5, cb); }, 5, 4, numbers},
  };
  for (auto& c : cases) {
    // Drops the previous case's delivery, so the size check below counts this request alone.
    delivered.clear();
    c.request(DataProvider::GetInstance(), Collect());
    app.Step(4);
    ASSERT_EQ(delivered.size(), 1u) << c.what;
    ASSERT_EQ(delivered[0].size(), c.sets) << c.what;
    std::set<std::string> seen;
    for (auto& set : delivered[0]) {
      auto names = Names(set);
      EXPECT_EQ(names.size(), c.perSet) << c.what;
      // A set collapses repeats, so equal sizes prove that the names within one dealt set differ.
      EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
          << c.what << ": no repeat in a set";
      for (auto& n : names) EXPECT_TRUE(c.pool.count(n)) << c.what << ": " << n;
      seen.insert(names.begin(), names.end());
    }
    // Full coverage can be expected only when the deal matches the pool: 1 x 26 capitals and 5 x 4
    // small letters do. The digits deal 20 sprites from 10 names, so they must repeat across sets
    // and are not compared here.
    if (c.sets * c.perSet == c.pool.size()) {
      EXPECT_EQ(seen, c.pool) << c.what;
    }
  }
}

TEST_F(SpriteSets, ByNameCutsTheCallersListAndPrefixesIt) {
  std::vector<std::string> names = {"fruits_apple_1_green_#_eat", "fruits_banana_1_yellow_#_eat",
                                    "fruits_cherry_1_red_#_eat", "fruits_lemon_1_yellow_#_eat",
                                    "fruits_mango_1_yellow_#_eat"};
  DataProvider::GetInstance().GetImagesByName(names, 1, 3, Collect(), "");
  // Checked before stepping, since the caller's own list is changed during the call: 1 x 3 keeps
  // the first three names in order, each with the path put in front.
  EXPECT_EQ(names, (std::vector<std::string>{"AllImages/fruits_apple_1_green_#_eat",
                                             "AllImages/fruits_banana_1_yellow_#_eat",
                                             "AllImages/fruits_cherry_1_red_#_eat"}));
  app.Step(4);
  ASSERT_EQ(delivered.size(), 1u);
  ASSERT_EQ(delivered[0].size(), 3u);
  for (auto& set : delivered[0]) EXPECT_EQ(set.size(), 1u);
}

TEST_F(SpriteSets, OneCallbackSlotAndReleaseWhileLoading) {
  std::vector<CommonData::SpriteSets> first;
  auto& p = DataProvider::GetInstance();
  p.GetNumberImages(10, 1, [&](CommonData::SpriteSets s) { first.push_back(std::move(s)); });
  // Replaces the pending callback but does not cancel the first load, so the digits are delivered
  // to this later callback too.
  p.GetUpperCaseLettersImages(3, 1, Collect());
  app.Step(4);
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(delivered.size(), 2u) << "both loads reach the later callback";

  delivered.clear();
  DataProvider::GetInstance().GetNumberImages(10, 1, Collect());
  // After a release GetInstance makes a new provider, so a reference taken earlier no longer names
  // the current one.
  DataProvider::GetInstance().ReleaseAddressablesAssets();
  app.Step(4);
  EXPECT_TRUE(delivered.empty()) << "a released provider delivers nothing";
}

}  // namespace
}  // namespace Zentaly::CommonData
