/*
 * Plays the seriation game in the running app: opens it from the list, drags the missing bowls to
 * the slots that match their item counts, and checks positions, sounds, victory and the way back.
 * A bowl of n items belongs at index n - 1 of the row, and nearly every step leans on that. Play
 * starts after Ready reports a settled level, because the level counters alone say nothing about
 * bowls still sliding. The fixtures build on each other: one thins out the catalogue through a
 * replaceable filter, and the next swaps that filter to drop more.
 */
#include "games/counting/counting_seriation_script/counting_seriation_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "app/testing/catalogue_copy.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/counting/common/counting_test_support.h"

namespace Zentaly::Games::Counting {
namespace {

using Testing::NumberClip;
using Game = CountingSeriationScript;

class CountingSeriationScriptTest : public Testing::AppTest {
 protected:
  static engine::Vec3 At(const engine::Handle<engine::Object>& obj) { return obj->transform().position(); }
  static bool Open(const engine::Handle<engine::Object>& obj) {
    return obj->GetComponent<engine::Collider2D>()->enabled();
  }
  // Child 0 of a bowl is the bowl's own picture, so child 1 is its first piece of food. The bowl
  // must hold at least one item; an item without a sprite gives an empty name.
  static std::string Picture(engine::Object& bowl) {
    auto* r = bowl.GetChild(1)->GetComponent<engine::SpriteRenderer>();
    return r->sprite ? r->sprite->name : std::string();
  }
  // The row and the bowls below it have slid in.
  bool Ready(Game& game, int level) {
    // The template parks its bowls and outlines at one spot, so a gap of more than one unit
    // between the first two slots shows that the row has been spread out. After that the last slot
    // and the last option must have stopped moving.
    return game.levels() == level && game.placed() == 0 && game.options().size() == 3 && game.asking() &&
           !game.row().empty() &&
           std::abs(At(game.row()[0]).x - game.row()[1]->transform().position().x) > 1 &&
           !engine::tween::IsTweening(*game.row()[3]) && !engine::tween::IsTweening(*game.options()[2]);
  }
};

TEST_F(CountingSeriationScriptTest, FillsTheRowInCountOrderOnEveryLevelToVictoryAndBackToTheList) {
  ASSERT_TRUE(OpenGame("NumbersAndCounting", "CountingSeriationScript"));
  auto* game = app().FindComponent<Game>();
  ASSERT_NE(game, nullptr);
  std::set<std::string> pictures;
  for (int level = 0; level < Game::gameLevels; ++level) {
    // Taken before the wait for Ready, so an instruction spoken while the bowls still slide in
    // counts for this level.
    size_t mark = Played().size();
    ASSERT_TRUE(app().RunUntil([&] { return Ready(*game, level); }, 15)) << level;
    // Heard may be satisfied by an earlier level's instruction, so something must also have played
    // since mark; the next check then requires the newest clip to be the instruction.
    ASSERT_TRUE(
        app().RunUntil([&] { return Heard("count and match_Nubo") && !PlayedSince(mark).empty(); }, 3));
    EXPECT_EQ(PlayedSince(mark).back(), "count and match_Nubo");
    // The row in count order: two bowls of 1 to 4 items and two outlines.
    int bowls = 0;
    for (int i = 0; i < 4; ++i) {
      if (i > 0) {
        EXPECT_LT(At(game->row()[i - 1]).x, At(game->row()[i]).x);
      }
      if (game->row()[i]->name().rfind("Bowl_", 0) == 0) {
        // Index 2 must hold a bowl of three, for example. Outlines have other names and are passed
        // over.
        EXPECT_EQ(Game::Items(*game->row()[i]), i + 1);
        pictures.insert(Picture(*game->row()[i]));
        ++bowls;
      }
    }
    EXPECT_EQ(bowls, 2);
    engine::Object* twin = game->copy();
    std::vector<engine::Handle<engine::Object>> missing;
    // The copy is among the options too. Taking it out by identity leaves the two bowls that have
    // a slot to fill.
    for (auto& o : game->options())
      if (o.Get() != twin) missing.push_back(o);
    ASSERT_EQ(missing.size(), 2u);
    // The one further right first: it is dropped leaning on its lower neighbour's slot.
    if (Game::Items(*missing[0]) < Game::Items(*missing[1])) std::swap(missing[0], missing[1]);

    if (level == 0) {
      Screenshot("counting_seriation_script");
      for (auto& s : game->row()) EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *s));
      for (auto& o : game->options()) EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *o));
      // The copy on its twin's slot: refused, encouragement, back in 1 s; the others are
      // closed meanwhile.
      engine::Vec3 home = twin->transform().position();
      // A copy with three items is dropped on index 2, where the bowl it repeats already stands.
      int count = Game::Items(*twin);
      app().Drag(*twin, At(game->row()[count - 1]), 0.4f);
      EXPECT_TRUE(HeardWrong());
      EXPECT_FALSE(Open(missing[0]));
      app().StepSeconds(1.1f);
      EXPECT_LT((twin->transform().position() - home).Length(), 1e-3f);
      EXPECT_TRUE(Open(missing[0]));
      EXPECT_EQ(game->placed(), 0);
    }
    size_t before = Played().size();
    for (int m = 0; m < 2; ++m) {
      auto& bowl = missing[m];
      engine::Vec3 slot = At(game->row()[Game::Items(*bowl) - 1]);
      // A bowl of three has its slot at index 2 and its left neighbour at index 1. A bowl of one
      // would give -1, meaning no slot on the left, and is dropped straight on its own.
      int lower = Game::Items(*bowl) - 2;
      // Dropped over its slot while it also touches the slot to its left: its own wins.
      engine::Vec3 to = m == 0 && lower >= 0 ? engine::Vec3{slot.x - 0.8f, slot.y, 0} : slot;
      // With bowls 2 and 3 missing, bowl 3 goes first, while the outline for 2 is still empty.
      // Landing 0.8 to the left then tests that the matching slot is chosen and not just one that
      // is touched.
      app().Drag(*bowl, to, 0.4f);
      EXPECT_EQ(game->placed(), m + 1) << "level " << level << " bowl of " << Game::Items(*bowl);
      EXPECT_LT((At(bowl) - slot).Length(), 1e-3f) << "in its slot";
      EXPECT_FALSE(Open(bowl));
      app().StepSeconds(0.6f);
    }
    auto now = PlayedSince(before);
    std::vector<std::string> numbers = Testing::Numbers(now);
    // The numbers are expected in the order of the drops, so the larger count comes first.
    EXPECT_EQ(numbers, (std::vector<std::string>{NumberClip(Game::Items(*missing[0])),
                                                 NumberClip(Game::Items(*missing[1]))}));
    EXPECT_NE(std::find(now.begin(), now.end(), "completion_clap"), now.end());
  }
  EXPECT_GE(pictures.size(), 2u) << "the levels show other food";
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 3));
  app().Step(2);
  EXPECT_TRUE(HeardCompletion());
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

