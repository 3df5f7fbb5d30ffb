/*
 * Runs several UI tweens side by side on a stepped engine and checks their midpoints, their end
 * values and what happens when a target is destroyed.
 */
#include "engine/ui/tweens.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_test_support.h"

namespace engine::uitest {
namespace {

using UiTweensTest = UiTest;

TEST_F(UiTweensTest, AnchoredMovesAndFadesReachTheirEndsAndStopWithTheirTarget) {
  Canvas& canvas = MakeCanvas();
  RectTransform& panel = MakeRect("Panel", canvas.object(), {0, 0}, {100, 100});
  auto& image = panel.object().AddComponent<Image>();
  auto& group = canvas.object().AddComponent<CanvasGroup>();
  RectTransform& other = MakeRect("Other", canvas.object(), {0, 0}, {100, 100});

  // No ease is set on this one, so just its end value is checked, not a midpoint.
  tween::AnchorPosX(&panel, 3500, 0.5f);
  tween::SizeDelta(&panel, {300, 50}, 0.5f).SetEase(tween::Ease::Linear);
  tween::Fade(&image, 0.25f, 0.5f);
  tween::Fade(&group, 0, 0.5f);
  tween::AnchorPosY(&other, 200, 1.0f).SetEase(tween::Ease::Linear);
  Step(15);  // a quarter of a second
  // 15 frames of 1/60 s are half of the 0.5 s tween, so the linear width is halfway from 100 to
  // 300.
  EXPECT_NEAR(panel.sizeDelta().x, 200, 1.0f);
  Step(15);
  EXPECT_EQ(panel.anchoredPosition(), Vec2(3500, 0));
  EXPECT_EQ(panel.sizeDelta(), Vec2(300, 50));
  EXPECT_FLOAT_EQ(image.color.a, 0.25f);
  EXPECT_FLOAT_EQ(group.alpha, 0);
  EXPECT_NEAR(other.anchoredPosition().y, 100, 1.0f);

  // This tween still has half of its second to run. The 60 steps outlast that, so the count of 0
  // covers every tween started here.
  engine.Destroy(&other.object());
  Step(60);  // the tween of a destroyed rectangle ends quietly
  EXPECT_EQ(tween::ActiveCount(), 0);
}

}  // namespace
}  // namespace engine::uitest
