/*
 * Plays the shade game from its list entry through four rows with simulated drags. The fixture
 * reads the state of the game from the scene: a gap is a slot showing the outline, and an option
 * is known by its shade name. In each level the test waits for the instruction, checks the row and
 * the options, then fills the gaps, with one wrong drop tried first in the opening level. It ends
 * by checking the timing of the victory and the return to the list.
 */
#include "games/patterns/seriation_color/seriation_color.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "engine/render/sprite_renderer.h"
#include "games/patterns/common/bead_test_support.h"
#include "games/patterns/seriation_color/item_color.h"

namespace Zentaly::Games::Seriation::ColorShading {
namespace {

using namespace Patterns::BeadTesting;  // NOLINT: the drag and picture helpers

class SeriationColorTest : public Testing::AppTest {
 protected:
  SeriationColor& Game() { return *app().FindComponent<SeriationColor>(); }
  static std::string Shade(engine::Object& o) { return o.GetComponent<ItemColor>()->GetText(); }
  bool IsGap(engine::Object& slot) {
    return slot.GetComponent<engine::SpriteRenderer>()->sprite == Game().Outline();
  }
  bool Touchable() {
    // Shown options are counted so that a panel with none active does not pass as ready.
    int shown = 0;
    for (auto& o : Game().Options())
      if (o->activeSelf()) {
        ++shown;
        if (!Enabled(*o)) return false;
      }
    return shown > 0;
  }
  engine::Object* OptionFor(const std::string& shade) {
    // Options already used are inactive and skipped, so null means that the shade is no longer on
    // offer.
    for (auto& o : Game().Options())
      if (o->activeSelf() && Shade(*o) == shade) return o.Get();
    return nullptr;
  }
  static bool IsCorrectClip(const std::string& c) {
    return c == "amazing!_Nubo" || c == "good answer!_Nubo" || c == "good job!_Nubo";
  }
};

// Opens the shade entry from its list, fills both outlines of four rows (each row a shape
// of its own, shades light to dark), and returns to the list after the victory.
TEST_F(SeriationColorTest, OrdersFourShadeRowsFromItsListEntry) {
  ASSERT_TRUE(OpenGame("SequencingAndPatterns", "SeriationColor_Shades", "SeriationColor"));
  ASSERT_TRUE(app().RunUntil([&] { return app().FindComponent<SeriationColor>() != nullptr; }, 5));
  std::vector<std::string> shapes;

  for (int level = 0; level < SeriationColor::GAME_REPETITION; ++level) {
    // The instruction is expected once per level, so its count tells that the new row has begun.
    ASSERT_TRUE(app().RunUntil([&] { return TimesHeard("complete the pattern_Nubo") == level + 1; }, 8)) << level;
    ASSERT_TRUE(app().RunUntil([&] { return Touchable(); }, 1));
    app().Step(2);
    EXPECT_EQ(Game().Levels(), 4);
    EXPECT_EQ(Game().HandShown(), level == 0) << "the hint shows on the first level only";

    // Shades 1 to 4 of one colour, left to right; the two options are the two gaps.
    std::vector<std::string> gaps;
    const auto& slots = Game().SlotObjects();
    ASSERT_EQ(slots.size(), 4u);
    const std::string first = Shade(*slots[0]);
    // The stem keeps the last underscore: Flower_3_1 gives Flower_3_, to which the numbers 1 to 4
    // are added for the expected names.
    const std::string stem = first.substr(0, first.rfind('_') + 1);
    for (size_t i = 0; i < slots.size(); ++i) {
      EXPECT_EQ(Shade(*slots[i]), stem + std::to_string(i + 1));
      if (IsGap(*slots[i])) gaps.push_back(Shade(*slots[i]));
      else EXPECT_EQ(NameOf(*slots[i]), Shade(*slots[i]));
    }
    ASSERT_EQ(gaps.size(), 2u);
    std::vector<std::string> offered;
    for (auto& o : Game().Options())
      if (o->activeSelf()) offered.push_back(Shade(*o));
    // The gaps were collected left to right and differ only in their last digit, so they are
    // already sorted. The options were shuffled and need sorting before the two lists can be
    // compared.
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, gaps) << "only the missing shades are offered";
    // Cutting the stem at its first underscore leaves the bare shape, Flower for Flower_3_.
    shapes.push_back(stem.substr(0, stem.find('_')));

    if (level == 0) {
      Screenshot("seriation_color_shades");
      // A shade on the other gap's outline: a wrong clip, a shake, home again.
      engine::Object* option = OptionFor(gaps[0]);
      engine::Object* otherGap = nullptr;
      for (auto& s : slots)
        if (Shade(*s) == gaps[1]) otherGap = s.Get();
      const engine::Vec3 home = option->transform().position();
      // The mark is the number of clips played so far, so clips from before the drop cannot
      // satisfy the check.
      const size_t mark = Played().size();
      DragAndHold(app(), *option, otherGap->transform().position());
      EXPECT_TRUE(app().RunUntil([&] { auto s = PlayedSince(mark); return std::any_of(s.begin(), s.end(), IsWrongClip); }, 1));
      ASSERT_TRUE(app().RunUntil([&] { return Touchable() && engine::Vec3::Distance(option->transform().position(), home) < 0.01f; }, 3));
      EXPECT_TRUE(IsGap(*otherGap));
    }

    for (auto& slot : slots) {
      if (!IsGap(*slot)) continue;
      // A drop can switch the colliders off, as the wrong one above does, so each drag waits until
      // the options can be touched again.
      ASSERT_TRUE(app().RunUntil([&] { return Touchable(); }, 3));
      engine::Object* option = OptionFor(Shade(*slot));
      ASSERT_NE(option, nullptr) << Shade(*slot);
      const size_t mark = Played().size();
      DragAndHold(app(), *option, slot->transform().position());
      EXPECT_TRUE(app().RunUntil([&] { return !IsGap(*slot); }, 1)) << Shade(*slot);
      // The filled slot must show the picture of its own shade, not merely something other than
      // the outline.
      EXPECT_EQ(NameOf(*slot), Shade(*slot));
      EXPECT_FALSE(option->activeSelf());
      EXPECT_TRUE(app().RunUntil([&] { auto s = PlayedSince(mark); return std::any_of(s.begin(), s.end(), IsCorrectClip); }, 1));
    }
  }
  // The game shuffles its shapes, so the order of the rows varies and only the sorted set can be
  // compared.
  std::sort(shapes.begin(), shapes.end());
  EXPECT_EQ(shapes, (std::vector<std::string>{"Balloon", "Cylinder", "Flower", "IceCream"}))
      << "each shape once in the four rows";

  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 4));
  EXPECT_FALSE(HeardCompletion()) << "the praise comes a second after the confetti";
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 2));
  // The praise is heard about 1 second after the confetti, so this wait stops roughly 1.2 seconds
  // before the game is due to end.
  app().StepSeconds(SeriationColor::EndGameDelay - 2.2f);
  EXPECT_NE(app().FindComponent<SeriationColor>(), nullptr) << "the victory stays until its delay ends";
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

}  // namespace
}  // namespace Zentaly::Games::Seriation::ColorShading
