/*
 * Checks where rectangles land on the screen for given anchors, pivots, sizes, canvas scales and
 * safe areas. Most cases build a canvas and a parent through the fixture's helpers, then compare
 * the outcome with pixel rectangles worked out by hand. Reading the anchored position back
 * afterwards shows that placing or resizing did not disturb it. Some checks follow a setter
 * directly, while those on screen changes run Step first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/camera.h"
#include "engine/ui/ui_test_support.h"

namespace engine::uitest {
namespace {

using RectTransformTest = UiTest;

// One screen size with the canvas scale expected for it. Match 0 takes the width ratio to 1920, 1
// the height ratio to 1080, and 0.5 their geometric mean: for 1024 x 768 that is 0.533, 0.711 and
// about 0.616.
struct ScaleCase {
  int width, height;
  float match;
  float scale;
};

TEST_F(RectTransformTest, CanvasScalesWithScreenAndPlacesCornerAnchoredChildren) {
  const ScaleCase cases[] = {
      {1920, 1080, 0.0f, 1.0f},
      {1280, 720, 0.0f, 2.0f / 3.0f},
      {1280, 720, 1.0f, 2.0f / 3.0f},
      {1024, 768, 0.0f, 1024.0f / 1920.0f},
      {1024, 768, 1.0f, 768.0f / 1080.0f},
      {1024, 768, 0.5f, std::sqrt((1024.0f / 1920.0f) * (768.0f / 1080.0f))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
    Screen::SetSize(c.width, c.height);
    Canvas& canvas = MakeCanvas("Canvas", c.match);
    // A 200 x 100 badge in the top-right corner, 10 units in from both edges.
    RectTransform& badge = MakeRect("Badge", canvas.object(), {1, 1}, {1, 1}, {-10, -10}, {200, 100}, {1, 1});
    // A bar across the bottom, 50 units tall, inset 20 at the sides.
    RectTransform& bar = MakeRect("Bar", canvas.object(), {0, 0}, {1, 0}, {0, 0}, {-40, 50}, {0.5f, 0});
    Step();
    float s = c.scale;
    EXPECT_NEAR(canvas.scaleFactor(), s, 1e-4f);
    // The canvas measures itself in its own units, so at scale 2/3 a 1280 pixel screen is 1920
    // units wide.
    EXPECT_NEAR(canvas.rectTransform().rect().width, c.width / s, 0.01f);
    EXPECT_NEAR(canvas.rectTransform().rect().height, c.height / s, 0.01f);
    // The badge's pivot is its top right corner, 10 units in from both edges, so its left edge
    // lies 10 + 200 = 210 units from the right and its bottom 10 + 100 = 110 from the top.
    ExpectRect(badge, {c.width - 210 * s, c.height - 110 * s, 200 * s, 100 * s}, 0.05f);
    ExpectRect(bar, {20 * s, 0, c.width - 40 * s, 50 * s}, 0.05f);
    // Removes this case's canvas before the next one makes its own.
    engine.Destroy(&canvas.object());
    Step();
  }
}

// A size delta of -20 on a stretched panel leaves 10 units on each side. 1280 x 720 has the same
// proportions as 1920 x 1080, so the scale is 2/3 by width and by height alike, and the margins
// shrink to 6.67 pixels.
TEST_F(RectTransformTest, WindowResizeReflowsStretchedChildrenBeforeTheNextFrame) {
  Canvas& canvas = MakeCanvas();
  RectTransform& panel = MakeRect("Panel", canvas.object(), {0, 0}, {1, 1}, {0, 0}, {-20, -20});
  Step();
  ExpectRect(panel, {10, 10, 1900, 1060});
  Screen::SetSize(1280, 720);
  Step();
  float s = 2.0f / 3.0f;
  ExpectRect(panel, {10 * s, 10 * s, 1280 - 20 * s, 720 - 20 * s}, 0.05f);
}

// The size field is passed on as the size delta, so in stretched cases it is negative and tells
// how much smaller than the parent the rectangle is.
struct AnchorCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, pos, size;
  Rect screen;  // inside a 400 x 200 parent centred on a 1920 x 1080 screen: x 760..1160, y 440..640
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
  // The expected rectangles follow from the pivot's place on screen. For the pivot at top, it sits
  // at (960, 540 + 30) and the width is 400 - 100 = 300, giving x 810 and y 570 - 60 = 510. For
  // the off-centre pivot at (960, 540), x is 960 - 0.25 * 100 = 935 and y is 540 - 0.75 * 40 =
  // 510.
  const AnchorCase cases[] = {
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {910, 515, 100, 50}},
      {"bottom left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {770, 460, 100, 50}},
      {"top right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {1050, 570, 100, 50}},
      {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {770, 460, 380, 160}},
      {"stretched across, pivot at top",
       {0, 0.5f},
       {1, 0.5f},
       {0.5f, 1},
       {0, 30},
       {-100, 60},
       {810, 510, 300, 60}},
      {"off-centre pivot",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.25f, 0.75f},
       {0, 0},
       {100, 40},
       {935, 510, 100, 40}},
  };
  Canvas& canvas = MakeCanvas();
  RectTransform& parent = MakeRect("Parent", canvas.object(), {0, 0}, {400, 200});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& r = MakeRect(c.name, parent.object(), c.anchorMin, c.anchorMax, c.pos, c.size, c.pivot);
    ExpectRect(r, c.screen);
    EXPECT_EQ(r.anchoredPosition(), c.pos);
  }
}

// Setting one offset must leave the other alone. The two calls inset the child by 10 left and
// bottom, 30 right and 10 top, so it measures 400 - 40 by 200 - 20.
TEST_F(RectTransformTest, OffsetsAndSizeWithCurrentAnchorsKeepTheOtherEdges) {
  Canvas& canvas = MakeCanvas();
  RectTransform& parent = MakeRect("Parent", canvas.object(), {0, 0}, {400, 200});
  RectTransform& r = MakeRect("Child", parent.object(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  r.SetOffsetMin({10, 10});
  r.SetOffsetMax({-30, -10});
  ExpectRect(r, {770, 450, 360, 180});
  EXPECT_EQ(r.offsetMin(), Vec2(10, 10));
  EXPECT_EQ(r.offsetMax(), Vec2(-30, -10));
  // Reached through the size delta, 100 - 400 = -300, so the anchors stay stretched.
  r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_NEAR(r.rect().width, 100, 1e-3f);
  EXPECT_EQ(r.anchorMin(), Vec2(0, 0));
  EXPECT_EQ(r.anchorMax(), Vec2(1, 1));
}

// The corner child is never touched itself: growing the parent has to rewrite its local position.
// The parent's top right corner moves to (1260, 740), and the child's lower left ends 10 + 50
// units in from it.
TEST_F(RectTransformTest, ParentResizeKeepsChildrenOnTheirAnchors) {
  Canvas& canvas = MakeCanvas();
  RectTransform& parent = MakeRect("Parent", canvas.object(), {0, 0}, {400, 200});
  RectTransform& corner = MakeRect("Corner", parent.object(), {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {1, 1});
  parent.SetSizeDelta({600, 400});  // now x 660..1260, y 340..740
  ExpectRect(corner, {1200, 680, 50, 50});
  EXPECT_EQ(corner.anchoredPosition(), Vec2(-10, -10));
}

TEST_F(RectTransformTest, TransformMovesFromOutsideReadBackAsAnchoredPosition) {
  Canvas& canvas = MakeCanvas();
  RectTransform& parent = MakeRect("Parent", canvas.object(), {0, 0}, {400, 200});
  RectTransform& r = MakeRect("Child", parent.object(), {0, 0}, {0, 0}, {10, 10}, {20, 20});
  // A world move (as a move tween does) of 30 pixels right on an unscaled canvas.
  r.transform().SetPosition(r.transform().position() + Vec3{30, 0, 0});
  EXPECT_EQ(r.anchoredPosition(), Vec2(40, 10));
  // Keeps x by reading it back first, so the outside move to 40 must survive this call.
  r.SetAnchoredPositionY(50);
  ExpectRect(r, {760 + 40 - 10, 440 + 50 - 10, 20, 20});
}

TEST_F(RectTransformTest, CameraSpaceCanvasCoversTheCameraViewAndTakesScreenPoints) {
  Object& camObj = engine.NewObject("Main Camera");
  camObj.transform().SetPosition({2, 1, -10});
  camObj.AddComponent<Camera>();
  Object& o = engine.NewObject("WorldCanvas");
  o.AddComponent<RectTransform>();
  o.AddComponent<CanvasScaler>();
  auto& canvas = o.AddComponent<Canvas>();
  canvas.renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  // No frame is stepped here, so the canvas is placed by hand before children are measured.
  canvas.UpdatePlacement();
  RectTransform& full = MakeRect("Full", o, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  Vec3 corners[4];
  full.GetWorldCorners(corners);
  float halfW = 5.0f * 1920 / 1080;
  EXPECT_NEAR(corners[0].x, 2 - halfW, 1e-3f);
  EXPECT_NEAR(corners[0].y, 1 - 5, 1e-3f);
  EXPECT_NEAR(corners[2].x, 2 + halfW, 1e-3f);
  EXPECT_NEAR(corners[2].y, 1 + 5, 1e-3f);
  RectTransform& button = MakeRect("Button", o, {0, 0}, {0, 0}, {100, 100}, {100, 100});
  // The button is centred on (100, 100) and 100 wide, covering pixels 50 to 150: 60 is inside and
  // 160 is outside.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(button, {60, 60}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(button, {160, 60}));
}

TEST_F(RectTransformTest, SafeAreaFitsThePanelAndFollowsChanges) {
  Canvas& canvas = MakeCanvas();
  RectTransform& panel = MakeRect("SafePanel", canvas.object(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  Screen::SetSafeArea({100, 60, 1720, 960});
  panel.object().AddComponent<SafeArea>();
  // Checked without a Step, so adding the component must already fit the panel; the later changes
  // are picked up by the per-frame refresh.
  ExpectRect(panel, {100, 60, 1720, 960});
  Screen::SetSafeArea({0, 120, 1920, 960});
  Step();
  ExpectRect(panel, {0, 120, 1920, 960});
  Screen::ClearSafeArea();
  Step();
  ExpectRect(panel, {0, 0, 1920, 1080});
}

}  // namespace
}  // namespace engine::uitest
