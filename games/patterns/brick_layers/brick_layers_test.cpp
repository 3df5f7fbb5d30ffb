/*
 * Plays the brick game through the app with drags and compares the copy with the model by sprite.
 * The fixture pairs the game's place and model arrays by index and finds a place for a brick by
 * its picture. One test builds the designs layer by layer, with one wrong drop at the start; the
 * other starts a second drag while the first brick is still in flight. In the first test each drag
 * waits until the options have grown to full size, because a new layer reuses the same option
 * objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "engine/render/sprite_renderer.h"
#include "games/patterns/brick_layers/lego_pattern.h"
#include "games/patterns/common/bead_test_support.h"

namespace Zentaly::Games::Patterns {
namespace {

using namespace BeadTesting;  // NOLINT: the bead helpers

class BrickLayersTest : public Testing::AppTest {
 protected:
  // Dereferences the lookup, so it may be called only once the game exists; both tests wait for
  // that first.
  LegoPattern& Game() { return *app().FindComponent<LegoPattern>(); }

  std::vector<engine::Object*> ShownOptions() {
    std::vector<engine::Object*> out;
    // Options keep their tray order, so before a brick is laid, entry i shows brick i of the
    // model's layer.
    for (auto& o : Game().OptionTrayArray())
      if (o->activeSelf()) out.push_back(o.Get());
    return out;
  }
  bool Settled() {
    // SetSprites grows the options from scale 0 to their full 0.36, so the scale tells when the
    // zoom has ended. An empty tray doesn't count as settled, since the options are hidden while a
    // new design drops in.
    for (auto* o : ShownOptions())
      if (!Enabled(*o) || o->transform().localScale().x < 0.36f - 1e-5f) return false;
    return !ShownOptions().empty();
  }
  // A place of the layer not yet laid whose model brick `brick` shows.
  engine::Object* PlaceFor(const engine::Object& brick) {
    // The game fills both arrays in one loop, so index i means the same brick in each. Laid places
    // are skipped by their name, as the game itself does.
    for (size_t i = 0; i < Game().TargetTrayArray().size(); ++i) {
      auto& place = Game().TargetTrayArray()[i];
      if (place->name() != "complete" && SpriteOf(*Game().DisplayTrayArray()[i]) == SpriteOf(brick))
        return place.Get();
    }
    return nullptr;
  }
};

TEST_F(BrickLayersTest, RebuildsThreeDesignsLayerByLayerFromItsListEntry) {
  ASSERT_TRUE(OpenGame("SequencingAndPatterns", "BrickLayers", "LegoPattern"));
  ASSERT_TRUE(app().RunUntil([&] { return app().FindComponent<LegoPattern>() != nullptr; }, 5));
  std::set<int> designs;

  for (int design = 0; design < LegoPattern::Levels; ++design) {
    // The instruction plays once per design, with its first layer, so the count tells which design
    // has begun.
    ASSERT_TRUE(app().RunUntil([&] { return TimesHeard("copy the pattern_Nubo") == design + 1; }, 6))
        << design;
    designs.insert(Game().Design());
    EXPECT_EQ(Game().HandShown(), design == 0) << "the hand shows on the first design only";
    int layer = 0;
    // The game sets its layer back to 0 after the last one, so the end of a design is read from
    // DesignsDone, while the local layer keeps counting.
    while (Game().DesignsDone() == design) {
      ASSERT_TRUE(app().RunUntil([&] { return Settled(); }, 3)) << design << " " << layer;
      // The layer's bricks are offered in the model's order.
      std::vector<engine::Object*> shown = ShownOptions();
      ASSERT_EQ(shown.size(), Game().DisplayTrayArray().size());
      for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(SpriteOf(*shown[i]), SpriteOf(*Game().DisplayTrayArray()[i])) << "brick " << i;
      for (auto& place : Game().TargetTrayArray()) EXPECT_TRUE(place->activeInHierarchy());

      if (design == 0 && layer == 0) {
        // The model has dropped onto its ground; a brick laid where the model has another goes
        // back to its place with a wrong clip.
        EXPECT_NEAR(Game().DisplayTrayArray()[0]->transform().position().y,
                    Game().TargetTrayArray()[0]->transform().position().y, 1e-4f);
        Screenshot("brick_layers");
        engine::Object* brick = shown.front();
        engine::Object* other = nullptr;
        for (size_t i = 0; i < Game().TargetTrayArray().size(); ++i)
          if (SpriteOf(*Game().DisplayTrayArray()[i]) != SpriteOf(*brick))
            other = Game().TargetTrayArray()[i].Get();
        ASSERT_NE(other, nullptr) << "the first layer of every design mixes colours";
        const engine::Vec3 home = brick->transform().position();
        const size_t mark = Played().size();
        DragAndHold(app(), *brick, other->transform().position());
        ASSERT_TRUE(app().RunUntil(
            [&] {
              auto since = PlayedSince(mark);
              return std::any_of(since.begin(), since.end(), IsWrongClip) &&
                     engine::Vec3::Distance(brick->transform().position(), home) < 0.01f;
            },
            2));
        EXPECT_NE(other->name(), "complete");
        // A wrong drop lays nothing, so the count still equals the whole layer.
        EXPECT_EQ(Game().BricksLeft(), static_cast<int>(shown.size()));
      }

      // Lay the layer from its last brick: a brick fits wherever the model shows it.
      while (Game().Layer() == layer && Game().DesignsDone() == design) {
        ASSERT_TRUE(app().RunUntil([&] { return Settled(); }, 3));
        engine::Object* brick = ShownOptions().back();
        engine::Object* place = PlaceFor(*brick);
        ASSERT_NE(place, nullptr);
        // Read before the drag: the layer's last brick brings the next layer at once, and that
        // gives the options new sprites.
        const engine::Sprite* sprite = SpriteOf(*brick);
        const size_t mark = Played().size();
        DragAndHold(app(), *brick, place->transform().position());
        ASSERT_TRUE(app().RunUntil([&] { return place->name() == "complete"; }, 3));
        EXPECT_EQ(SpriteOf(*place), sprite);
        // The game plays Common/ColorByNumber; the list of played clips holds the name without its
        // folder.
        EXPECT_TRUE(app().RunUntil(
            [&] {
              auto since = PlayedSince(mark);
              return std::find(since.begin(), since.end(), "ColorByNumber") != since.end();
            },
            1));
        if (design == 0 && layer == 0) {
          EXPECT_FALSE(Game().HandShown()) << "the first laid brick ends the hand";
        }
      }
      ++layer;
    }
    EXPECT_GE(layer, 3) << "every design has layers";
  }
  // A set drops repeats, so three entries mean that no design came twice.
  EXPECT_EQ(designs.size(), 3u) << "three different designs";

  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 3));
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 1));
  // The wait above may use up to 1 s, so stepping the delay less 1.2 s stops about 0.2 s before
  // the delay ends, even then.
  app().StepSeconds(LegoPattern::EndGameDelay - 1.2f);
  EXPECT_NE(app().FindComponent<LegoPattern>(), nullptr) << "the victory stays until its delay ends";
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// The options stay touchable while a brick flies to its place: a brick picked up during the
// flight is not the one that lands.
TEST_F(BrickLayersTest, ABrickPickedUpDuringAFlightKeepsItsOwnWay) {
  ASSERT_TRUE(OpenGame("SequencingAndPatterns", "BrickLayers", "LegoPattern"));
  ASSERT_TRUE(app().RunUntil([&] { return app().FindComponent<LegoPattern>() != nullptr; }, 5));
  ASSERT_TRUE(app().RunUntil([&] { return Heard("copy the pattern_Nubo") && Settled(); }, 6));
  ASSERT_GE(ShownOptions().size(), 2u) << "every first layer has two bricks or more";
  engine::Object* first = ShownOptions()[0];
  engine::Object* second = ShownOptions()[1];
  // With nothing laid yet, option i shows model brick i, so places 0 and 1 fit the first two
  // options.
  engine::Object* firstPlace = Game().TargetTrayArray()[0].Get();
  engine::Object* secondPlace = Game().TargetTrayArray()[1].Get();
  // Noted now, because in a layer of two bricks the second landing would already give both options
  // the next layer's sprites.
  const engine::Sprite* firstSprite = SpriteOf(*first);
  const engine::Sprite* secondSprite = SpriteOf(*second);

  DragAndHold(app(), *first, firstPlace->transform().position());
  // The next press comes at once: its drag begins before the first brick lands.
  DragAndHold(app(), *second, secondPlace->transform().position());
  ASSERT_TRUE(app().RunUntil([&] { return secondPlace->name() == "complete"; }, 3));
  // The first flight has to end in its own place although another brick was picked up meanwhile;
  // when the two sprites differ, the checks below would show a mix-up.
  EXPECT_EQ(firstPlace->name(), "complete");
  EXPECT_EQ(SpriteOf(*firstPlace), firstSprite);
  EXPECT_EQ(SpriteOf(*secondPlace), secondSprite);
}

}  // namespace
}  // namespace Zentaly::Games::Patterns
