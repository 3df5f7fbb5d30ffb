/*
 * Checks the plane geometry against shapes small enough to work out by hand. The polygon tests
 * split an outline and then judge the parts by properties (total area, convexity, winding) instead
 * of exact corners, so the way a shape is cut may change without breaking them. The touch and
 * distance table asks both questions of the same pairs, and the last test covers the point where a
 * transform counts as flat.
 */
#include "engine/physics/geometry2d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::geom2d {
namespace {

// The areas are signed, so a clockwise part would subtract and spoil the total as well as fail its
// own winding check.
float TotalArea(const std::vector<std::vector<Vec2>>& parts) {
  float a = 0;
  for (auto& p : parts) a += SignedArea(p);
  return a;
}

TEST(Geometry2D, DecomposeKeepsTheAreaInConvexCounterClockwiseParts) {
  struct Case {
    const char* name;
    std::vector<Vec2> poly;
    float area;
  };
  // Areas by hand: the L is a 2 x 2 square less a 1 x 1 corner, 4 - 1 = 3; the comb is 5 x 3 less
  // two 1 x 2 gaps, 15 - 4 = 11.
  const Case cases[] = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
      {"clockwise L", {{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}}, 3},
      {"comb",
       {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}},
       11},
      {"repeats and collinear", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1},
  };
  for (const Case& k : cases) {
    auto parts = Decompose(k.poly);
    ASSERT_FALSE(parts.empty()) << k.name;
    EXPECT_NEAR(TotalArea(parts), k.area, 1e-4f) << k.name;
    for (auto& p : parts) {
      EXPECT_TRUE(IsConvex(p)) << k.name;
      EXPECT_GT(SignedArea(p), 0) << k.name;
    }
  }
  EXPECT_EQ(Decompose({{0, 0}, {1, 1}}).size(), 0u);
  EXPECT_EQ(Decompose({{0, 0}, {1, 1}, {2, 2}}).size(), 0u) << "a flat outline has no area";
  EXPECT_EQ(Decompose({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).size(), 1u);
}

TEST(Geometry2D, ATracedOutlineWithManyCornersIsSimplified) {
  // A 12-pointed star traced with 600 corners, as a picture outline might come.
  std::vector<Vec2> star;
  for (int i = 0; i < 600; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / 600;
    // The radius swings between 1.5 and 2.5, so the outline is concave between its tips and has to
    // be cut into several parts.
    float r = 2 + 0.5f * std::cos(12 * a);
    star.push_back({r * std::cos(a), r * std::sin(a)});
  }
  auto parts = Decompose(star);
  ASSERT_FALSE(parts.empty());
  size_t corners = 0;
  for (auto& p : parts) {
    EXPECT_TRUE(IsConvex(p));
    corners += p.size();
  }
  // Cutting n corners into triangles gives at most n - 2 of them, so 64 corners give 62, and
  // merging can only lower that.
  EXPECT_LE(parts.size(), 62u) << "at most 64 corners are kept";
  EXPECT_GT(corners, 3u);
  EXPECT_NEAR(TotalArea(parts), SignedArea(star), SignedArea(star) * 0.03f);
}

TEST(Geometry2D, TouchAndDistanceOfPointsSegmentsAndPolygons) {
  const Vec2 square[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const Vec2 seg[] = {{2, -1}, {2, 2}};
  const Vec2 crossing[] = {{-1, 0.5f}, {3, 0.5f}};
  // Lies on the same line as seg, one unit past its end: their normals cannot tell them apart,
  // only the axis along the segment can.
  const Vec2 parallel[] = {{2, 3}, {2, 5}};
  const Vec2 point[] = {{1.5f, 0.5f}};
  PieceView sq{square, 4, 0};
  struct Case {
    PieceView a, b;
    bool touch;
    float distance;
  };
  const Case cases[] = {
      {sq, {seg, 2, 0}, false, 1},
      {sq, {seg, 2, 1}, true, 0},
      {sq, {crossing, 2, 0}, true, 0},
      {{seg, 2, 0}, {parallel, 2, 0}, false, 1},
      {{seg, 2, 0}, {parallel, 2, 0.5f}, false, 0.5f},
      {{seg, 2, 0}, {parallel, 2, 0.5f + 0.5f}, true, 0},
      {sq, {point, 1, 0}, false, 0.5f},
      {sq, {point, 1, 0.5f}, true, 0},
      {{point, 1, 0.2f}, {seg, 2, 0.3f}, true, 0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(Touch(cases[i].a, cases[i].b, 1e-5f), cases[i].touch) << i;
    // Swapping the arguments must not change the answer.
    EXPECT_EQ(Touch(cases[i].b, cases[i].a, 1e-5f), cases[i].touch) << i;
    EXPECT_NEAR(Distance(cases[i].a, cases[i].b), cases[i].distance, 1e-5f) << i;
  }
}

TEST(Geometry2D, AffineCollapseIsDetected) {
  EXPECT_FALSE((Affine2{1, 0, 0, 1, {}}).CollapsesArea());
  // The determinant here is 1e-6, tiny on its own but as large as the squared scale, so the area
  // has not collapsed.
  EXPECT_FALSE((Affine2{0.001f, 0, 0, 0.001f, {}}).CollapsesArea());
  EXPECT_TRUE((Affine2{0, 0, 0, 1, {}}).CollapsesArea());
  EXPECT_TRUE((Affine2{0, 0, 0, 0, {}}).CollapsesArea());
  EXPECT_FLOAT_EQ((Affine2{2, 0, 0, -3, {}}).MaxAxisScale(), 3);
}

}  // namespace
}  // namespace engine::geom2d
