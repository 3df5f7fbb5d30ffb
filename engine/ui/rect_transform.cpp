/*
 * Places a rectangle by keeping three things in step: its shape (anchors, pivot, size delta), its
 * anchored position and the Transform's local position. Sizes are not stored but worked out from
 * the parent chain on each call. Sync carries an outside move of the Transform into the anchored
 * position, and Write goes the other way. Shape setters go through ChangeShape, which runs both
 * directions over the child rectangles so they keep their anchored positions. The utility
 * functions at the end convert between screen and world through the canvas's event camera.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace engine {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 LerpV(Vec2 a, Vec2 b, Vec2 t) { return {Lerp(a.x, b.x, t.x), Lerp(a.y, b.y, t.y)}; }
bool Same(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
}  // namespace

RectTransform& RectTransform::Of(Object& obj) {
  if (auto* r = obj.GetComponent<RectTransform>()) return *r;
  return obj.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
  Object* p = object().parent();
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return object().GetComponentInParent<Canvas>(); }

// Recurses up the parents until an object has no rectangle above it; there the parent size counts
// as zero and the size is just sizeDelta_. With anchors 0 to 1 in a parent 400 wide, a delta of
// -20 gives 380.
Vec2 RectTransform::size() const {
  RectTransform* p = parentRect();
  Vec2 parentSize = p ? p->size() : Vec2{};
  return Mul(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rect() const {
  Vec2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// The point, in the parent's local space, that anchored position (0, 0) stands for: the pivot's
// fraction of the way between the two anchors. In a parent 400 wide with a centred pivot, anchors
// 0 to 1 and pivot 0.25 give Lerp(-200, 200, 0.25) = -100.
Vec2 RectTransform::AnchorReference() const {
  RectTransform* p = parentRect();
  if (!p) return {};
  Rect pr = p->rect();
  Vec2 psize{pr.width, pr.height};
  Vec2 refMin = pr.min() + Mul(psize, anchorMin_);
  Vec2 refMax = pr.min() + Mul(psize, anchorMax_);
  return LerpV(refMin, refMax, pivot_);
}

// The first time, a local position the object already had becomes its anchored position
// (a builder may place an object before giving it a rectangle); later, an outside change
// of the local position is read back relative to the anchors.
void RectTransform::Sync() const {
  Vec2 local = transform().localPosition().xy();
  if (!applied_) {
    anchoredPosition_ = local;
    Write();
    return;
  }
  // Exact comparison is enough, as appliedLocal_ holds the last value written or read here; a
  // difference means something else moved the Transform.
  if (Same(local, appliedLocal_)) return;
  // For a child anchored bottom left in a centred 400 x 200 parent the reference is (-200, -100),
  // so a local position moved to (-160, -90) reads back as (40, 10).
  anchoredPosition_ = local - AnchorReference();
  appliedLocal_ = local;
}

void RectTransform::Write() const {
  Vec2 local = AnchorReference() + anchoredPosition_;
  Vec3 lp = transform().localPosition();
  // Depth is not governed by the anchors, so z keeps its value.
  transform().SetLocalPosition({local.x, local.y, lp.z});
  appliedLocal_ = local;
  applied_ = true;
}

// Once a position has been applied, this overwrites whatever the Transform holds. ChangeShape and
// SetAnchoredPosition therefore call Sync first, or an outside move would be lost.
void RectTransform::Apply() {
  if (!applied_) Sync();
  Write();
}

// Descends through direct children that have a rectangle. One without ends the walk, because a
// rectangle below it finds no parentRect and does not depend on this shape.
void RectTransform::SyncChildren() const {
  for (Object* c : object().children())
    if (auto* r = c->GetComponent<RectTransform>()) {
      r->Sync();
      r->SyncChildren();
    }
}

void RectTransform::ApplyChildren() {
  for (Object* c : object().children())
    if (auto* r = c->GetComponent<RectTransform>()) {
      r->Apply();
      r->ApplyChildren();
    }
}

// Every change of shape keeps the children's anchored positions: they are read under the
// old shape and written again under the new one.
template <class F>
void RectTransform::ChangeShape(F change) {
  // An outside move must be read against the old anchors, before change() replaces them.
  Sync();
  Vec2 before[5] = {anchorMin_, anchorMax_, pivot_, sizeDelta_, anchoredPosition_};
  change();
  Vec2 after[5] = {anchorMin_, anchorMax_, pivot_, sizeDelta_, anchoredPosition_};
  bool changed = false;
  for (int i = 0; i < 5; ++i) changed |= !Same(before[i], after[i]);
  // Setting equal values stops here, so it neither rewrites children nor marks the layout dirty.
  if (!changed) return;
  // Children are read under the old shape before it changes.
  std::swap(anchorMin_, before[0]);
  // anchoredPosition_ is left at its new value: children measure against rect(), which depends on
  // size and pivot but not on position.
  std::swap(anchorMax_, before[1]);
  std::swap(pivot_, before[2]);
  std::swap(sizeDelta_, before[3]);
  SyncChildren();
  anchorMin_ = after[0];
  anchorMax_ = after[1];
  pivot_ = after[2];
  sizeDelta_ = after[3];
  // Parent first, then children, all under the restored new shape.
  Apply();
  ApplyChildren();
  LayoutRebuilder::MarkDirty();
}

Vec2 RectTransform::anchoredPosition() const {
  Sync();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
  Sync();
  anchoredPosition_ = v;
  Apply();
}

void RectTransform::SetAnchorMin(Vec2 v) {
  ChangeShape([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vec2 v) {
  ChangeShape([&] { anchorMax_ = v; });
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  ChangeShape([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}
void RectTransform::SetPivot(Vec2 v) {
  ChangeShape([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vec2 v) {
  if (Same(v, sizeDelta_)) return;
  ChangeShape([&] { sizeDelta_ = v; });
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }
Vec2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vec2{1, 1} - pivot_); }

// Moves the lower left edges and leaves the upper right ones. With pivot 0.5 and zero offsets,
// setting 10 gives a size delta of -10 and an anchored position of 5, so offsetMax stays 5 - 5 =
// 0.
void RectTransform::SetOffsetMin(Vec2 v) {
  Vec2 d = v - offsetMin();
  ChangeShape([&] {
    sizeDelta_ -= d;
    anchoredPosition_ += Mul(d, Vec2{1, 1} - pivot_);
  });
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 d = v - offsetMax();
  ChangeShape([&] {
    sizeDelta_ += d;
    anchoredPosition_ += Mul(d, pivot_);
  });
}

void RectTransform::Stretch() {
  ChangeShape([&] {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchoredPosition_ = {0, 0};
  });
}

void RectTransform::GetLocalCorners(Vec3 out[4]) const {
  Rect r = rect();
  out[0] = {r.x, r.y, 0};
  out[1] = {r.x, r.y + r.height, 0};
  out[2] = {r.x + r.width, r.y + r.height, 0};
  out[3] = {r.x + r.width, r.y, 0};
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  GetLocalCorners(out);
  Affine m = transform().localToWorld();
  for (int i = 0; i < 4; ++i) out[i] = m.Point(out[i]);
}

// Solves size() for the delta: a child stretched over a parent 400 wide needs 100 - 400 = -300 to
// become 100 wide. Without a parent rectangle the delta is the size itself.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
  RectTransform* p = parentRect();
  Vec2 parentSize = p ? p->size() : Vec2{};
  Vec2 sd = sizeDelta_;
  if (axis == Axis::Horizontal)
    sd.x = value - parentSize.x * (anchorMax_.x - anchorMin_.x);
  else
    sd.y = value - parentSize.y * (anchorMax_.y - anchorMin_.y);
  SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float value) {
  bool vertical = edge == Edge::Top || edge == Edge::Bottom;
  bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  float anchor = fromEnd ? 1.0f : 0.0f;
  ChangeShape([&] {
    if (vertical) {
      anchorMin_.y = anchorMax_.y = anchor;
      sizeDelta_.y = value;
      // Anchored position refers to the pivot, so the pivot's distance from the chosen edge is
      // added to the inset. For Top with inset 10, value 50 and pivot 0.25 it is -10 - 50 * 0.75 =
      // -47.5, which puts the top edge at -10.
      anchoredPosition_.y = fromEnd ? -inset - value * (1 - pivot_.y) : inset + value * pivot_.y;
    } else {
      anchorMin_.x = anchorMax_.x = anchor;
      sizeDelta_.x = value;
      anchoredPosition_.x = fromEnd ? -inset - value * (1 - pivot_.x) : inset + value * pivot_.x;
    }
  });
}

void RectTransform::OnEnable() {
  Apply();
  LayoutRebuilder::MarkDirty();
}
void RectTransform::OnDisable() { LayoutRebuilder::MarkDirty(); }

namespace RectTransformUtility {

Vec3 ScreenToWorld(const RectTransform& rect, Vec2 p) {
  Canvas* c = rect.canvas();
  Camera* cam = c ? c->rootCanvas()->eventCamera() : nullptr;
  float z = rect.transform().position().z;
  // With no event camera, world x and y are taken as screen pixels. In both cases z comes from the
  // rectangle, keeping the point on its plane.
  if (!cam) return {p.x, p.y, z};
  Vec3 w = cam->ScreenToWorldPoint(p);
  return {w.x, w.y, z};
}

Vec2 WorldToScreen(const RectTransform& rect, Vec3 w) {
  Canvas* c = rect.canvas();
  Camera* cam = c ? c->rootCanvas()->eventCamera() : nullptr;
  if (!cam) return w.xy();
  return cam->WorldToScreenPoint(w);
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, Vec2& localPoint) {
  Vec3 local = rect.transform().InverseTransformPoint(ScreenToWorld(rect, screenPoint));
  localPoint = local.xy();
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint) {
  Vec2 local;
  ScreenPointToLocalPointInRectangle(rect, screenPoint, local);
  return rect.rect().Contains(local);
}

Rect ScreenRect(const RectTransform& rect) {
  Vec3 corners[4];
  rect.GetWorldCorners(corners);
  // Inverted start values, so the first corner replaces both bounds. Using all four corners keeps
  // the result right for a rotated rectangle.
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (auto& c : corners) {
    Vec2 s = WorldToScreen(rect, c);
    lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
    hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace RectTransformUtility

}  // namespace engine
