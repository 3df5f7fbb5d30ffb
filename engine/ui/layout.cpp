#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

uint64_t g_generation = 1;
int g_rebuilding = 0;  // what layout itself writes does not make layout dirty again

float Axis(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

uint64_t Mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h;
}
uint64_t MixF(uint64_t h, float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return Mix(h, bits);
}

bool Ignored(const Object& o) {
  auto* e = o.GetComponent<LayoutElement>();
  return e && e->enabled() && e->ignoreLayout;
}

}  // namespace

// ---------------------------------------------------------------- utility

LayoutValues LayoutUtility::GetLayoutValues(const RectTransform& rect, int axis) {
  LayoutValues v;
  for (auto& c : rect.object().components()) {
    if (c->destroyed() || !c->enabled()) continue;
    auto* src = dynamic_cast<LayoutSource*>(c.get());
    LayoutValues s;
    if (src && src->LayoutSize(axis, s)) {
      v.min = std::max(v.min, s.min);
      v.preferred = std::max(v.preferred, s.preferred);
      v.flexible = std::max(v.flexible, s.flexible);
    }
  }
  if (auto* e = rect.object().GetComponent<LayoutElement>(); e && e->enabled()) {
    float mn = axis == 0 ? e->minWidth : e->minHeight;
    float pr = axis == 0 ? e->preferredWidth : e->preferredHeight;
    float fl = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    if (mn >= 0) v.min = mn;
    if (pr >= 0) v.preferred = pr;
    if (fl >= 0) v.flexible = fl;
  }
  v.preferred = std::max(v.preferred, v.min);
  return v;
}

// ---------------------------------------------------------------- groups

RectTransform& LayoutGroup::Rect() const { return RectTransform::Of(object()); }

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> out;
  for (Object* c : object().children()) {
    if (!c->activeSelf() || Ignored(*c)) continue;
    if (auto* r = c->GetComponent<RectTransform>()) out.push_back(r);
  }
  return out;
}

bool LayoutGroup::LayoutSize(int axis, LayoutValues& out) const {
  out = Calculate(axis);
  return true;
}

uint64_t LayoutGroup::Signature() const {
  uint64_t h = Mix(0, static_cast<uint64_t>(childAlignment));
  h = MixF(MixF(MixF(MixF(h, padding.left), padding.right), padding.top), padding.bottom);
  for (RectTransform* c : Children()) h = Mix(h, c->slot());
  return h;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  int a = static_cast<int>(childAlignment);
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;  // vertical: 0 top, 1 bottom
}

float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
  float size = Axis(Rect().size(), axis);
  float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  float start = axis == 0 ? padding.left : padding.top;
  return start + (size - pad - requiredSpace) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                      size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) const {
  SetChildAlongAxis(child, axis, pos, Axis(child.size(), axis));
}

LayoutValues HorizontalOrVerticalLayoutGroup::ChildValues(RectTransform& child, int axis) const {
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  LayoutValues v;
  if (control) {
    v = LayoutUtility::GetLayoutValues(child, axis);
  } else {
    v.min = v.preferred = Axis(child.size(), axis);
  }
  if (expand) v.flexible = std::max(v.flexible, 1.0f);
  return v;
}

