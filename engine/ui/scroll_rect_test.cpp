/*
 * Drives a horizontal scroll view through injected pointer input and stepped frames, and checks
 * where its content ends up. The fixture builds one view with wider content and logs each
 * horizontal position the view reports. Tests then set a normalized position or drag, step frames
 * so that clamping, springing or inertia can act, and read back the anchored and normalized
 * positions. Whether a value is read before or after a step matters, as a position out of range
 * stands until a frame has run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.h"
#include "engine/ui/ui_test_support.h"

namespace engine::uitest {
namespace {

// A 400 x 300 horizontal list view centred on a 1920 x 1080 screen (x 760..1160), with
// 1200 units of content starting at its left edge.
class ScrollRectTest : public UiTest {
 protected:
  ScrollRectTest() {
    Canvas& canvas = MakeCanvas();
    view = &MakeRect("Scroll View", canvas.object(), {0, 0}, {400, 300});
    view->object().AddComponent<Image>().color = Color::Clear();
    view->object().AddComponent<RectMask2D>();
    // Anchored and pivoted at the view's left edge, so anchoredPosition().x is 0 at the left end
    // and 400 - 1200 = -800 at the right end.
    content = &MakeRect("Content", view->object(), {0, 0}, {0, 1}, {0, 0}, {1200, 0}, {0, 0.5f});
    scroll = &view->object().AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->vertical = false;
    scroll->onValueChanged.Add([this](Vec2 p) { changes.push_back(p.x); });
  }

  // Presses at `from`, moves in equal parts with one frame each, and releases at `to`. The last
  // move already lands on `to`, so the release adds no distance; fewer steps over the same way
  // mean a faster drag.
  void Drag(Vec2 from, Vec2 to, int steps) {
    auto& in = InputSystem::Get();
    in.InjectPointerDown(0, from);
    Step();
    for (int i = 1; i <= steps; ++i) {
      in.InjectPointerMove(0, from + (to - from) * (static_cast<float>(i) / steps));
      Step();
    }
    in.InjectPointerUp(0, to);
    Step();
  }

  RectTransform* view;
  RectTransform* content;
  ScrollRect* scroll;
  std::vector<float> changes;
};

struct NormalizedCase {
  ScrollRect::MovementType movement;
  float set;
  // The 800 units of overflow times the value, negated: 0.25 gives -200, and 1.5 gives -1200, past
  // the end.
  float contentX;  // right after setting
  float settled;   // read back once the view has had a second to settle
};

TEST_F(ScrollRectTest, NormalizedPositionPlacesContentAndSettlesInsideTheEnds) {
  const NormalizedCase cases[] = {
      {ScrollRect::MovementType::Clamped, 0.0f, 0, 0.0f},
      {ScrollRect::MovementType::Clamped, 0.25f, -200, 0.25f},
      {ScrollRect::MovementType::Clamped, 1.0f, -800, 1.0f},
      {ScrollRect::MovementType::Clamped, 1.5f, -1200, 1.0f},
      {ScrollRect::MovementType::Clamped, -0.5f, 400, 0.0f},
      {ScrollRect::MovementType::Elastic, 1.5f, -1200, 1.0f},
      {ScrollRect::MovementType::Elastic, -0.25f, 200, 0.0f},
      {ScrollRect::MovementType::Unrestricted, 1.5f, -1200, 1.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.movement) << " set " << c.set);
    scroll->movementType = c.movement;
    // All cases share one view, so each starts again from the left end under its own movement
    // type.
    scroll->SetHorizontalNormalizedPosition(0);
    Step();
    scroll->SetHorizontalNormalizedPosition(c.set);
    EXPECT_NEAR(content->anchoredPosition().x, c.contentX, 0.01f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.set, 1e-4f);
    Step(60);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.settled, 0.002f);
  }
}

TEST_F(ScrollRectTest, DragPastTheEndStretchesLessThanThePointerAndSpringsBack) {
  Drag({900, 540}, {1200, 540}, 10);  // 300 to the right while already at the left end
  float stretched = content->anchoredPosition().x;
  EXPECT_GT(stretched, 20.0f);
  EXPECT_LT(stretched, 200.0f);  // rubber band: well short of the 300 the finger went
  Step(60);
  EXPECT_NEAR(content->anchoredPosition().x, 0.0f, 0.5f);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 0.002f);
  ASSERT_FALSE(changes.empty());
  EXPECT_NEAR(changes.back(), 0.0f, 0.002f);
}

TEST_F(ScrollRectTest, ButtonsInTheListTakeTapsAndLetDragsScroll) {
  RectTransform& item = MakeRect("Item", content->object(), {0, 0.5f}, {0, 0.5f}, {100, 0}, {150, 150});
  item.object().AddComponent<Image>();
  auto& button = item.object().AddComponent<Button>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  Step();
  Vec2 onItem{760 + 100, 540};

  auto& in = InputSystem::Get();
  in.InjectPointerDown(0, onItem);
  Step();
  in.InjectPointerUp(0, onItem);
  Step();
  EXPECT_EQ(clicks, 1);

  // Without stretch or inertia the content follows the pointer one to one and stays where it is
  // released: at -300, which is 300 of 800 units, or 0.375.
  scroll->movementType = ScrollRect::MovementType::Clamped;
  scroll->inertia = false;
  Drag(onItem, onItem + Vec2{-300, 0}, 10);
  EXPECT_EQ(clicks, 1);  // the drag went to the scroll view: no click
  EXPECT_NEAR(content->anchoredPosition().x, -300.0f, 0.5f);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 300.0f / 800.0f, 0.002f);
}

TEST_F(ScrollRectTest, AListFilledThisFrameScrollsByItsLaidOutSize) {
  auto& row = content->object().AddComponent<HorizontalLayoutGroup>();
  row.childControlWidth = false;
  row.childForceExpandWidth = false;
  row.spacing = 20;
  content->object().AddComponent<ContentSizeFitter>().horizontalFit =
      ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 10; ++i) MakeRect("Item" + std::to_string(i), content->object(), {0, 0}, {180, 100});
  // No frame has passed: the content is 10 x 180 + 9 x 20 = 1980 wide once laid out.
  scroll->SetHorizontalNormalizedPosition(1);
  // The fixture's own width of 1200 would give -800 here; the laid out width gives -1580.
  EXPECT_NEAR(content->anchoredPosition().x, -(1980.0f - 400.0f), 0.01f);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(ScrollRectTest, ACloneScrollsItsOwnContent) {
  Object& copyObj = engine.Clone(view->object(), view->object().parent(), false);
  auto* copy = copyObj.GetComponent<ScrollRect>();
  ASSERT_TRUE(copy->content);
  // The view's one child is the content, so the clone's handle must point at the clone's first
  // child.
  EXPECT_EQ(&copy->content->object(), copyObj.GetChild(0));
  copy->SetHorizontalNormalizedPosition(1);
  EXPECT_NEAR(content->anchoredPosition().x, 0.0f, 1e-3f);
  EXPECT_NEAR(copy->content->anchoredPosition().x, -800.0f, 0.01f);
}

TEST_F(ScrollRectTest, AFlickCarriesOnAfterTheReleaseAndStopsInside) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  // Starts at -400, half way, so the 150 unit drag leaves room to coast before the right end at
  // -800.
  scroll->SetHorizontalNormalizedPosition(0.5f);
  Step();
  Drag({1000, 540}, {850, 540}, 3);  // fast: 50 units per frame
  float released = content->anchoredPosition().x;
  Step(5);
  EXPECT_LT(content->anchoredPosition().x, released - 10.0f);
  Step(300);
  // An exact match: the speed has to reach zero, not just fade to a small value.
  EXPECT_EQ(scroll->velocity(), Vec2(0, 0));
  float n = scroll->horizontalNormalizedPosition();
  EXPECT_GE(n, 0.0f);
  EXPECT_LE(n, 1.0f);
}

}  // namespace
}  // namespace engine::uitest
