/*
 * Plays the game end to end under both of its list entries, with simulated drags and time. One
 * parameterised test goes through every level: it watches the trains arrive, checks what is
 * hidden, spoken and touchable, tries one wrong drop on the first level, fills all the places and
 * waits for the exit. Each pass leaves the trains driving away, and the next begins by waiting for
 * the lower one to appear again on the left.
 */
#include "games/patterns/tractor_pattern/tractor_pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/testing/app_test.h"
#include "engine/animator/animator.h"
#include "engine/render/sprite_renderer.h"
#include "games/patterns/common/bead_test_support.h"

namespace Zentaly::Games::Patterns {
namespace {

using namespace BeadTesting;  // NOLINT: the drag and picture helpers

// What differs between the two list entries; the rest of the test holds for both.
struct Entry {
  const char* gameName;
  bool placesHiddenOnTheWay;
  bool whistles;
};

class TractorPatternTest : public Testing::AppTest, public ::testing::WithParamInterface<Entry> {
 protected:
  TractorPattern& Game() { return *app().FindComponent<TractorPattern>(); }
  // Inactive wagons are skipped, since a right drop hides its wagon. With no active wagon left the
  // answer is false, not true.
  bool Touchable() {
    for (auto& o : Game().OptionTrayArray())
      if (o->activeSelf() && !Enabled(*o)) return false;
    return std::any_of(Game().OptionTrayArray().begin(), Game().OptionTrayArray().end(),
                       [](auto& o) { return o->activeSelf(); });
  }
  engine::Object* WagonFor(const std::string& name) {
    for (auto& o : Game().OptionTrayArray())
      if (o->activeSelf() && NameOf(*o) == name) return o.Get();
    return nullptr;
  }
  float PlaceAlpha(int i) { return Game().TargetTrayArray()[i]->GetComponent<engine::SpriteRenderer>()->color.a; }
  std::string RefState() { return Game().RefPlayerCharacter->currentStateName(); }
  std::string TargetState() { return Game().TargetPlayerCharacter->currentStateName(); }
  bool HeardSince(size_t mark, bool (*kind)(const std::string&)) {
    auto since = PlayedSince(mark);
    return std::any_of(since.begin(), since.end(), kind);
  }
  static bool IsCorrectClip(const std::string& c) {
    return c == "amazing!_Nubo" || c == "good answer!_Nubo" || c == "good job!_Nubo";
  }
};

TEST_P(TractorPatternTest, FillsThreeTrainsFromItsListEntry) {
  const Entry entry = GetParam();
  ASSERT_TRUE(OpenGame("SequencingAndPatterns", entry.gameName, "TractorPattern"));
  ASSERT_TRUE(app().RunUntil([&] { return app().FindComponent<TractorPattern>() != nullptr; }, 5));
  const int k = static_cast<int>(Game().TargetTrayArray().size());

  for (int level = 0; level < TractorPattern::Levels; ++level) {
    // The trains drive in; the wagons cannot be touched until the empty train stops.
    ASSERT_TRUE(app().RunUntil([&] { return Game().playerTarget->transform().position().x < -9; }, 8)) << level;
    EXPECT_EQ(TargetState(), "Moving");
    // The lower train needs 0.3 seconds of wait and 4 of driving, so a second later it is still
    // under way.
    app().StepSeconds(1.0f);
    EXPECT_FALSE(Touchable());
    EXPECT_EQ(PlaceAlpha(0) == 0.0f, entry.placesHiddenOnTheWay);
    // The instruction comes 1.2 seconds after the lower train stops, so once it is heard both
    // trains must stand still.
    ASSERT_TRUE(app().RunUntil([&] { return TimesHeard("copy the pattern_Nubo") == level + 1; }, 8)) << level;
    EXPECT_EQ(Game().HandShown(), level == 0) << "the hint shows on the first level only";
    EXPECT_NEAR(Game().playerTarget->transform().position().x, 0, 0.01f);
    EXPECT_EQ(RefState(), "Idle");
    ASSERT_TRUE(app().RunUntil([&] { return Touchable(); }, 3));
    EXPECT_EQ(PlaceAlpha(0), 1.0f);

    // The set of the level: one wagon of each kind, told apart by their names.
    std::vector<std::string> names;
    for (auto& o : Game().OptionTrayArray()) names.push_back(NameOf(*o));
    std::sort(names.begin(), names.end());
    // std::unique finds only equal neighbours, hence the sort; getting the end back means that no
    // name occurs twice.
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
    const std::string set = Field(names.front(), 4);
    for (auto& box : Game().DisplayBoxes()) EXPECT_EQ(Field(NameOf(*box), 4), set);

    if (level == 0) {
      // A wagon on a place whose model differs: both trains look wrong, the wagon goes home.
      engine::Object* wagon = WagonFor(NameOf(*Game().DisplayBoxes()[1]));
      ASSERT_NE(wagon, nullptr);
      const engine::Vec3 home = wagon->transform().position();
      // Taken before the drag, so that only clips played from here on count.
      const size_t mark = Played().size();
      DragAndHold(app(), *wagon, Game().TargetTrayArray()[0]->transform().position());
      app().Step(2);
      EXPECT_EQ(TargetState(), "Wrong");
      EXPECT_EQ(RefState(), "Wrong");
      EXPECT_TRUE(app().RunUntil([&] { return HeardSince(mark, IsWrongClip); }, 1));
      EXPECT_FALSE(Game().HandShown()) << "a drag ends the hint";
      ASSERT_TRUE(app().RunUntil([&] { return Touchable(); }, 2));
      EXPECT_LT(engine::Vec3::Distance(wagon->transform().position(), home), 0.01f);
      EXPECT_EQ(Game().CorrectObjects(), k);
      Screenshot(std::string("tractor_pattern_") + entry.gameName);
    }

    // Each place gets the wagon the model shows above it, in a shuffled order of places.
    std::vector<int> order;
    // Multiplying by 3 visits every place once as long as k is not a multiple of 3: for k = 4 the
    // order is 1, 2, 3, 0. With k = 6 it would only name places 3 and 0.
    for (int i = k - 1; i >= 0; --i) order.push_back((i * 3) % k);
    for (int n = 0; n < k; ++n) {
      const int i = order[n];
      // Each drop closes the wagons until the last one is home, so the next drag has to wait.
      ASSERT_TRUE(app().RunUntil([&] { return Touchable(); }, 3)) << "place " << i;
      const std::string want = NameOf(*Game().DisplayBoxes()[i]);
      engine::Object* wagon = WagonFor(want);
      ASSERT_NE(wagon, nullptr) << want;
      const size_t mark = Played().size();
      DragAndHold(app(), *wagon, Game().TargetTrayArray()[i]->transform().position());
      app().Step(2);
      // After n + 1 right drops k - n - 1 places remain; the last drop brings this to 0 and starts
      // the exit.
      EXPECT_EQ(Game().CorrectObjects(), k - n - 1) << want;
      EXPECT_EQ(NameOf(*Game().TargetTrayArray()[i]), want);
      EXPECT_FALSE(wagon->activeSelf());
      EXPECT_EQ(TargetState(), "Right");
      EXPECT_EQ(RefState(), "Right");
      EXPECT_TRUE(app().RunUntil([&] { return HeardSince(mark, IsCorrectClip); }, 1))
          << ::testing::PrintToString(PlayedSince(mark));
    }
    // The trains leave: the whistle only in the train game.
    const size_t mark = Played().size();
    ASSERT_TRUE(app().RunUntil([&] { return TargetState() == "Moving"; }, 3));
    app().StepSeconds(0.5f);
    auto since = PlayedSince(mark);
    EXPECT_EQ(std::find(since.begin(), since.end(), "TrainWhistle") != since.end(), entry.whistles)
        << ::testing::PrintToString(since);
  }

  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 8));
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 1));
  // Up to a second may have gone on the wait above, and 1 + 3.8 is still less than the 5 seconds
  // of EndGameDelay.
  app().StepSeconds(TractorPattern::EndGameDelay - 1.2f);
  EXPECT_NE(app().FindComponent<TractorPattern>(), nullptr) << "the victory stays until its delay ends";
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// The game name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Entries, TractorPatternTest,
                         ::testing::Values(Entry{"TractorPattern", true, false}, Entry{"TrainColour", false, true}),
                         [](const auto& info) { return std::string(info.param.gameName); });

}  // namespace
}  // namespace Zentaly::Games::Patterns