LayoutValues HorizontalOrVerticalLayoutGroup::Calculate(int axis) const {
  bool main = axis == (vertical() ? 1 : 0);
  float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  LayoutValues t{pad, pad, 0};
  auto children = Children();
  for (RectTransform* c : children) {
    LayoutValues v = ChildValues(*c, axis);
    if (main) {
      t.min += v.min + spacing;
      t.preferred += v.preferred + spacing;
      t.flexible += v.flexible;
    } else {
      t.min = std::max(t.min, v.min + pad);
      t.preferred = std::max(t.preferred, v.preferred + pad);
      t.flexible = std::max(t.flexible, v.flexible);
    }
  }
  if (main && !children.empty()) {
    t.min -= spacing;
    t.preferred -= spacing;
  }
  t.preferred = std::max(t.preferred, t.min);
  return t;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  bool main = axis == (vertical() ? 1 : 0);
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  float size = Axis(Rect().size(), axis);
  float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  auto children = Children();
  if (reverseArrangement) std::reverse(children.begin(), children.end());

  if (!main) {
    float inner = size - pad;
    for (RectTransform* c : children) {
      LayoutValues v = ChildValues(*c, axis);
      float required = control
                           ? std::clamp(inner, v.min, std::max(v.min, v.flexible > 0 ? size : v.preferred))
                           : Axis(c->size(), axis);
      float start = StartOffset(axis, required);
      if (control)
        SetChildAlongAxis(*c, axis, start, required);
      else
        SetChildAlongAxis(*c, axis, start);
    }
    return;
  }

  LayoutValues t = Calculate(axis);
  float pos = axis == 0 ? padding.left : padding.top;
  float surplus = size - t.preferred;
  float flexMultiplier = 0;
  if (surplus > 0) {
    if (t.flexible == 0)
      pos = StartOffset(axis, t.preferred - pad);
    else
      flexMultiplier = surplus / t.flexible;
  }
  float minMaxLerp = t.min != t.preferred ? Clamp01((size - t.min) / (t.preferred - t.min)) : 0;
  for (RectTransform* c : children) {
    LayoutValues v = ChildValues(*c, axis);
    float childSize = Lerp(v.min, v.preferred, minMaxLerp) + v.flexible * flexMultiplier;
    if (control) {
      SetChildAlongAxis(*c, axis, pos, childSize);
    } else {
      float own = Axis(c->size(), axis);
      SetChildAlongAxis(*c, axis, pos + (childSize - own) * AlignmentOnAxis(axis));
    }
    pos += childSize + spacing;
  }
}

uint64_t HorizontalOrVerticalLayoutGroup::Signature() const {
  uint64_t h = MixF(LayoutGroup::Signature(), spacing);
  h = Mix(h, (childForceExpandWidth ? 1 : 0) | (childForceExpandHeight ? 2 : 0) |
                 (childControlWidth ? 4 : 0) | (childControlHeight ? 8 : 0) | (reverseArrangement ? 16 : 0) |
                 (vertical() ? 32 : 0));
  return h;
}

// ---------------------------------------------------------------- grid

namespace {
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }
}  // namespace

LayoutValues GridLayoutGroup::Calculate(int axis) const {
  int n = static_cast<int>(Children().size());
  int count = std::max(1, constraintCount);
  LayoutValues v;
  if (axis == 0) {
    int minColumns, prefColumns;
    if (constraint == Constraint::FixedColumnCount) {
      minColumns = prefColumns = count;
    } else if (constraint == Constraint::FixedRowCount) {
      minColumns = prefColumns = CeilDiv(n, count);
    } else {
      minColumns = 1;
      prefColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    v.min = padding.horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x;
    v.preferred = padding.horizontal() + (cellSize.x + spacing.x) * prefColumns - spacing.x;
  } else {
    int rows;
    if (constraint == Constraint::FixedColumnCount) {
      rows = CeilDiv(n, count);
    } else if (constraint == Constraint::FixedRowCount) {
      rows = count;
    } else {
      float width = Rect().size().x;
      int perRow =
          std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                  (cellSize.x + spacing.x))));
      rows = CeilDiv(n, perRow);
    }
    v.min = v.preferred = padding.vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
  }
  v.preferred = std::max(v.preferred, v.min);
  return v;
}

