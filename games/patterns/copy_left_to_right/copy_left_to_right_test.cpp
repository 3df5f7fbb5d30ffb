#include "games/patterns/copy_left_to_right/copy_left_to_right.h"

#include <gtest/gtest.h>

#include "games/patterns/common/copy_picture_test_support.h"

namespace Zentaly::Games::Patterns {
namespace {

using namespace CopyTesting;  // NOLINT: the copy games' fixture

constexpr const char* kEntry = "CopyLeftToRight_Shapes";

class CopyLeftToRightTest : public CopyPictureTest {
 protected:
  void OpenFirstPicture() {
    ASSERT_TRUE(OpenGame("Coloring", kEntry, "CopyLeftToRight"));
    ASSERT_TRUE(app().RunUntil([&] { return app().FindComponent<Game>() != nullptr; }, 5));
    ASSERT_TRUE(WaitForPicture(0));
  }
  engine::Object* RegionNumbered(const std::string& number, bool wanted) {
    for (auto& r : game().regions())
      if ((Game::Label(*r) == number) == wanted && !Game::Label(*r).empty()) return r.Get();
    return nullptr;
  }
  int Regions(const std::string& number) {
    int n = 0;
    for (auto& r : game().regions()) n += Game::Label(*r) == number;
    return n;
  }
  float Y(const engine::Object& o) { return o.transform().position().y; }
  // A tap whose report comes as soon as it can, 0.1 s after the press, and no later wait.
  void QuickTap(engine::Vec2 at) {
    app().Press(at);
    app().Step(2);
    app().Release(at);
    app().StepSeconds(0.1f);
  }
};

TEST_F(CopyLeftToRightTest, ColoursThreeShapePicturesFromItsListEntry) {
  PlayEntry({kEntry, "CopyLeftToRight", 0, {"Target", "Blocks", "Kite", "Flag", "Rainbow"}, "", "copy_left_to_right"});
}

// A finger held on a region or a swatch is one attempt, and nothing follows the finger.
TEST_F(CopyLeftToRightTest, AHeldPressIsOneAttemptAndMovesNothing) {
  OpenFirstPicture();
  engine::Object& swatch = *game().swatches().front();
  const std::string number = Game::Label(swatch);
  const engine::Vec3 swatchHome = swatch.transform().position();
  // Held on a swatch and dragged away: picked once, and it rises in place.
  app().Drag({app().ScreenPointOf(swatch), app().WorldToScreen({0, 0, 0})}, 1.0f);
  app().StepSeconds(0.4f);
  EXPECT_EQ(game().selected(), &swatch);
  EXPECT_NEAR(swatch.transform().position().x, swatchHome.x, 1e-3f);
  EXPECT_NEAR(Y(swatch), game().rowHeight() + Game::PickRise, 1e-3f);

  // Held on a region of another number: one wrong clip for the whole press.
  engine::Object* other = RegionNumbered(number, false);
  ASSERT_NE(other, nullptr);
  size_t before = Played().size();
  app().PressHoldRelease(app().WorldToScreen(FreePoint(*other)), 1.0f);
  app().StepSeconds(0.2f);
  auto heard = PlayedSince(before);
  ASSERT_EQ(heard.size(), 1u) << "one clip for one press";
  EXPECT_TRUE(IsWrongClip(heard[0]));

  // Dragged across from a region of its number: filled once, and the region stays put.
  engine::Object* right = RegionNumbered(number, true);
  ASSERT_NE(right, nullptr);
  const engine::Vec3 home = right->transform().position();
  const int left = game().left();
  before = Played().size();
  app().Drag({app().WorldToScreen(FreePoint(*right)), app().WorldToScreen({0, -2, 0})}, 1.0f);
  app().StepSeconds(0.2f);
  EXPECT_EQ(Game::Label(*right), "");
  EXPECT_EQ(game().left(), left - 1);
  heard = PlayedSince(before);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard[0], kFilled);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), std::string(kFilled)), 1);
  EXPECT_LT(engine::Vec3::Distance(right->transform().position(), home), 1e-4f);

  // A filled region tapped again: nothing, not a sound.
  before = Played().size();
  TapAt(FreePoint(*right));
  EXPECT_TRUE(PlayedSince(before).empty());
}

// Picking: the picked swatch tapped again changes nothing; another one rises as the first
// goes back to the row, however quickly the child changes its mind; the last region of a
// number sinks that swatch out of view while other numbers remain.
TEST_F(CopyLeftToRightTest, SwatchesRiseAndSinkWithThePicking) {
  OpenFirstPicture();
  auto swatches = game().swatches();
  ASSERT_GE(swatches.size(), 3u);
  engine::Object& a = *swatches[0];
  engine::Object& b = *swatches[1];
  engine::Object& c = *swatches[2];
  const float row = game().rowHeight();
  Tap(a);
  app().StepSeconds(0.3f);
  Tap(a);
  app().StepSeconds(0.3f);
  EXPECT_EQ(game().selected(), &a);
  EXPECT_NEAR(Y(a), row + Game::PickRise, 1e-3f);
  Tap(b);
  app().StepSeconds(0.3f);
  EXPECT_NEAR(Y(a), row, 1e-3f);
  EXPECT_NEAR(Y(b), row + Game::PickRise, 1e-3f);
  // Picks in quick succession, each while the last one is still moving.
  for (engine::Object* s : {&c, &a, &b, &c, &a, &c}) QuickTap(app().ScreenPointOf(*s));
  app().StepSeconds(0.4f);
  EXPECT_EQ(game().selected(), &c);
  EXPECT_NEAR(Y(c), row + Game::PickRise, 1e-3f);
  for (auto& s : swatches) {
    if (s.Get() == &c) continue;
    EXPECT_NEAR(Y(*s), row, 1e-3f) << s->name() << " back on its row";
  }

  // Fill every region of one number while others remain: its swatch sinks.
  const std::string number = Game::Label(c);
  ASSERT_LT(Regions(number), static_cast<int>(game().regions().size()));
  for (auto& r : std::vector<engine::Handle<engine::Object>>(game().regions()))
    if (Game::Label(*r) == number) TapAt(FreePoint(*r));
  app().StepSeconds(0.4f);
  EXPECT_GT(game().left(), 0);
  EXPECT_LT(Y(c), row - 1.0f) << "the used-up swatch sinks";
  EXPECT_TRUE(c.activeSelf());
}

// The last swatch of a picture sinks as its last region fills; a swatch tapped meanwhile
// neither stops the sink nor keeps the picture from ending.
TEST_F(CopyLeftToRightTest, APickWhileTheLastSwatchSinksStillEndsThePicture) {
  OpenFirstPicture();
  auto swatches = game().swatches();
  for (auto& s : swatches) {
    Tap(*s);
    app().StepSeconds(0.3f);
    for (auto& r : std::vector<engine::Handle<engine::Object>>(game().regions())) {
      if (Game::Label(*r) != Game::Label(*s)) continue;
      if (game().left() > 1) {
        TapAt(FreePoint(*r));
        continue;
      }
      QuickTap(app().WorldToScreen(FreePoint(*r)));
      ASSERT_EQ(game().left(), 0);
      QuickTap(app().ScreenPointOf(*swatches.front()));
    }
  }
  EXPECT_TRUE(app().RunUntil([&] { return !swatches.front()->activeSelf(); }, 1)) << "the tray goes";
  EXPECT_TRUE(WaitForPicture(1)) << "the next picture comes";
}

}  // namespace
}  // namespace Zentaly::Games::Patterns
