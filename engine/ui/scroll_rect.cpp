/*
 * Scrolls a content rectangle inside a view by dragging, by inertia and by normalized position.
 * UpdateBounds measures both in the view's local space, and CalculateOffset tells from those
 * bounds how far the content must move to cover the view again. Drag handlers place the content
 * from where the drag began, while LateUpdate carries it on after release, springs or clamps it
 * back and tells listeners about changes. The cached bounds are valid for the content's current
 * position, so code that moves the content measures again afterwards.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/canvas.h"

namespace engine {

namespace {
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far the content follows a drag past its end: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // Approaches viewSize but never reaches it, keeping the sign of the input. In a view of 200,
  // going 100 past the end gives (1 - 1 / 1.275) * 200, about 43.
  return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}
}  // namespace

// Moves current towards target like a critically damped spring. The caller keeps currentVelocity
// between frames, and it is updated here.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  // Also protects the division by dt further down.
  if (dt <= 0) return current;
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // A cheap approximation of exp(-x) that stays between 0 and 1 for positive x, so a long frame
  // cannot make the spring blow up.
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  change = std::clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (currentVelocity + omega * change) * dt;
  currentVelocity = (currentVelocity - omega * temp) * e;
  float output = target + (change + temp) * e;
  // True when the step has reached or passed the target; it then lands exactly there and the
  // velocity becomes zero.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    currentVelocity = (output - originalTo) / dt;
  }
  return output;
}

// Without a viewport, the object's own rectangle is the view, and one is added if it has none.
RectTransform& ScrollRect::ViewRect() const {
  if (RectTransform* v = viewport.Get()) return *v;
  return RectTransform::Of(object());
}

void ScrollRect::UpdateBounds() const {
  // Measures after any pending layout, so a list filled this frame scrolls by its real size.
  if (Canvas* c = object().GetComponentInParent<Canvas>()) c->EnsureLayout();
  RectTransform& view = ViewRect();
  Rect vr = view.rect();
  viewBounds_ = {vr.min(), vr.max()};
  RectTransform* c = content.Get();
  if (!c) {
    contentBounds_ = {};
    return;
  }
  Vec3 corners[4];
  c->GetWorldCorners(corners);
  Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 hi{-lo.x, -lo.y};
  for (auto& w : corners) {
    // Going through world space accounts for any scale or rotation between content and view.
    Vec2 p = view.transform().InverseTransformPoint(w).xy();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Content smaller than the view counts as view-sized, placed by its pivot, so a short
  // list rests where its pivot puts it.
  Vec2 size = hi - lo, center = (lo + hi) * 0.5f;
  Vec2 pivot = c->pivot();
  Vec2 viewSize = viewBounds_.size();
  for (int a = 0; a < 2; ++a) {
    float excess = At(viewSize, a) - At(size, a);
    if (excess > 0) {
      // Grows the box away from the pivot. With a view 400 high, content 100 high and pivot y 1,
      // the excess is 300 and the centre drops by 150, so the top edge stays put and the box
      // extends downwards.
      At(center, a) -= excess * (At(pivot, a) - 0.5f);
      At(size, a) = At(viewSize, a);
    }
  }
  contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// The correction to add after moving the content by delta; zero means the view stays covered. With
// a view of -100 to 100 and content of -300 to 100, a delta of -50 brings the upper end to 50, so
// the offset is +50. A switched-off axis gets none.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vec2 mn = contentBounds_.min + delta, mx = contentBounds_.max + delta;
  for (int a = 0; a < 2; ++a) {
    if (a == 0 ? !horizontal : !vertical) continue;
    if (At(mn, a) > At(viewBounds_.min, a))
      At(offset, a) = At(viewBounds_.min, a) - At(mn, a);
    else if (At(mx, a) < At(viewBounds_.max, a))
      At(offset, a) = At(viewBounds_.max, a) - At(mx, a);
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
  RectTransform* c = content.Get();
  if (!c) return;
  Vec2 cur = c->anchoredPosition();
  // A locked axis keeps its current value, whatever the caller asked for.
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  if (p.x != cur.x || p.y != cur.y) {
    c->SetAnchoredPosition(p);
    UpdateBounds();
  }
}

// 0 when the lower or left edges of content and view meet, 1 when the upper or right ones do. With
// a view of -100 to 100 and content of -300 to 100 it is 200 / 200 = 1.
float ScrollRect::GetNormalized(int a) const {
  UpdateBounds();
  float contentSize = At(contentBounds_.size(), a), viewSize = At(viewBounds_.size(), a);
  float contentMin = At(contentBounds_.min, a), viewMin = At(viewBounds_.min, a);
  // Nothing is hidden, so there is no range to divide by; the answer is one end or the other.
  if (contentSize <= viewSize + 0.0001f) return viewMin > contentMin ? 1.0f : 0.0f;
  return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalized(int a, float value) {
  RectTransform* c = content.Get();
  if (!c) return;
  UpdateBounds();
  float hidden = At(contentBounds_.size(), a) - At(viewBounds_.size(), a);
  // The inverse of GetNormalized: value 1 with 200 hidden puts the content's lower edge 200 below
  // the view's. Values outside 0 to 1 are not clamped and place it past an end.
  float targetMin = At(viewBounds_.min, a) - value * hidden;
  float shift = targetMin - At(contentBounds_.min, a);
  // The shift is in view space; the content moves in its parent's space.
  float scale = 1.0f;
  if (Object* parent = c->object().parent()) {
    Vec3 one = ViewRect().transform().TransformVector(a == 0 ? Vec3{1, 0, 0} : Vec3{0, 1, 0});
    Vec3 inParent = parent->transform().InverseTransformVector(one);
    scale = a == 0 ? inParent.x : inParent.y;
  }
  Vec2 pos = c->anchoredPosition();
  float next = At(pos, a) + shift * scale;
  if (std::fabs(At(pos, a) - next) > 0.01f) {
    At(pos, a) = next;
    c->SetAnchoredPosition(pos);
    // Otherwise leftover inertia would carry the content away from the place just set.
    At(velocity_, a) = 0;
    UpdateBounds();
  }
}

void ScrollRect::OnEnable() {
  // Makes the next LateUpdate with content report its position even if nothing moved.
  havePrev_ = false;
  dragging_ = false;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
  if (!isActiveAndEnabled() || !content) return;
  UpdateBounds();
  // From where the finger went down, so the content stays under it once the drag starts.
  RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.pressPosition, pointerStartLocal_);
  // Both start values stay fixed for the whole drag. OnDrag works from them rather than from the
  // last position, so rubber-band corrections do not add up from event to event.
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  if (!dragging_ || !isActiveAndEnabled() || !content) return;
  UpdateBounds();
  Vec2 local;
  RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.position, local);
  Vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
  // The bounds belong to the current position, so the delta is measured from there and not from
  // the drag's start.
  Vec2 offset = CalculateOffset(position - content->anchoredPosition());
  // Takes back the whole overshoot, which is the full answer for Clamped. Elastic then returns
  // part of it: pulled 100 past the end of a view of 200, the content rests about 43 past.
  position += offset;
  if (movementType == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  UpdateBounds();
  float dt = Time::deltaTime();
  Vec2 offset = CalculateOffset({});
  if (!dragging_ && dt > 0 && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
    Vec2 position = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      // Past an end, the spring takes over this axis even when inertia is off; the other axis may
      // still coast.
      if (movementType == MovementType::Elastic && At(offset, a) != 0) {
        float speed = At(velocity_, a);
        At(position, a) = SmoothDamp(At(position, a), At(position, a) + At(offset, a), speed, elasticity,
                                     std::numeric_limits<float>::infinity(), dt);
        if (std::fabs(speed) < 1) speed = 0;
        At(velocity_, a) = speed;
      } else if (inertia) {
        // decelerationRate is the share of speed left after one second, so the slowdown does not
        // depend on frame rate: at 0.25, half a second leaves 0.5.
        At(velocity_, a) *= std::pow(decelerationRate, dt);
        // Decay alone would never reach zero, and the content would keep creeping.
        if (std::fabs(At(velocity_, a)) < 1) At(velocity_, a) = 0;
        At(position, a) += At(velocity_, a) * dt;
      } else {
        At(velocity_, a) = 0;
      }
    }
    // Coasting may have run past an end within this frame, so the new position is pulled back
    // before it is applied.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    // Speed since the last recorded position, blended in over several frames so that one jerky
    // frame does not decide the throw. At dt 0.02 it moves 20% of the way to the new reading; from
    // 0.1 up it takes it whole.
    Vec2 v = (c->anchoredPosition() - prevPosition_) / dt;
    velocity_ = {Lerp(velocity_.x, v.x, std::min(1.0f, dt * 10)),
                 Lerp(velocity_.y, v.y, std::min(1.0f, dt * 10))};
  }
  Vec2 pos = c->anchoredPosition();
  if (!havePrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
      pos.x != prevPosition_.x || pos.y != prevPosition_.y) {
    // The first frame counts as a change, so listeners learn where the list starts.
    UpdatePrevData();
    // The state was recorded just before, so a listener that moves the content causes a fresh
    // report next frame.
    onValueChanged.Invoke(normalizedPosition());
  }
}

void ScrollRect::UpdatePrevData() {
  prevPosition_ = content ? content->anchoredPosition() : Vec2{};
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  havePrev_ = true;
}

}  // namespace engine
