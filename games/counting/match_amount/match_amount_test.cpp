/*
 * Plays the matching game through the running app, drawing lines by dragging between the world
 * positions of plates and blocks. The first test goes through the levels to victory and back to
 * the list, trying lines that must fail on the first level before the right ones. The second
 * leaves while the items are still popping up. Amounts are random, so the helpers read them from
 * the game to choose where a line should go. Sounds are compared from a mark taken in Played(),
 * which keeps earlier clips out of a check.
 */
#include "games/counting/match_amount/match_amount.h"

#include <gtest/gtest.h>

#include <set>

#include "core/game_host/game_counter.h"
#include "engine/physics/collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "games/counting/common/counting_test_support.h"
#include "games/counting/match_amount/draw_line.h"

namespace Zentaly::Games::Counting {
namespace {

using Testing::NumberClip;
using Testing::Numbers;

class MatchAmountTest : public Testing::AppTest {
 protected:
  static engine::Vec3 At(engine::Object* obj) { return obj->transform().position(); }
  // A cleared line still has two points, both at the origin, so the count alone proves nothing;
  // the points must also lie more than 0.5 apart.
  static bool LineShown(engine::Object* obj) {
    auto* line = obj->GetComponent<DrawLine>()->line();
    return line->positionCount() == 2 && (line->GetPosition(0) - line->GetPosition(1)).Length() > 0.5f;
  }
  static bool Open(engine::Object* obj) { return obj->GetComponent<engine::Collider2D>()->enabled(); }
  // The block that shows plate i's number, or one that does not.
  static engine::Object* BlockFor(MatchAmount& game, engine::Object* plate, bool same) {
    // With same true this finds the one block that fits the plate; with false it returns the first
    // that does not. Null means that no block qualified.
    for (int b = 0; b < MatchAmount::PLATE_AND_BLOCK_COUNT; ++b)
      if ((MatchAmount::Amount(*game.Block(b)) == MatchAmount::Amount(*plate)) == same) return game.Block(b);
    return nullptr;
  }
  // A line drawn with the finger from one object to another.
  void Line(engine::Object* from, engine::Object* to) { app().DragWorld(At(from), At(to), 0.5f); }
};

TEST_F(MatchAmountTest, MatchesEveryPlateToItsNumberOnEveryLevelToVictoryAndBackToTheList) {
  ASSERT_TRUE(OpenGame("NumbersAndCounting", "MatchAmount"));
  auto* game = app().FindComponent<MatchAmount>();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(MatchAmount::Instance, game);
  for (int level = 0; level < MatchAmount::GAME_REPETITION; ++level) {
    size_t mark = Played().size();
    // Both conditions are needed, as asking() alone does not tell which level is open. The longest
    // change of level takes about 8.5 seconds: 1.5 to leave, 0.5 to enter, 12 pops of 0.5 for
    // amounts 5, 4 and 3, and 0.5 for the blocks.
    ASSERT_TRUE(app().RunUntil([&] { return game->asking() && GameCounter::counter == level; }, 20)) << level;
    app().Step(2);
    EXPECT_TRUE(Heard("count and match_Nubo"));
    EXPECT_EQ(PlayedSince(mark).back(), "count and match_Nubo");
    // Sets drop repeats, so a size of 3 shows that the amounts differ, and equal sets show that
    // each plate has a block.
    std::set<int> plates, blocks;
    // Relies on an item's renderer coming last under the plate, which holds while the item group
    // is the last thing added to the tray.
    const std::string picture =
        game->Plate(0)->GetComponentsInChildren<engine::SpriteRenderer>().back()->sprite->name;
    for (int i = 0; i < MatchAmount::PLATE_AND_BLOCK_COUNT; ++i) {
      int amount = MatchAmount::Amount(*game->Plate(i));
      plates.insert(amount);
      blocks.insert(MatchAmount::Amount(*game->Block(i)));
      EXPECT_GE(amount, 1);
      EXPECT_LE(amount, 5);
      // The plate shows as many pictures of the level's food as its number.
      int shown = 0;
      // The name must begin with "Item_", so the plate's own picture is not counted as food.
      for (auto* r : game->Plate(i)->GetComponentsInChildren<engine::SpriteRenderer>())
        if (r->sprite && r->object().name().rfind("Item_", 0) == 0) {
          ++shown;
          EXPECT_EQ(r->sprite->name, picture);
        }
      EXPECT_EQ(shown, amount);
      EXPECT_EQ(LabelText(game->Block(i), "Block/Canvas/Number"),
                std::to_string(MatchAmount::Amount(*game->Block(i))));
    }
    EXPECT_EQ(plates.size(), 3u) << "three different amounts";
    EXPECT_EQ(plates, blocks) << "the blocks show the plates' numbers";
    app().StepSeconds(0.3f);
    EXPECT_EQ(game->HandShown(), level == 0) << "the hand shows the way on the first level only";

    if (level == 0) {
      Screenshot("match_amount");
      for (int i = 0; i < MatchAmount::PLATE_AND_BLOCK_COUNT; ++i) {
        EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *game->Plate(i)));
        EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *game->Block(i)));
      }
      // A line to another plate, or to nothing, vanishes in silence.
      size_t quiet = Played().size();
      // Neither try may reach the wrong-answer branch: the first ends on an object of the same
      // kind, the second on empty ground.
      Line(game->Plate(0), game->Plate(1));
      app().DragWorld(At(game->Plate(1)), {0, -0.8f, 0}, 0.4f);
      EXPECT_FALSE(LineShown(game->Plate(0)));
      EXPECT_FALSE(LineShown(game->Plate(1)));
      EXPECT_TRUE(PlayedSince(quiet).empty());
      // A line to another number: both ends shake, encouragement, and the line vanishes.
      engine::Object* plate = game->Plate(0);
      engine::Object* wrong = BlockFor(*game, plate, false);
      // Taken before the drag, since the shake is measured as distance from these places.
      engine::Vec3 plateHome = At(plate), blockHome = At(wrong);
      Line(plate, wrong);
      EXPECT_TRUE(HeardWrong());
      EXPECT_FALSE(LineShown(plate));
      app().Step(4);
      EXPECT_GT((At(plate) - plateHome).Length(), 0.01f) << "the plate shakes";
      EXPECT_GT((At(wrong) - blockHome).Length(), 0.01f) << "the block shakes";
      // One second outlasts the 0.75-second shake, so the plate has to be home again.
      app().StepSeconds(1.0f);
      EXPECT_LT((At(plate) - plateHome).Length(), 1e-3f);
      EXPECT_EQ(game->matches(), 0);
      EXPECT_TRUE(game->HandShown()) << "a wrong line keeps the hint";
    }
    // A fresh mark leaves out the instruction and the sounds of the failed lines.
    mark = Played().size();
    std::vector<std::string> said;
    for (int i = 0; i < MatchAmount::PLATE_AND_BLOCK_COUNT; ++i) {
      engine::Object* plate = game->Plate(i);
      engine::Object* block = BlockFor(*game, plate, true);
      // On the first level one line goes from the block to its plate.
      if (level == 0 && i == 1)
        Line(block, plate);
      else
        Line(plate, block);
      // Checked with no waiting, because the match is counted within the release that ends the
      // drag.
      EXPECT_EQ(game->matches(), i + 1) << "level " << level << " plate " << i;
      // The game speaks the amount of the object the line ends on; in a right match that equals
      // the plate's, so the direction does not matter.
      said.push_back(NumberClip(MatchAmount::Amount(*plate)));
      EXPECT_FALSE(Open(plate)) << "a matched plate takes no more lines";
      EXPECT_FALSE(Open(block));
      // A line belongs to the object that was pressed, hence the block for the one match drawn the
      // other way.
      EXPECT_TRUE(LineShown(level == 0 && i == 1 ? block : plate)) << "a right line stays";
      EXPECT_FALSE(game->HandShown());
    }
    EXPECT_EQ(Numbers(PlayedSince(mark)), said) << "the amount per match";
  }
  // FinishGame runs 2 seconds after the last match, well inside this limit.
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 5));
  app().Step(2);
  EXPECT_TRUE(HeardCompletion());
  ASSERT_TRUE(ReturnsToList());
  EXPECT_EQ(MatchAmount::Instance, nullptr) << "the game's instance goes with it";
  ExpectNoMissingAssets();
}

TEST_F(MatchAmountTest, BackWhileAnItemPopsUpReturnsToTheList) {
  ASSERT_TRUE(OpenGame("NumbersAndCounting", "MatchAmount"));
  auto* game = app().FindComponent<MatchAmount>();
  ASSERT_NE(game, nullptr);
  // The row enters from beyond halfWidth + 10 on the right, so x below 5 means that plate 0 is on
  // its way in or has arrived.
  ASSERT_TRUE(app().RunUntil([&] { return game->Plate(0)->transform().position().x < 5; }, 10));
  // The whole entrance lasts 0.5 seconds, so 0.6 more puts the test among the pops. Three
  // different amounts make at least 1 + 2 + 3 = 6 of them, 3 seconds in all, so the game is left
  // with its sequence still running.
  app().StepSeconds(0.6f);
  ASSERT_TRUE(LeaveByBack());
  EXPECT_EQ(MatchAmount::Instance, nullptr);
  ExpectNoMissingAssets();
}

}  // namespace
}  // namespace Zentaly::Games::Counting
