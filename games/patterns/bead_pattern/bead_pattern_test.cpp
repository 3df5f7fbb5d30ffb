/*
 * Plays the string copying game through the running app for both of its types, and checks the
 * outline sprites on their own with a drawn image. The entry test waits for each level's
 * instruction, inspects the sprites that were dealt, then fills the string through FillString. The
 * first level also tries a drop beside the string, and a drag of the spare bead once the string is
 * full. Sounds are checked from a mark taken before the drag, so earlier clips do not count.
 */
#include "games/patterns/bead_pattern/bead_pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "games/patterns/common/bead_art.h"
#include "games/patterns/common/bead_test_support.h"

namespace Zentaly::Games::Patterns {
namespace {

using namespace BeadTesting;  // NOLINT: the bead helpers

struct Entry {
  const char* gameName;
  // The GAME_TYPE the entry must lead to: 0 deals one shape and 1 shows outlines.
  int type;
};

class BeadPatternTest : public Testing::AppTest, public ::testing::WithParamInterface<Entry> {
 protected:
  BeadPattern& Game() { return *app().FindComponent<BeadPattern>(); }
  int Slots() { return static_cast<int>(Game().TargetTrayArray().size()); }

  // A shown option bead with the sprite the model has at the next slot.
  engine::Object* RightBead() { return BeadTesting::RightBead(Game(), Game().BeadCount()); }
  // Gives the first option still active, so it is a leftover bead only once the string is full.
  engine::Object* SpareBead() {
    for (auto& option : Game().OptionTrayArray())
      if (option->activeSelf()) return option.Get();
    return nullptr;
  }
  bool Settled() { return OptionsSettled(Game()); }

  // Threads every bead of the level in the model's order and hears each one's colour.
  void FillString() {
    for (int slot = 0; slot < Slots(); ++slot) {
      ASSERT_TRUE(app().RunUntil([&] { return Settled(); }, 3));
      engine::Object* bead = RightBead();
      ASSERT_NE(bead, nullptr) << "slot " << slot;
      const std::string name = NameOf(*bead);
      const size_t mark = Played().size();
      DragAndHold(app(), *bead, Game().TargetTrayArray()[slot]->transform().position());
      ASSERT_TRUE(app().RunUntil([&] { return Game().BeadCount() == slot + 1; }, 3))
          << name << " " << ::testing::PrintToString(PlayedSince(mark)) << bead->transform().position().x
          << "," << bead->transform().position().y;
      auto since = PlayedSince(mark);
      EXPECT_NE(std::find(since.begin(), since.end(), Field(name, 3) + "_Nubo"), since.end()) << name;
      EXPECT_EQ(NameOf(*Game().TargetTrayArray()[slot]), name);
    }
  }
};

TEST_P(BeadPatternTest, CopiesThreePatternsFromItsListEntry) {
  const Entry entry = GetParam();
  ASSERT_TRUE(OpenGame("SequencingAndPatterns", entry.gameName, "BeadPattern"));
  ASSERT_TRUE(app().RunUntil([&] { return app().FindComponent<BeadPattern>() != nullptr; }, 5));
  EXPECT_EQ(Game().GameType(), entry.type);

  for (int level = 0; level < BeadPattern::Levels; ++level) {
    // The sound list grows over the whole game, so level 1 waits for the second instruction and
    // not the one already heard.
    ASSERT_TRUE(app().RunUntil([&] { return TimesHeard("copy the pattern_Nubo") == level + 1; }, 6)) << level;
    EXPECT_EQ(Game().HandShown(), level == 0) << "the hand shows on the first level only";

    std::vector<std::string> shapes;
    for (auto& option : Game().OptionTrayArray()) shapes.push_back(Field(NameOf(*option), 1));
    if (entry.type == 0) {
      EXPECT_EQ(std::count(shapes.begin(), shapes.end(), shapes.front()), static_cast<long>(shapes.size()))
          << "one shape of the table per level";
    }
    // The type is part of the loop condition, so the body is skipped for type 0. The slots can be
    // compared before a bead is placed because SetSprites gives them the answer while they are
    // still transparent.
    for (int i = 0; entry.type == 1 && i < Slots(); ++i) {
      auto& model = *Game().DisplayTrayArray()[i];
      auto& slot = *Game().TargetTrayArray()[i];
      EXPECT_NE(SpriteOf(model), SpriteOf(slot)) << "the model shows outlines";
      EXPECT_EQ(NameOf(model), NameOf(slot)) << "named like the filled bead";
    }

    if (level == 0) {
      // A bead dropped off the string buzzes and goes back to its place.
      engine::Object* bead = RightBead();
      ASSERT_NE(bead, nullptr);
      const engine::Vec3 home = bead->transform().position();
      const size_t mark = Played().size();
      // The right bead is dropped here, so the place alone causes the buzz. The template's copy
      // tray spans x from 0.6 - 0.9 = -0.3 to 1.5, and -1.6 is to the left of it.
      DragAndHold(app(), *bead, {-1.6f, -0.5f, 0});
      ASSERT_TRUE(app().RunUntil([&] { return Settled(); }, 2));
      auto since = PlayedSince(mark);
      EXPECT_NE(std::find(since.begin(), since.end(), "Buzzer"), since.end());
      EXPECT_LT(engine::Vec3::Distance(bead->transform().position(), home), 0.01f);
      EXPECT_EQ(Game().BeadCount(), 0);
      Screenshot(std::string("bead_pattern_") + entry.gameName);
    }

    FillString();
    // A failed ASSERT in FillString leaves that function only, so the test has to stop itself.
    if (HasFatalFailure()) return;
    if (level == 0) {
      EXPECT_FALSE(Game().HandShown()) << "the first right bead ends the hand";
      // The spare bead stays still on a full string until the next pattern comes.
      engine::Object* spare = SpareBead();
      ASSERT_NE(spare, nullptr);
      EXPECT_FALSE(Enabled(*spare));
      const engine::Vec3 home = spare->transform().position();
      DragAndHold(app(), *spare, Game().TargetTrayArray()[0]->transform().position());
      // A bead needs 0.5 seconds to reach its slot, so after 0.8 an accepted one would show.
      app().StepSeconds(0.8f);
      EXPECT_EQ(Game().BeadCount(), Slots());
      EXPECT_LT(engine::Vec3::Distance(spare->transform().position(), home), 0.01f);
    }
  }

  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 6));
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 1));
  // Up to 1 second has gone on the completion sound, so 5 - 1.2 = 3.8 more keeps the total near
  // 4.8, under the delay.
  app().StepSeconds(BeadPattern::EndGameDelay - 1.2f);
  EXPECT_NE(app().FindComponent<BeadPattern>(), nullptr) << "the victory stays until its delay ends";
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

