/*
 * Blocks touches on a new canvas for a moment, pulses a button, and moves an object round a closed
 * path. The canvas handler switches its raycaster off in Awake, and a delayed call set up in Start
 * switches it back on. The path turns a distance into a segment and a fraction of it, from which
 * position and heading are both read; the arrow keeps the running distance and queries the path as
 * it updates.
 */
#include "core/ui/canvas_handler.h"

#include <cmath>

#include "engine/core/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Zentaly {

void CanvasHandler::SetRaycaster(bool on) {
  if (auto* r = GetComponent<engine::GraphicRaycaster>()) r->SetEnabled(on);
}

void CanvasHandler::Awake() { SetRaycaster(false); }

void CanvasHandler::Start() {
  // An orthographic size is half the visible height, so size 5 at aspect 1.5 gives a width of 15.
  // With no main camera the width is left alone.
  if (engine::Camera* cam = engine::Camera::main())
    engine::RectTransform::Of(object()).SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                                                  2 * cam->orthographicSize * cam->aspect());
  Invoke("ActivateScroll", 1.2f, &CanvasHandler::ActivateScroll);
}

void CanvasHandler::ActivateScroll() { SetRaycaster(true); }

void CtaButtonAnimHandler::Start() {
  engine::tween::Sequence(*this)
      .SetAutoPlay(false)
      .Append(engine::tween::PunchScale(object().handle(), {0.2f, 0.2f, 0.2f}, 0.5f, 2, 1.0f))
      .AppendInterval(5.0f)
      .SetLoops(-1, engine::tween::LoopType::Restart)
      .Play();
}

float PathCurve::length() const {
  float total = 0;
  // The modulo adds the closing side from the last point to the first; fewer than two points give
  // 0.
  for (size_t i = 0; i < points.size(); ++i) total += (points[(i + 1) % points.size()] - points[i]).Length();
  return total;
}

namespace {
// The segment under `distance` and how far along it.
bool Locate(const std::vector<engine::Vec3>& pts, float total, float distance, size_t& seg, float& t) {
  if (pts.size() < 2 || total <= 0) return false;
  // fmod keeps the sign of its input, hence the lift below: on a 12-unit path 13.5 becomes 1.5 and
  // -1 becomes 11.
  float d = std::fmod(distance, total);
  if (d < 0) d += total;
  for (size_t i = 0; i < pts.size(); ++i) {
    float len = (pts[(i + 1) % pts.size()] - pts[i]).Length();
    // The last segment takes whatever rounding leaves over, so the search cannot run off the end.
    if (d <= len || i + 1 == pts.size()) {
      seg = i;
      t = len > 0 ? d / len : 0;
      return true;
    }
    d -= len;
  }
  return false;
}
}  // namespace

engine::Vec3 PathCurve::PointAtDistance(float distance) const {
  size_t seg = 0;
  float t = 0;
  if (!Locate(points, length(), distance, seg, t)) return points.empty() ? engine::Vec3{} : points[0];
  engine::Vec3 a = points[seg], b = points[(seg + 1) % points.size()];
  return a + (b - a) * t;
}

engine::Quat PathCurve::RotationAtDistance(float distance) const {
  size_t seg = 0;
  float t = 0;
  if (!Locate(points, length(), distance, seg, t)) return {};
  engine::Vec3 d = points[(seg + 1) % points.size()] - points[seg];
  return engine::Quat::Euler({0, 0, std::atan2(d.y, d.x) * 57.29578f});
}

void ArrowMovement::Update() {
  PathCurve* path = pathCreator.Get();
  if (!path) return;
  engine::Quat q = path->RotationAtDistance(distance);
  q.x = 0;
  q.y = 0;
  transform().SetRotation(q.Normalized());
  distance += speed * engine::Time::deltaTime();
  transform().SetPosition(path->PointAtDistance(distance));
}

}  // namespace Zentaly