void GridLayoutGroup::SetLayout(int axis) {
  auto children = Children();
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  Vec2 size = Rect().size();
  int count = std::max(1, constraintCount);
  int cellsX, cellsY;
  if (constraint == Constraint::FixedColumnCount) {
    cellsX = count;
    cellsY = CeilDiv(n, cellsX);
  } else if (constraint == Constraint::FixedRowCount) {
    cellsY = count;
    cellsX = CeilDiv(n, cellsY);
  } else {
    cellsX =
        cellSize.x + spacing.x <= 0
            ? n
            : std::max(1, static_cast<int>(std::floor((size.x - padding.horizontal() + spacing.x + 0.001f) /
                                                      (cellSize.x + spacing.x))));
    cellsY =
        cellSize.y + spacing.y <= 0
            ? n
            : std::max(1, static_cast<int>(std::floor((size.y - padding.vertical() + spacing.y + 0.001f) /
                                                      (cellSize.y + spacing.y))));
  }
  int cornerX = static_cast<int>(startCorner) % 2;
  int cornerY = static_cast<int>(startCorner) / 2;
  int perMain, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    perMain = cellsX;
    actualX = std::clamp(cellsX, 1, n);
    actualY = std::clamp(cellsY, 1, CeilDiv(n, perMain));
  } else {
    perMain = cellsY;
    actualY = std::clamp(cellsY, 1, n);
    actualX = std::clamp(cellsX, 1, CeilDiv(n, perMain));
  }
  Vec2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                actualY * cellSize.y + (actualY - 1) * spacing.y};
  Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
  for (int i = 0; i < n; ++i) {
    int px = startAxis == Axis::Horizontal ? i % perMain : i / perMain;
    int py = startAxis == Axis::Horizontal ? i / perMain : i % perMain;
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    if (axis == 0)
      SetChildAlongAxis(*children[i], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
    else
      SetChildAlongAxis(*children[i], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
  }
}

uint64_t GridLayoutGroup::Signature() const {
  uint64_t h = LayoutGroup::Signature();
  h = MixF(MixF(MixF(MixF(h, cellSize.x), cellSize.y), spacing.x), spacing.y);
  h = Mix(h, static_cast<uint64_t>(startCorner) * 16 + static_cast<uint64_t>(startAxis) * 4 +
                 static_cast<uint64_t>(constraint));
  return Mix(h, static_cast<uint64_t>(constraintCount));
}

// ---------------------------------------------------------------- fitter

void ContentSizeFitter::SetLayout(int axis) {
  FitMode fit = axis == 0 ? horizontalFit : verticalFit;
  if (fit == FitMode::Unconstrained) return;
  RectTransform& r = RectTransform::Of(object());
  LayoutValues v = LayoutUtility::GetLayoutValues(r, axis);
  r.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                              fit == FitMode::MinSize ? v.min : v.preferred);
}

// ---------------------------------------------------------------- rebuilder

namespace {

// Fitters first from the leaves up, so a group reads fitted children; then groups from
// the root down, so a child group arranges itself inside the size its parent gave it.
void FitTree(Object& obj, int axis) {
  for (Object* c : obj.children())
    if (c->activeSelf()) FitTree(*c, axis);
  if (auto* f = obj.GetComponent<ContentSizeFitter>(); f && f->enabled()) f->SetLayout(axis);
}

void ArrangeTree(Object& obj, int axis) {
  for (auto* g : obj.GetComponents<LayoutGroup>())
    if (g->enabled()) g->SetLayout(axis);
  for (Object* c : obj.children())
    if (c->activeSelf()) ArrangeTree(*c, axis);
}

void Rebuild(Object& root) {
  ++g_rebuilding;
  for (int axis = 0; axis < 2; ++axis) {
    FitTree(root, axis);
    ArrangeTree(root, axis);
  }
  --g_rebuilding;
}

bool Signature(Object& obj, uint64_t& h) {
  bool any = false;
  for (auto* g : obj.GetComponents<LayoutGroup>())
    if (g->enabled()) {
      h = Mix(h, g->Signature());
      any = true;
    }
  if (auto* f = obj.GetComponent<ContentSizeFitter>(); f && f->enabled()) {
    h = Mix(h, static_cast<uint64_t>(f->horizontalFit) * 3 + static_cast<uint64_t>(f->verticalFit) + 7);
    any = true;
  }
  for (Object* c : obj.children())
    if (c->activeSelf()) any |= Signature(*c, h);
  return any;
}

}  // namespace

void LayoutRebuilder::MarkDirty() {
  if (g_rebuilding == 0) ++g_generation;
}
uint64_t LayoutRebuilder::generation() { return g_generation; }

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) { Rebuild(rect.object()); }

void LayoutRebuilder::RebuildIfDirty(RectTransform& root, uint64_t& lastGeneration, uint64_t& lastSignature) {
  uint64_t sig = 0;
  bool any = Signature(root.object(), sig);
  if (!any) return;
  if (sig == lastSignature && g_generation == lastGeneration) return;
  Rebuild(root.object());
  lastSignature = sig;
  lastGeneration = g_generation;
}

}  // namespace engine
