#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ui_test_support.h"

namespace engine::uitest {
namespace {

// A child's box in its parent, measured from the parent's top-left corner, y down.
struct Box {
  float left, top, width, height;
};
Box BoxInParent(const RectTransform& child) {
  Rect pr = child.parentRect()->rect();
  Rect r = child.rect();
  Vec3 lp = child.transform().localPosition();
  return {lp.x + r.x - pr.x, (pr.y + pr.height) - (lp.y + r.y + r.height), r.width, r.height};
}
void ExpectBox(const RectTransform& child, Box e) {
  Box b = BoxInParent(child);
  EXPECT_NEAR(b.left, e.left, 0.01f) << child.name();
  EXPECT_NEAR(b.top, e.top, 0.01f) << child.name();
  EXPECT_NEAR(b.width, e.width, 0.01f) << child.name();
  EXPECT_NEAR(b.height, e.height, 0.01f) << child.name();
}

class LayoutTest : public UiTest {
 protected:
  RectTransform& Child(RectTransform& parent, const std::string& name, float prefW, float prefH) {
    RectTransform& r = MakeRect(name, parent.object(), {0, 0}, {30, 30});
    auto& e = r.object().AddComponent<LayoutElement>();
    e.preferredWidth = prefW;
    e.preferredHeight = prefH;
    return r;
  }
};

struct RowCase {
  const char* name;
  TextAnchor alignment;
  bool expandWidth;
  std::vector<Box> boxes;
};

TEST_F(LayoutTest, HorizontalGroupAppliesPaddingSpacingAlignmentAndExpansion) {
  // Panel 500 x 100; padding left 10, right 20, top 5, bottom 15; spacing 10; children
  // want 100, 50 and 80 wide and 40 tall: 280 of 500 used, 220 to spare.
  const RowCase cases[] = {
      {"upper left", TextAnchor::UpperLeft, false, {{10, 5, 100, 40}, {120, 5, 50, 40}, {180, 5, 80, 40}}},
      {"middle centre",
       TextAnchor::MiddleCenter,
       false,
       {{120, 25, 100, 40}, {230, 25, 50, 40}, {290, 25, 80, 40}}},
      {"lower right",
       TextAnchor::LowerRight,
       false,
       {{230, 45, 100, 40}, {340, 45, 50, 40}, {400, 45, 80, 40}}},
      {"expanded",
       TextAnchor::UpperLeft,
       true,
       {{10, 5, 100 + 220 / 3.f, 40},
        {120 + 220 / 3.f, 5, 50 + 220 / 3.f, 40},
        {180 + 440 / 3.f, 5, 80 + 220 / 3.f, 40}}},
  };
  Canvas& canvas = MakeCanvas();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& panel = MakeRect(c.name, canvas.object(), {0, 0}, {500, 100});
    auto& g = panel.object().AddComponent<HorizontalLayoutGroup>();
    g.padding = {10, 20, 5, 15};
    g.spacing = 10;
    g.childAlignment = c.alignment;
    g.childForceExpandWidth = c.expandWidth;
    g.childForceExpandHeight = false;
    RectTransform* kids[] = {&Child(panel, "a", 100, 40), &Child(panel, "b", 50, 40),
                             &Child(panel, "c", 80, 40)};
    Step();
    for (int i = 0; i < 3; ++i) ExpectBox(*kids[i], c.boxes[i]);
  }
}

TEST_F(LayoutTest, VerticalGroupWithFitterSizesItsContentAndReflowsWhenAChildHides) {
  Canvas& canvas = MakeCanvas();
  RectTransform& list = MakeRect("List", canvas.object(), {0, 0}, {300, 10});
  auto& g = list.object().AddComponent<VerticalLayoutGroup>();
  g.padding = {0, 0, 10, 10};
  g.spacing = 5;
  g.childForceExpandHeight = false;
  auto& fit = list.object().AddComponent<ContentSizeFitter>();
  fit.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  std::vector<RectTransform*> rows;
  for (int i = 0; i < 4; ++i) rows.push_back(&Child(list, "row" + std::to_string(i), -1, 50));
  Step();
  EXPECT_NEAR(list.rect().height, 10 + 4 * 50 + 3 * 5 + 10, 0.01f);
  for (int i = 0; i < 4; ++i) ExpectBox(*rows[i], {0, 10 + 55.0f * i, 300, 50});

  rows[1]->object().SetActive(false);
  Step();
  EXPECT_NEAR(list.rect().height, 10 + 3 * 50 + 2 * 5 + 10, 0.01f);
  ExpectBox(*rows[2], {0, 65, 300, 50});
  ExpectBox(*rows[3], {0, 120, 300, 50});
}

TEST_F(LayoutTest, ForceRebuildLaysOutAtOnceWithoutAFrame) {
  Canvas& canvas = MakeCanvas();
  RectTransform& row = MakeRect("Row", canvas.object(), {0, 0}, {400, 50});
  auto& g = row.object().AddComponent<HorizontalLayoutGroup>();
  g.childForceExpandWidth = false;
  g.spacing = 4;
  RectTransform& a = Child(row, "a", 60, 50);
  RectTransform& b = Child(row, "b", 60, 50);
  LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  ExpectBox(a, {0, 0, 60, 50});
  ExpectBox(b, {64, 0, 60, 50});
}

struct GridCase {
  const char* name;
  GridLayoutGroup::Corner corner;
  GridLayoutGroup::Axis axis;
  // (column, row) of children 0, 1, 3 and 6 of seven, three per row or column.
  int cells[4][2];
};

TEST_F(LayoutTest, GridPlacesCellsFromItsStartCornerAlongItsStartAxis) {
  const GridCase cases[] = {
      {"rows from upper left",
       GridLayoutGroup::Corner::UpperLeft,
       GridLayoutGroup::Axis::Horizontal,
       {{0, 0}, {1, 0}, {0, 1}, {0, 2}}},
      {"rows from upper right",
       GridLayoutGroup::Corner::UpperRight,
       GridLayoutGroup::Axis::Horizontal,
       {{2, 0}, {1, 0}, {2, 1}, {2, 2}}},
      {"columns from upper left",
       GridLayoutGroup::Corner::UpperLeft,
       GridLayoutGroup::Axis::Vertical,
       {{0, 0}, {0, 1}, {1, 0}, {2, 0}}},
  };
  Canvas& canvas = MakeCanvas();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& grid = MakeRect(c.name, canvas.object(), {0, 0}, {5 + 3 * 100 + 2 * 10, 400});
    auto& g = grid.object().AddComponent<GridLayoutGroup>();
    g.padding = {5, 0, 5, 0};
    g.cellSize = {100, 80};
    g.spacing = {10, 20};
    g.startCorner = c.corner;
    g.startAxis = c.axis;
    g.constraint = c.axis == GridLayoutGroup::Axis::Horizontal ? GridLayoutGroup::Constraint::FixedColumnCount
                                                               : GridLayoutGroup::Constraint::FixedRowCount;
    g.constraintCount = 3;
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 7; ++i)
      kids.push_back(&MakeRect("cell" + std::to_string(i), grid.object(), {0, 0}, {1, 1}));
    Step();
    const int which[4] = {0, 1, 3, 6};
    for (int k = 0; k < 4; ++k)
      ExpectBox(*kids[which[k]], {5 + 110.0f * c.cells[k][0], 5 + 100.0f * c.cells[k][1], 100, 80});
    EXPECT_NEAR(LayoutUtility::GetPreferredSize(grid, 1), 5 + 3 * 80 + 2 * 20, 0.01f);
  }
}

TEST_F(LayoutTest, TextChildrenAskForTheirMeasuredSize) {
  Canvas& canvas = MakeCanvas();
  RectTransform& row = MakeRect("Row", canvas.object(), {0, 0}, {600, 40});
  auto& g = row.object().AddComponent<HorizontalLayoutGroup>();
  g.childForceExpandWidth = false;
  g.spacing = 10;
  RectTransform& label = MakeRect("Label", row.object(), {0, 0}, {10, 10});
  auto& t = label.object().AddComponent<Text>();
  t.fontSize = 20;
  t.SetText("Hello");
  RectTransform& after = Child(row, "after", 30, 40);
  Step();
  ExpectBox(label, {0, 0, 50, 40});
  ExpectBox(after, {60, 0, 30, 40});
  t.SetText("Hello there");  // a longer label pushes its neighbour on the next frame
  Step();
  ExpectBox(after, {120, 0, 30, 40});
}

}  // namespace
}  // namespace engine::uitest
