/*
 * Drives the necklace copying game through the running app, once for each of its two list entries.
 * On each level it waits for the ghost bead and the options to come to rest, drags a matching bead
 * to the next slot, then checks the count, the sound and the sprite left there. The first slot of
 * the first level also tries a wrong bead. After the last level the test follows the victory until
 * the game returns to the list.
 */
#include "games/patterns/bead_necklace/bead_necklace_pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/testing/app_test.h"
#include "engine/render/sprite_renderer.h"
#include "games/patterns/common/bead_test_support.h"

namespace Zentaly::Games::Patterns {
namespace {

using namespace BeadTesting;  // NOLINT: the bead helpers

struct Entry {
  const char* gameName;
  // Expected world x of the copy tray: 1.2 is where the template puts it, and 3.45 shows that the
  // second entry has moved it.
  float copyX;
};

class BeadNecklaceTest : public Testing::AppTest, public ::testing::WithParamInterface<Entry> {
 protected:
  // Looks the component up on each call and dereferences the result, so the test has to wait until
  // the game exists before using it.
  BeadNecklacePattern& Game() { return *app().FindComponent<BeadNecklacePattern>(); }
  int Slots() { return static_cast<int>(Game().TargetTrayArray().size()); }
  bool GhostOn() { return Game().Ghost() && Game().Ghost()->activeSelf(); }
};

// Opens a necklace entry as a list shows it, plays its three levels, and sees the game leave
// seven seconds after the confetti.
TEST_P(BeadNecklaceTest, CopiesThreeNecklacesFromItsListEntry) {
  const Entry entry = GetParam();
  // The plain bead game answers to the same names: the entry is told apart by its template.
  ASSERT_TRUE(OpenGame("SequencingAndPatterns", entry.gameName, "BeadNecklacePattern"));
  ASSERT_TRUE(app().RunUntil([&] { return app().FindComponent<BeadNecklacePattern>() != nullptr; }, 5));
  EXPECT_NEAR(Game().TargetTray->transform().position().x, entry.copyX, 0.01f);

  for (int level = 0; level < BeadNecklacePattern::Levels; ++level) {
    ASSERT_TRUE(app().RunUntil([&] { return GhostOn() && OptionsSettled(Game()); }, 6)) << level;
    EXPECT_TRUE(Heard("copy the pattern_Nubo"));
    for (int slot = 0; slot < Slots(); ++slot) {
      ASSERT_TRUE(app().RunUntil([&] { return GhostOn() && OptionsSettled(Game()); }, 3)) << slot;
      auto* ghost = Game().Ghost()->GetComponent<engine::SpriteRenderer>();
      EXPECT_EQ(NameOf(*Game().Ghost()), NameOf(*Game().DisplayTrayArray()[slot]));
      EXPECT_FLOAT_EQ(ghost->color.a, 0.25f);
      const engine::Vec3 at = Game().TargetTrayArray()[slot]->transform().position();
      if (level == 0 && slot == 0) {
        // WrongBead may find nothing to offer, and then the rejection is not tried on this run.
        if (engine::Object* wrong = WrongBead(Game(), slot)) {
          // Only a matching bead travels to the necklace: another one goes back home.
          const engine::Vec3 home = wrong->transform().position();
          // The length of the sound list before the drag keeps earlier clips out of the check.
          const size_t mark = Played().size();
          DragAndHold(app(), *wrong, at);
          ASSERT_TRUE(app().RunUntil([&] { return OptionsSettled(Game()); }, 2));
          auto since = PlayedSince(mark);
          EXPECT_TRUE(std::any_of(since.begin(), since.end(), IsWrongClip));
          EXPECT_LT(engine::Vec3::Distance(wrong->transform().position(), home), 0.01f);
          EXPECT_EQ(Game().BeadCount(), 0);
        }
        Screenshot(std::string("bead_necklace_") + entry.gameName);
      }
      engine::Object* bead = RightBead(Game(), slot);
      ASSERT_NE(bead, nullptr);
      // The name is taken before the drag, then compared with what the slot shows once the bead
      // has landed.
      const std::string name = NameOf(*bead);
      const size_t mark = Played().size();
      DragAndHold(app(), *bead, at);
      ASSERT_TRUE(app().RunUntil([&] { return Game().BeadCount() == slot + 1; }, 3)) << name;
      auto since = PlayedSince(mark);
      EXPECT_NE(std::find(since.begin(), since.end(), Field(name, 3) + "_Nubo"), since.end()) << name;
      EXPECT_EQ(NameOf(*Game().TargetTrayArray()[slot]), name);
    }
    EXPECT_FALSE(GhostOn());
    EXPECT_FALSE(Game().HandShown());
    for (auto& option : Game().OptionTrayArray())
      EXPECT_FALSE(option->activeSelf() && Enabled(*option)) << "a full necklace takes no spare bead";
  }

  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 6));
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 1));
  // Up to 1 second went on waiting for the completion sound, so 7 - 1.2 = 5.8 more seconds end at
  // about 6.8 or sooner, just before the game leaves.
  app().StepSeconds(BeadNecklacePattern::EndGameDelay - 1.2f);
  EXPECT_NE(app().FindComponent<BeadNecklacePattern>(), nullptr) << "the victory stays seven seconds";
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

INSTANTIATE_TEST_SUITE_P(Entries, BeadNecklaceTest,
                         ::testing::Values(Entry{"BeadsPattern1", 1.2f}, Entry{"BeadsPattern2", 3.45f}),
                         [](const auto& info) { return std::string(info.param.gameName); });

}  // namespace
}  // namespace Zentaly::Games::Patterns
