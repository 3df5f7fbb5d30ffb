/*
 * Checks the layout of the feeding games on a wide and on a narrower screen. Each case opens a
 * game, sets the screen size, waits for the first level and then tests what is drawn against the
 * view and the back button.
 */
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"
#include "games/sorting/common/feeding_test_support.h"

namespace Zentaly::Games::Sorting {
namespace {

// gameName opens the game and also names the screenshot and the test case; instruction is what
// WaitForLevel is given for level 0.
struct ScreenCase {
  const char* gameName;
  const char* instruction;
  int width, height;
};

class FeedingScreenTest : public FeedingGameTest, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  // Whether anything `obj` draws lies under the host's back button on screen.
  bool UnderBack(engine::Object& obj) {
    auto* host = MainApp::GamePlay::GameLoader::Instance();
    engine::Object* back = host ? host->backBtn.Get() : nullptr;
    if (!back) return false;
    engine::Rect r = engine::RectTransformUtility::ScreenRect(engine::RectTransform::Of(*back));
    for (auto* renderer : obj.GetComponentsInChildren<engine::Renderer2D>()) {
      auto b = renderer->bounds();
      // A renderer with no width draws nothing and cannot cover the button.
      if (b.size.x <= 0) continue;
      // The bounds are in world units and the button's rectangle is in screen units, so both
      // corners are converted before they are compared.
      engine::Vec2 a = app().WorldToScreen(b.min()), z = app().WorldToScreen(b.max());
      // The corners are sorted because the conversion may turn an axis round. The comparisons are
      // strict, so touching edges do not count: with a button from x 0 to 100, a piece that starts
      // at 100 is clear of it.
      float x0 = std::min(a.x, z.x), x1 = std::max(a.x, z.x), y0 = std::min(a.y, z.y), y1 = std::max(a.y, z.y);
      if (x0 < r.x + r.width && r.x < x1 && y0 < r.y + r.height && r.y < y1) return true;
    }
    return false;
  }
};

// A level in place, on a wide and on a squarer screen: every child, cloud, fruit and prompt
// inside the view and clear of the back button.
TEST_P(FeedingScreenTest, EveryPieceStaysInsideTheViewAndClearOfTheBackButton) {
  const ScreenCase& c = GetParam();
  // The list is scrolled on the wide screen; the game is laid out on the screen tested.
  ASSERT_TRUE(OpenGame("Sorting", c.gameName));
  engine::Screen::SetSize(c.width, c.height);
  auto* game = app().FindComponent<FeedingGame>();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(WaitForLevel(*game, 0, c.instruction));
  // Gives the pieces another second to settle, since one still moving would be measured away from
  // its final place.
  app().StepSeconds(1.0f);
  ExpectInsideView(*game);
  EXPECT_FALSE(UnderBack(*game->TargetTray));
  EXPECT_FALSE(UnderBack(*game->OptionTray));
  if (auto* text = game->object().GetComponentInChildren<engine::TextMesh>()) {
    EXPECT_TRUE(TextInsideView(*text));
    EXPECT_FALSE(UnderBack(text->object()));
  }
  Screenshot(std::string("feeding_") + c.gameName + "_" + std::to_string(c.width) + "x" + std::to_string(c.height));
  // The screen size is shared by the whole process, so it is set back for the tests that follow.
  engine::Screen::SetSize(1920, 1080);
}

INSTANTIATE_TEST_SUITE_P(Entries, FeedingScreenTest,
                         ::testing::Values(ScreenCase{"FeedTheWish", "feed the correct food_Nubo", 1920, 1080},
                                           ScreenCase{"FeedTheWish", "feed the correct food_Nubo", 1440, 1080},
                                           ScreenCase{"FeedByColour", "feed the food by their favourite color_Nubo",
                                                      1920, 1080},
                                           ScreenCase{"FeedByColour", "feed the food by their favourite color_Nubo",
                                                      1440, 1080},
                                           ScreenCase{"FeedHer", "feed her_Nubo", 1920, 1080},
                                           ScreenCase{"FeedHer", "feed her_Nubo", 1440, 1080}),
                         [](const auto& info) {
                           // The size is part of the name because each game appears twice and the
                           // names in a suite must be unique, as in FeedHer_1440x1080.
                           return std::string(info.param.gameName) + "_" + std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace Zentaly::Games::Sorting
