/*
 * Plays the bead game through the running app with simulated drags and reads the outcome from
 * sprites, colours, counters and played clips. The first test goes through the levels in turn: it
 * checks the model, tries one refused drop, fills the copy and follows the end of the game back to
 * the list. The second drops two beads in close succession. Both wait for the component before
 * using Game() and for Settled() before picking up a bead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "engine/render/sprite_renderer.h"
#include "games/patterns/common/bead_test_support.h"
#include "games/patterns/counted_beads/bead_pattern2.h"

namespace Zentaly::Games::Patterns {
namespace {

using namespace BeadTesting;  // NOLINT: the bead helpers

class CountedBeadsTest : public Testing::AppTest {
 protected:
  // Needs the game on screen: the lookup is dereferenced, so each test first waits until it finds
  // the component.
  BeadPattern2& Game() { return *app().FindComponent<BeadPattern2>(); }

  static float Alpha(const engine::Object& obj) {
    return obj.GetComponent<engine::SpriteRenderer>()->color.a;
  }

  std::vector<engine::Object*> ShownOptions() {
    std::vector<engine::Object*> out;
    for (auto& o : Game().OptionTrayArray())
      if (o->activeSelf()) out.push_back(o.Get());
    return out;
  }
  // Every shown option touchable and at its full size again.
  bool Settled() {
    // With no option on show the loop has nothing to reject and the result is true. The small
    // allowance absorbs rounding at the end of the scaling.
    for (auto* o : ShownOptions())
      if (!Enabled(*o) || o->transform().localScale().x < 0.28f - 1e-5f) return false;
    return true;
  }
  // The empty copy places that take `bead`: shown, still clear, hiding the bead's own sprite.
  std::vector<engine::Object*> PlacesFor(const engine::Object& bead) {
    std::vector<engine::Object*> out;
    for (auto& place : Game().TargetTrayArray())
      if (place->activeSelf() && Alpha(*place) == 0 && SpriteOf(*place) == SpriteOf(bead))
        out.push_back(place.Get());
    return out;
  }
};

TEST_F(CountedBeadsTest, CopiesThreeCountedPatternsFromItsListEntry) {
  ASSERT_TRUE(OpenGame("SequencingAndPatterns", "CountedBeads", "BeadPattern2"));
  ASSERT_TRUE(app().RunUntil([&] { return app().FindComponent<BeadPattern2>() != nullptr; }, 5));
  const int slots = static_cast<int>(Game().OptionTrayArray().size());
  std::set<std::string> levelShapes;

  for (int level = 0; level < BeadPattern2::Levels; ++level) {
    ASSERT_TRUE(app().RunUntil([&] { return TimesHeard("copy the pattern_Nubo") == level + 1; }, 6)) << level;
    // Clips played before this point are left out of the praise check at the end of the level, so
    // praise from an earlier level cannot satisfy it.
    const size_t levelMark = Played().size();
    ASSERT_TRUE(app().RunUntil([&] { return Settled(); }, 2));
    EXPECT_EQ(Game().HandShown(), level == 0) << "the hand shows on the first level only";

    // The model stands in the level's counts, all of one shape, over places of that shape.
    const std::vector<int> counts = Game().ColumnCounts();
    int total = 0;
    std::set<std::string> shapes;
    for (int c = 0; c < BeadPattern2::Columns; ++c) {
      int shown = 0;
      for (int k = 0; k < 4; ++k) {
        // The flat tray lists column by column, four places each: place 1 of column 2 is index 9.
        auto& model = *Game().DisplayTrayArray()[c * 4 + k];
        if (!model.activeSelf()) continue;
        ++shown;
        shapes.insert(Field(NameOf(model), 4));
        EXPECT_EQ(Alpha(*Game().TargetTrayArray()[c * 4 + k]), 0) << "the copy starts empty";
      }
      EXPECT_EQ(shown, counts[c]) << "column " << c;
      total += counts[c];
    }
    EXPECT_EQ(total, Game().BeadsLeft());
    ASSERT_EQ(shapes.size(), 1u) << "one shape of the table per level";
    EXPECT_EQ(NameOf(*Game().DisplayBgTray->GetChild(0)), *shapes.begin())
        << "the places show the beads' shape";
    levelShapes.insert(*shapes.begin());
    EXPECT_EQ(static_cast<int>(ShownOptions().size()), slots);
    // Each slot has taken one bead and the rest wait. This needs at least as many beads as slots;
    // the smallest pattern, 2#2#1#4, has nine.
    EXPECT_EQ(static_cast<int>(Game().QueueLeft()), total - slots);

    if (level == 0) {
      Screenshot("counted_beads");
      // A bead dropped on a place that hides another bead, or on no place, is not taken: it
      // goes back to its slot at its option size.
      engine::Object* bead = ShownOptions().front();
      engine::Object* other = nullptr;
      // Looks for a place with a different sprite. If the random draw gave all beads the same one,
      // the drop goes to a point between the two trays instead.
      for (auto& place : Game().TargetTrayArray())
        if (place->activeSelf() && SpriteOf(*place) != SpriteOf(*bead)) other = place.Get();
      const engine::Vec3 to = other ? other->transform().position() : engine::Vec3{0, 1.5f, 0};
      const engine::Vec3 home = bead->transform().position();
      const engine::Vec3 size = bead->transform().localScale();
      // Taken before the drag, so that only a clip played from this drop on is found.
      const size_t mark = Played().size();
      DragAndHold(app(), *bead, to);
      ASSERT_TRUE(app().RunUntil(
          [&] { return Settled() && engine::Vec3::Distance(bead->transform().position(), home) < 0.01f; },
          2));
      ASSERT_TRUE(app().RunUntil(
          [&] {
            auto since = PlayedSince(mark);
            return std::any_of(since.begin(), since.end(), IsWrongClip);
          },
          2));
      EXPECT_NEAR(bead->transform().localScale().x, size.x, 1e-4f);
      EXPECT_EQ(Game().BeadsLeft(), total);
      if (other) {
        EXPECT_EQ(Alpha(*other), 0);
      }
    }

    // Fill the copy, each bead into the last place that takes it: any matching place will do.
    std::vector<engine::Object*> emptied;
    while (Game().BeadsLeft() > 0) {
      ASSERT_TRUE(app().RunUntil([&] { return Settled(); }, 3));
      std::vector<engine::Object*> shown = ShownOptions();
      ASSERT_FALSE(shown.empty());
      engine::Object* bead = shown.back();
      auto places = PlacesFor(*bead);
      ASSERT_FALSE(places.empty()) << NameOf(*bead);
      engine::Object* place = places.back();
      const std::string name = NameOf(*bead);
      // Read before the drop, because the landing takes a bead from the queue. With one bead
      // queued, this slot still refills and only the next one stays empty.
      const bool queueEmpty = Game().QueueLeft() == 0;
      const int left = Game().BeadsLeft();
      const size_t mark = Played().size();
      DragAndHold(app(), *bead, place->transform().position());
      // A place turns from alpha 0 to 1 when its bead has landed.
      ASSERT_TRUE(app().RunUntil([&] { return Alpha(*place) == 1; }, 3)) << name;
      EXPECT_EQ(Game().BeadsLeft(), left - 1);
      auto since = PlayedSince(mark);
      EXPECT_NE(std::find(since.begin(), since.end(), Field(name, 3) + "_Nubo"), since.end()) << name;
      if (queueEmpty) emptied.push_back(bead);
      // After the last bead the level change is under way and no slot refills, so the slot checks
      // are skipped.
      if (Game().BeadsLeft() == 0) break;
      ASSERT_TRUE(app().RunUntil([&] { return Settled(); }, 3));
      // While the queue lasts a freed slot refills; after that it stays empty.
      EXPECT_EQ(static_cast<int>(ShownOptions().size()), std::min(slots, Game().BeadsLeft()));
      for (auto* slot : emptied) EXPECT_FALSE(slot->activeSelf()) << slot->name() << " refilled from nothing";
    }
    EXPECT_FALSE(emptied.empty()) << "every pattern outlasts the slots and their queue";
    if (level == 0) {
      EXPECT_FALSE(Game().HandShown()) << "the first right bead ends the hand";
    }
    EXPECT_TRUE(app().RunUntil(
        [&] {
          auto since = PlayedSince(levelMark);
          return std::any_of(since.begin(), since.end(), [](const std::string& clip) {
            return clip == "amazing!_Nubo" || clip == "good answer!_Nubo" || clip == "good job!_Nubo";
          });
        },
        2))
        << "a full copy is praised";
  }
  // The game shuffles its shape list once and takes a new entry for each level, so no shape comes
  // twice.
  EXPECT_EQ(levelShapes.size(), 3u) << "three levels, three shapes";

  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 3));
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 1));
  // Stops short of the delay: up to 1 s may have gone in the wait above, and 3.8 s more makes 4.8
  // s of the 5 s.
  app().StepSeconds(BeadPattern2::EndGameDelay - 1.2f);
  EXPECT_NE(app().FindComponent<BeadPattern2>(), nullptr) << "the victory stays until its delay ends";
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// The options stay touchable while a bead flies to its place: a bead picked up during the
// flight is not the one that lands.
TEST_F(CountedBeadsTest, ABeadPickedUpDuringAFlightKeepsItsOwnWay) {
  ASSERT_TRUE(OpenGame("SequencingAndPatterns", "CountedBeads", "BeadPattern2"));
  ASSERT_TRUE(app().RunUntil([&] { return app().FindComponent<BeadPattern2>() != nullptr; }, 5));
  ASSERT_TRUE(app().RunUntil([&] { return Heard("copy the pattern_Nubo") && Settled(); }, 6));
  const int total = Game().BeadsLeft();
  engine::Object* first = ShownOptions()[0];
  engine::Object* second = ShownOptions()[1];
  auto firstPlaces = PlacesFor(*first);
  ASSERT_FALSE(firstPlaces.empty());
  engine::Object* firstPlace = firstPlaces.front();
  engine::Object* secondPlace = nullptr;
  // Keeps the two targets apart. Both options come from beads of the model, so even two with the
  // same sprite have two places between them.
  for (auto* place : PlacesFor(*second))
    if (place != firstPlace) secondPlace = place;
  ASSERT_NE(secondPlace, nullptr);
  // Saved before the drops, since a landed bead's slot is refilled with another sprite.
  const engine::Sprite* firstSprite = SpriteOf(*first);
  const engine::Sprite* secondSprite = SpriteOf(*second);

  DragAndHold(app(), *first, firstPlace->transform().position());
  // The next press comes at once: its drag begins before the first bead lands.
  DragAndHold(app(), *second, secondPlace->transform().position());
  // The first landing must not disturb the second bead, so each place has to end up with the
  // sprite of the bead dropped on it.
  ASSERT_TRUE(app().RunUntil([&] { return Alpha(*firstPlace) == 1 && Alpha(*secondPlace) == 1; }, 3));
  EXPECT_EQ(SpriteOf(*firstPlace), firstSprite);
  EXPECT_EQ(SpriteOf(*secondPlace), secondSprite);
  EXPECT_EQ(Game().BeadsLeft(), total - 2);
  // Both refills need a queue of at least two beads at the start.
  ASSERT_TRUE(app().RunUntil([&] { return Settled(); }, 2));
  EXPECT_EQ(static_cast<int>(ShownOptions().size()), static_cast<int>(Game().OptionTrayArray().size()))
      << "both slots refilled from the queue";
}

}  // namespace
}  // namespace Zentaly::Games::Patterns
