/*
 * Plays the vehicle size game through the app as a child would, by dragging copies in world space
 * and waiting for the game's state to follow. The main test goes through all levels, with wrong
 * drops on the first; the others cover a drag during the rise, a 4:3 view left mid-level, and a
 * start without pictures. Game() is looked up anew each time, because the component exists only
 * while the game is open.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/testing/app_test.h"
#include "engine/core/screen.h"
#include "engine/render/sprite_renderer.h"
#include "app/testing/dropped_pictures_test.h"
#include "games/words/vehicle_sizes/game_script_v.h"

namespace Zentaly::Games::Words {
namespace {

class VehicleSizesTest : public Testing::AppTest {
 protected:
  GameScriptV* Game() { return app().FindComponent<GameScriptV>(); }
  // Both copies have risen and take touches.
  bool Risen(int level) {
    GameScriptV* g = Game();
    // After the second right drop the level number has already moved on while answered stays at 2
    // until InitializeGame, so answered must be 0 before the new level counts as ready.
    if (!g || g->level() != level || g->answered() != 0) return false;
    for (auto& o : g->options())
      if (!g->Touchable(*o) || std::abs(o->transform().position().y - g->optionY) > 1e-3f) return false;
    return true;
  }
  engine::Object* Coloured() {
    for (auto& t : Game()->targets())
      if (t->GetComponent<engine::SpriteRenderer>()->color.r > 0.5f) return t.Get();
    return nullptr;
  }
};

TEST_F(VehicleSizesTest, PutsBothCopiesOnTheirSilhouettesThroughFiveLevelsFromItsListEntry) {
  ASSERT_TRUE(OpenGame("ReceptiveLanguage", "VehicleSizes"));
  ASSERT_NE(Game(), nullptr);
  std::string last;
  for (int level = 0; level < GameScriptV::gameLevels; ++level) {
    // Marked before the wait, because the instruction is due about when the copies come to rest
    // and may already have played by then.
    size_t mark = Played().size();
    // After the last drop come 2 s until the next level, 1.1 s until the copies start and 1 s of
    // rise, 4.1 s in all.
    ASSERT_TRUE(app().RunUntil([&] { return Risen(level); }, 6)) << level;
    EXPECT_EQ(Game()->levels(), GameScriptV::gameLevels);
    ASSERT_TRUE(app().RunUntil([&] {
      for (const auto& c : PlayedSince(mark))
        if (c == "place the pictures by their size_Nubo") return true;
      return false;
    }, 1)) << "the instruction, every level";
    // One vehicle three times: two dark, one in colour; the copies match the dark two.
    const std::string shown = Game()->targets()[0]->GetComponent<engine::SpriteRenderer>()->sprite->name;
    EXPECT_NE(shown, last) << "a new vehicle each level";
    last = shown;
    engine::Object* coloured = Coloured();
    ASSERT_NE(coloured, nullptr);
    for (auto& o : Game()->options()) {
      engine::Object* home = Game()->TargetOf(*o);
      ASSERT_NE(home, nullptr);
      EXPECT_NE(home, coloured);
      EXPECT_NEAR(home->GetComponent<engine::SpriteRenderer>()->color.a, 0.8f, 1e-3f);
      EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *o));
    }
    for (auto& t : Game()->targets()) EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *t));
    if (level == 0) {
      // The hint runs from the first copy to its silhouette.
      ASSERT_TRUE(Game()->HandShown());
      Screenshot("vehicle_sizes");
      engine::Object& first = *Game()->options()[0];
      const engine::Vec3 from = first.transform().position();
      // A copy dropped on the coloured vehicle, or on nothing, goes back with one wrong clip.
      for (engine::Vec3 to : {coloured->transform().position(), engine::Vec3{0, -1.2f, 0}}) {
        const size_t before = Played().size();
        app().Drag(first, to, 0.4f);
        // Longer than BackSeconds, so the copy is home before its position is checked.
        app().StepSeconds(1.2f);
        int wrong = 0;
        for (const auto& c : PlayedSince(before)) wrong += IsWrongClip(c);
        EXPECT_EQ(wrong, 1);
        EXPECT_NEAR(first.transform().position().x, from.x, 1e-3f);
        EXPECT_NEAR(first.transform().position().y, from.y, 1e-3f);
      }
      EXPECT_TRUE(Game()->HandShown());
    }
    for (auto& o : Game()->options()) {
      engine::Object& option = *o;
      engine::Object* home = Game()->TargetOf(option);
      const int before = Game()->answered();
      app().Drag(option, home->transform().position(), 0.4f);
      // The second right drop raises answered and the level together, but the next InitializeGame
      // clears answered, so a higher level is accepted as proof too.
      ASSERT_TRUE(app().RunUntil([&] { return Game()->answered() == before + 1 || Game()->level() > level; }, 1));
      EXPECT_FALSE(Game()->HandShown());
      EXPECT_FALSE(Game()->Touchable(option));
    }
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 3));
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 2));
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// A drag while the copies rise ends the rise: the copy stays under the finger.
TEST_F(VehicleSizesTest, ADragDuringTheRiseKeepsTheCopyUnderTheFinger) {
  ASSERT_TRUE(OpenGame("ReceptiveLanguage", "VehicleSizes"));
  ASSERT_TRUE(app().RunUntil([&] { return Game() && Game()->levels() > 0; }, 5));
  engine::Object& copy = *Game()->options()[1];
  // Catches the copy on its way from y = -10 to -3.2, with the rise still running.
  ASSERT_TRUE(app().RunUntil([&] { return Game()->Touchable(copy) && copy.transform().position().y > -7; }, 3));
  const engine::Vec3 finger{1.0f, -2.0f, 0};
  app().Press(app().ScreenPointOf(copy));
  app().StepSeconds(0.15f);
  app().MoveTo(app().WorldToScreen(finger));
  // A rise that went on would draw the copy towards (4, -3.2), away from the finger at (1, -2).
  app().StepSeconds(0.1f);  // the rise would still be pulling
  EXPECT_NEAR(copy.transform().position().x, finger.x, 0.05f);
  EXPECT_NEAR(copy.transform().position().y, finger.y, 0.05f);
  app().Release(app().WorldToScreen(finger));
}

// The back button mid-level, at 4:3: every piece was in view, and nothing keeps running.
TEST_F(VehicleSizesTest, FitsAFourThreeViewAndLeavesByBackMidLevel) {
  ASSERT_TRUE(OpenCategory("ReceptiveLanguage"));
  // Set before the game opens, so that it is laid out for this view from the start.
  engine::Screen::SetSize(1440, 1080);
  ASSERT_TRUE(OpenFromList("VehicleSizes"));
  ASSERT_TRUE(app().RunUntil([&] { return Risen(0); }, 6));
  for (auto& o : Game()->options()) EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *o));
  for (auto& t : Game()->targets()) EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *t));
  Screenshot("vehicle_sizes_1440x1080");
  ASSERT_TRUE(LeaveByBack());
  size_t mark = Played().size();
  app().StepSeconds(5.0f);
  EXPECT_EQ(Game(), nullptr);
  for (const auto& clip : PlayedSince(mark)) EXPECT_EQ(clip.find("_Nubo"), std::string::npos) << clip;
  // The size is set through a static call and would otherwise carry over into later tests.
  engine::Screen::SetSize(1920, 1080);
}

// Without any vehicle picture there is no level: back to the list.
class VehicleSizesShortTest : public Testing::DroppedPicturesTest {
 protected:
  // rfind with position 0 matches only at the start, so this is a prefix test.
  bool Dropped(const std::string& id) const override { return id.rfind("AllImages/vehicles", 0) == 0; }
};

// Each failed load still moves the chain on, so the game gives up after the last request, and
// leaves without the victory.
TEST_F(VehicleSizesShortTest, LeavesWithoutVehicles) {
  ASSERT_TRUE(OpenGame("ReceptiveLanguage", "VehicleSizes"));
  ASSERT_TRUE(ReturnsToList(8));
  EXPECT_FALSE(VictoryShown());
}

}  // namespace
}  // namespace Zentaly::Games::Words
