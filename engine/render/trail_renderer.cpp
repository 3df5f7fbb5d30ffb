/*
 * Records where a moving object has been and draws those points as a strip that narrows and
 * changes colour with age. LateUpdate drops expired points and lays new ones at the back of
 * points_, so the queue stays ordered from oldest to newest. Draw turns each point's age into a
 * width and colour and hands the arrays to LineRenderer.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>
#include <vector>

#include "engine/render/line_renderer.h"

namespace engine {

// Stops at the first point still young enough, which works because points are laid in time order.
void TrailRenderer::DropOld(double now) {
  while (!points_.empty() && now - points_.front().laid > time) points_.pop_front();
}

void TrailRenderer::LateUpdate() {
  double now = Time::time();
  DropOld(now);
  if (!points_.empty()) Engine::Current().RequestFrame();  // the ribbon fades with time
  if (!emitting) return;
  Vec3 p = transform().position();
  // Measured from the last laid point, not the last frame, so slow movement adds up until it
  // reaches the minimum distance.
  if (points_.empty() || Vec3::Distance(points_.back().position, p) >= minVertexDistance)
    points_.push_back({p, now});
}

std::unique_ptr<Component> TrailRenderer::Clone() const {
  auto copy = Clonable::Clone();
  static_cast<TrailRenderer&>(*copy).points_.clear();
  return copy;
}

Bounds TrailRenderer::bounds() const {
  Vec3 head = transform().position();
  Bounds b{head, {}};
  for (const Point& p : points_) b.Encapsulate(p.position);
  // Half the widest width, because the ribbon extends to both sides of its points.
  float w = std::max(startWidth, endWidth) * widthMultiplier * 0.5f;
  return Bounds::FromMinMax(b.min() - Vec3{w, w, 0}, b.max() + Vec3{w, w, 0});
}

void TrailRenderer::Draw(RenderContext& ctx) {
  // A zero time would also divide by zero in the age fraction below.
  if (points_.empty() || time <= 0) return;
  double now = Time::time();
  // Oldest first, then the object itself so the ribbon reaches it between points.
  std::vector<Vec3> pts;
  std::vector<float> widths;
  std::vector<Color> colors;
  auto add = [&](Vec3 p, double laid) {
    // With time = 5, a point laid 2 seconds ago gets t = 0.4.
    float t = Clamp01(static_cast<float>((now - laid) / time));  // 0 at the head, 1 when it expires
    pts.push_back(p);
    widths.push_back(Lerp(startWidth, endWidth, t) * widthMultiplier);
    colors.push_back(Color::Lerp(startColor, endColor, t));
  };
  // Checked again because time may have been shortened since the last LateUpdate.
  for (const Point& p : points_)
    if (now - p.laid <= time) add(p.position, p.laid);
  if (emitting) add(transform().position(), now);
  if (pts.size() >= 2) LineRenderer::DrawStrip(ctx, pts, widths, colors, false, texture.get());
}

}  // namespace engine