TEST_F(CountingSeriationScriptTest, BackWhileTheRowSlidesOutReturnsToTheListAndASecondPlayStarts) {
  ASSERT_TRUE(OpenGame("NumbersAndCounting", "CountingSeriationScript"));
  auto* game = app().FindComponent<Game>();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(app().RunUntil([&] { return Ready(*game, 0); }, 15));
  // Loops over a copy of the list: each drag runs game code, and a change to the game's own vector
  // would invalidate the iterators.
  for (auto& o : std::vector<engine::Handle<engine::Object>>(game->options()))
    if (o.Get() != game->copy()) {
      app().Drag(*o, At(game->row()[Game::Items(*o) - 1]), 0.4f);
      app().StepSeconds(0.6f);
    }
  app().StepSeconds(0.6f);  // the row is on its way out, the made food still there
  ASSERT_TRUE(LeaveByBack());
  // The name list is the game's own each play: a second play in one run finds its pictures.
  ASSERT_TRUE(OpenFromList("CountingSeriationScript"));
  // Looked up again because the pointer from the first play must not be used once that play has
  // been left.
  game = app().FindComponent<Game>();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(app().RunUntil([&] { return Ready(*game, 0); }, 15));
  ASSERT_TRUE(LeaveByBack());
  ExpectNoMissingAssets();
}

// Only two of the five food pictures in the catalogue: the five levels show those two.
class CountingSeriationScriptShortTest : public CountingSeriationScriptTest {
 protected:
  std::string CatalogueDir() override {
    // The filter asks dropped_ through this, so a derived fixture can put in another rule before
    // it calls this method.
    copy_ = std::make_unique<Zentaly::Testing::CatalogueCopy>(
        std::map<std::string, std::string>{}, std::map<std::string, Zentaly::Testing::CatalogueCopy::Added>{},
        [this](const std::string& id) { return dropped_(id); });
    return copy_->dir();
  }
  // Returns true for an id to leave out. Of the names in ImgNames the apple and the strawberry
  // stay.
  std::function<bool(const std::string&)> dropped_ = [](const std::string& id) {
    return id == "AllImages/food_candy_1_#_#_eat" || id == "AllImages/fruits_watermelon_1_green_circle_eat" ||
           id == "AllImages/fruits_pomegranate_1_red_#_eat";
  };
  // A member, so the copy lasts as long as the fixture. It is declared after dropped_ and
  // therefore destroyed before the function its filter calls.
  std::unique_ptr<Zentaly::Testing::CatalogueCopy> copy_;
};

TEST_F(CountingSeriationScriptShortTest, PlaysEveryLevelWithThePicturesThatArrived) {
  ASSERT_TRUE(OpenGame("NumbersAndCounting", "CountingSeriationScript"));
  auto* game = app().FindComponent<Game>();
  ASSERT_NE(game, nullptr);
  for (int level = 0; level < Game::gameLevels; ++level) {
    ASSERT_TRUE(app().RunUntil([&] { return Ready(*game, level); }, 15)) << level;
    for (auto& s : game->row())
      if (s->name().rfind("Bowl_", 0) == 0) {
        // Two pictures cannot give five levels a different one each, so the later levels show
        // whether names are used again instead of leaving bowls without food.
        EXPECT_FALSE(Picture(*s).empty()) << "level " << level;
      }
    for (auto& o : std::vector<engine::Handle<engine::Object>>(game->options()))
      if (o.Get() != game->copy()) {
        app().Drag(*o, At(game->row()[Game::Items(*o) - 1]), 0.4f);
        app().StepSeconds(0.6f);
      }
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 3));
  ASSERT_TRUE(ReturnsToList());
}

class CountingSeriationScriptNoPicturesTest : public CountingSeriationScriptShortTest {
 protected:
  std::string CatalogueDir() override {
    // The rule must be replaced before the base method runs, since that is where the copy is made.
    dropped_ = [](const std::string& id) {
      for (const auto& name : Game::ImgNames)
        if (id == "AllImages/" + name) return true;
      return false;
    };
    return CountingSeriationScriptShortTest::CatalogueDir();
  }
};

TEST_F(CountingSeriationScriptNoPicturesTest, LeavesForTheListWhenNoPictureArrives) {
  ASSERT_TRUE(OpenGame("NumbersAndCounting", "CountingSeriationScript"));
  // Nothing is tapped here: the game has to go back by itself.
  ASSERT_TRUE(ReturnsToList());
}

}  // namespace
}  // namespace Zentaly::Games::Counting
