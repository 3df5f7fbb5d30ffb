/*
 * Plays the big-or-small game from its list entries and checks that the tapped option, the picture
 * on it, the prompt and the clips agree. WaitForLevel lets a test act once the level's instruction
 * is heard and its first option can be tapped, and TapTheAsked then answers through the option
 * named by question(). The entry test plays the full number of levels, with one wrong tap in the
 * first. The fixtures after it cut the household catalogue down to two pairs or none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "app/testing/app_test.h"
#include "app/testing/catalogue_copy.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/sorting/big_or_small/big_vs_small.h"
#include "games/sorting/common/sorting_test_support.h"

namespace Zentaly::Games::Sorting {
namespace {

// The gameType picks the table of pairs that the entry draws from, through BigVsSmall::ImageSets.
struct BigSmallCase {
  const char* gameName;
  int gameType;
};

const BigSmallCase kCases[] = {{"BigVsSmall_HouseHold", 0}, {"BigVsSmall_Animals", 1}, {"BigVsSmall_SchoolObjects", 2}};

class BigVsSmallTest : public Zentaly::Testing::AppTest {
 protected:
  // A level asks for either the big or the small one, so both clips are added up: whichever was
  // asked, the sum is one higher with each level.
  int Instructions() { return TimesHeard("find the big one_Nubo") + TimesHeard("find the small one_Nubo"); }
  // The level is in and its pictures may be tapped: its instruction has been said.
  bool WaitForLevel(BigVsSmall& game, int level) {
    return app().RunUntil(
        [&] {
          // The empty check has to come before options()[0] is read below.
          if (game.level() != level || Instructions() != level + 1 || game.options().empty()) return false;
          auto* c = game.options()[0]->GetComponent<engine::Collider2D>();
          return c && c->enabled();
        },
        20);
  }
  // Options are found by object name, which is their role, "Big" or "Small". The result is null
  // when there is none, and the callers here dereference it unchecked.
  static engine::Object* Option(BigVsSmall& game, const std::string& name) {
    for (auto& o : game.options())
      if (o->name() == name) return o.Get();
    return nullptr;
  }
  // For objects known to have a renderer; a missing one would be a null dereference.
  static engine::SpriteRenderer& R(engine::Object& o) { return *o.GetComponent<engine::SpriteRenderer>(); }
  static std::string Picture(engine::Object& o) { return R(o).sprite ? R(o).sprite->name : std::string(); }
  // Taps the asked picture; its word is said and the next level comes.
  void TapTheAsked(BigVsSmall& game, bool byHolding) {
    // question() gives the name of the asked option, so it serves directly as the key.
    engine::Object* right = Option(game, game.question());
    std::string picture = Picture(*right);
    engine::Vec3 at = right->transform().position();
    size_t mark = Played().size();
    // A press held for 0.6 must do the same as a tap: the word is said exactly once and the
    // picture does not follow the pointer.
    if (byHolding)
      app().PressHoldRelease(app().ScreenPointOf(*right), 0.6f);
    else
      app().Tap(*right);
    app().StepSeconds(0.3f);
    auto heard = PlayedSince(mark);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), Testing::WordClip(picture)), 1) << picture;
    EXPECT_LT((right->transform().position() - at).Length(), 1e-3f) << "a held picture stays where it is";
  }
};

class BigVsSmallEntryTest : public BigVsSmallTest, public ::testing::WithParamInterface<BigSmallCase> {};

TEST_P(BigVsSmallEntryTest, FindsFiveBigOrSmallOnesFromItsListEntryThenBackToTheList) {
  const BigSmallCase& c = GetParam();
  ASSERT_TRUE(OpenGame("Sorting", c.gameName));
  auto* game = app().FindComponent<BigVsSmall>();
  ASSERT_NE(game, nullptr);
  const auto& table = BigVsSmall::ImageSets(c.gameType);
  // insert() reports false for a pair already in the set, which is how a repeat within one game
  // shows up.
  std::set<BigVsSmall::Pair> played;
  for (int level = 0; level < BigVsSmall::Levels; ++level) {
    ASSERT_TRUE(WaitForLevel(*game, level)) << "level " << level;
    // A pair of the entry's table, each picture on the option of its role, whatever order
    // the pictures came in.
    const BigVsSmall::Pair pair = game->currentPair();
    EXPECT_NE(std::find(table.begin(), table.end(), pair), table.end()) << pair.first;
    EXPECT_TRUE(played.insert(pair).second) << "a pair comes once a game";
    EXPECT_EQ(Picture(*Option(*game, "Big")), pair.first);
    EXPECT_EQ(Picture(*Option(*game, "Small")), pair.second);
    // The question is either "Big" or "Small", so this one flag settles the text, the clip and
    // which option is the wrong one.
    bool big = game->question() == "Big";
    EXPECT_EQ(game->textField->text, big ? "Find the big one" : "Find the small one");
    // Looks at the very last clip, so nothing may have been said after the instruction.
    // WaitForLevel has heard at least one clip by now, which keeps size() - 1 from wrapping round.
    EXPECT_EQ(PlayedSince(Played().size() - 1).back(), big ? "find the big one_Nubo" : "find the small one_Nubo");
    if (level == 0) {
      app().Step(2);
      EXPECT_TRUE(game->TutorialHand->activeInHierarchy()) << "the hand blinks in the first level";
      for (auto& o : game->options()) EXPECT_TRUE(InsideView(*o)) << o->name();
      Screenshot(std::string("big_or_small_") + c.gameName);
      // The other one: encouragement, it darkens and comes back, and the level stays.
      engine::Object* wrong = Option(*game, big ? "Small" : "Big");
      app().Tap(*wrong);
      app().StepSeconds(0.2f);
      EXPECT_TRUE(HeardWrong());
      // The picture darkens over time, so the test waits for it. Red near 0 stands for dark, and
      // red near 1 below for the full colour.
      EXPECT_TRUE(app().RunUntil([&] { return R(*wrong).color.r < 0.02f; }, 1.5f)) << "the wrong picture darkens";
      EXPECT_FALSE(wrong->GetComponent<engine::Collider2D>()->enabled()) << "no tap while it is dark";
      // The wait is for the collider and the colour is read after it, so a picture that could be
      // tapped while still dark would fail.
      EXPECT_TRUE(app().RunUntil([&] { return wrong->GetComponent<engine::Collider2D>()->enabled(); }, 1.5f));
      EXPECT_GT(R(*wrong).color.r, 0.99f) << "and comes back";
      EXPECT_EQ(game->level(), 0);
      EXPECT_TRUE(game->TutorialHand->activeInHierarchy()) << "a wrong tap leaves the hint";
    }
    // The last level is answered by a long press and the earlier ones by a tap, so both ways are
    // covered in one game.
    TapTheAsked(*game, level == BigVsSmall::Levels - 1);
    EXPECT_FALSE(game->TutorialHand->activeInHierarchy()) << "the first right tap ends the hint";
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 5));
  app().Step(2);
  EXPECT_TRUE(HeardCompletion());
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

INSTANTIATE_TEST_SUITE_P(Entries, BigVsSmallEntryTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.gameName); });

// The catalogue keeps the pictures of only `keptPairs` household pairs.
class ShortHouseHoldTest : public BigVsSmallTest {
 protected:
  std::string CatalogueDir() override {
    std::set<std::string> dropped, kept;
    const auto& table = BigVsSmall::ImageSets(0);
    // With keptPairs at 2, the pictures of pairs 0 and 1 are kept and the rest go to the dropped
    // set; with 0 the whole table is dropped.
    for (size_t i = 0; i < table.size(); ++i)
      for (const auto& name : {table[i].first, table[i].second})
        (i < keptPairs ? kept : dropped).insert("AllImages/" + name);
    // A picture may stand in a kept pair and in a dropped one. Keeping wins, or a kept pair would
    // arrive with half its pictures.
    for (const auto& k : kept) dropped.erase(k);
    copy_ = std::make_unique<Testing::CatalogueCopy>(
        std::map<std::string, std::string>{}, std::map<std::string, Testing::CatalogueCopy::Added>{},
        [dropped](const std::string& id) { return dropped.contains(id); });
    return copy_->dir();
  }
  // Read by CatalogueDir(), so a derived fixture has to change it before that runs.
  size_t keptPairs = 2;
  std::unique_ptr<Testing::CatalogueCopy> copy_;
};

TEST_F(ShortHouseHoldTest, PlaysThePairsThatArrivedWhole) {
  ASSERT_TRUE(OpenGame("Sorting", "BigVsSmall_HouseHold"));
  auto* game = app().FindComponent<BigVsSmall>();
  ASSERT_NE(game, nullptr);
  for (int level = 0; level < 2; ++level) {
    ASSERT_TRUE(WaitForLevel(*game, level)) << "level " << level;
    // The number of levels follows the pairs that arrived, two here, and victory comes after the
    // second.
    EXPECT_EQ(game->levels(), 2);
    TapTheAsked(*game, false);
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 5));
  ASSERT_TRUE(ReturnsToList());
}

class NoHouseHoldTest : public ShortHouseHoldTest {
 protected:
  // The constructor is early enough: a virtual call can reach the CatalogueDir() override only
  // once the base fixture is being set up or later.
  NoHouseHoldTest() { keptPairs = 0; }
};

TEST_F(NoHouseHoldTest, LeavesForTheList) {
  ASSERT_TRUE(OpenGame("Sorting", "BigVsSmall_HouseHold"));
  // No component is looked up, because with no pair to show the game is expected to leave by
  // itself.
  ASSERT_TRUE(ReturnsToList(10));
}

}  // namespace
}  // namespace Zentaly::Games::Sorting