INSTANTIATE_TEST_SUITE_P(Entries, BeadPatternTest,
                         ::testing::Values(Entry{"BeadsPattern1", 0}, Entry{"BeadsPattern2", 1}),
                         [](const auto& info) { return std::string(info.param.gameName); });

// The outline twin keeps the filled bead's name and colours along its edge and is clear inside.
TEST(BeadOutline, KeepsTheNameAndOnlyTheEdge) {
  constexpr int w = 64;
  constexpr float side = w;
  std::vector<uint8_t> px(w * w * 4, 0);
  // The opaque red square covers pixels 8 to 55 on both axes. Pixel (10, 32) is then two in from
  // its left edge, (32, 32) is in the middle and (2, 2) lies outside.
  for (int y = 8; y < 56; ++y)
    for (int x = 8; x < 56; ++x) {
      uint8_t* p = &px[(y * w + x) * 4];
      p[0] = 200, p[3] = 255;
    }
  auto filled = engine::Sprite::Create(engine::Texture::Create(w, w, px), {0, 0, side, side}, {0.5f, 0.5f},
                                       100, "Beads_cubebead_1_red_cube_#");
  auto outline = OutlineTwin(filled, 6);
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->name, filled->name);
  EXPECT_EQ(outline->GetPixel(10, 32).a, 1.0f) << "edge";
  EXPECT_EQ(outline->GetPixel(32, 32).a, 0.0f) << "inside";
  EXPECT_EQ(outline->GetPixel(2, 2).a, 0.0f) << "outside";
  // The template makes a twin for each entry of the table, so a null sprite has to give null back.
  EXPECT_EQ(OutlineTwin(nullptr), nullptr);
}

}  // namespace
}  // namespace Zentaly::Games::Patterns
