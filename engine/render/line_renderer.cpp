/*
 * Turns a list of points into a flat strip of triangles. Draw takes the points from WorldPoints,
 * gives each a width and colour by its distance along the line, and passes these parallel arrays
 * to DrawStrip. DrawStrip projects them to pixels, adds two vertices per point and two triangles
 * per gap, and flushes them with the texture.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {

// A negative count becomes 0; cast to size_t unchecked it would ask for an enormous array.
void LineRenderer::SetPositionCount(int count) { points_.resize(static_cast<size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vec3 p) {
  if (index < 0 || index >= positionCount()) {
    log::Error("LineRenderer.SetPosition: index " + std::to_string(index) + " out of bounds (count " +
               std::to_string(positionCount()) + ")");
    return;
  }
  points_[static_cast<size_t>(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return points_[static_cast<size_t>(index)];
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
  if (useWorldSpace) return points_;
  std::vector<Vec3> out;
  out.reserve(points_.size());
  Affine m = transform().localToWorld();
  for (Vec3 p : points_) out.push_back(m.Point(p));
  return out;
}

Bounds LineRenderer::bounds() const {
  auto pts = WorldPoints();
  if (pts.empty()) return {transform().position(), {}};
  Vec3 mn = pts[0], mx = pts[0];
  for (Vec3 p : pts) {
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y), std::min(mn.z, p.z)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y), std::max(mx.z, p.z)};
  }
  float w = std::max(startWidth, endWidth) * widthMultiplier * 0.5f;
  return Bounds::FromMinMax(mn - Vec3{w, w, 0}, mx + Vec3{w, w, 0});
}

void LineRenderer::Draw(RenderContext& ctx) {
  auto pts = WorldPoints();
  if (pts.size() < 2) return;
  // Width and colour follow the distance along the line.
  std::vector<float> along(pts.size(), 0.0f);
  for (size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + Vec3::Distance(pts[i - 1], pts[i]);
  float total = along.back() > 0 ? along.back() : 1.0f;
  std::vector<float> widths(pts.size());
  std::vector<Color> colors(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) {
    // When the points all coincide there is no distance to follow, so the index is used: three
    // points get 0, 0.5 and 1.
    float t = along.back() > 0 ? along[i] / total : static_cast<float>(i) / (pts.size() - 1);
    widths[i] = Lerp(startWidth, endWidth, t) * widthMultiplier;
    colors[i] = Color::Lerp(startColor, endColor, t);
  }
  DrawStrip(ctx, pts, widths, colors, loop, texture.get());
}

void LineRenderer::DrawStrip(RenderContext& ctx, const std::vector<Vec3>& worldPts,
                             const std::vector<float>& widths, const std::vector<Color>& colors, bool loop,
                             const Texture* texture) {
  // Work in screen pixels; repeated points would give no direction, so they are dropped.
  std::vector<Vec2> p;
  std::vector<float> w;
  std::vector<Color> c;
  for (size_t i = 0; i < worldPts.size(); ++i) {
    Vec2 s = ctx.WorldToScreen(worldPts[i]);
    if (!p.empty() && Vec2::Distance(p.back(), s) < 1e-3f) continue;
    p.push_back(s);
    // Half the width in pixels: 0.2 units at 100 pixels per unit reaches 10 pixels to each side.
    // The three arrays grow together so that one index means the same point in each.
    w.push_back(widths[i] * ctx.pixelsPerUnit() * 0.5f);
    c.push_back(colors[i]);
  }
  // A loop whose last point repeats the first would have a closing segment without direction, so
  // the repeat goes.
  if (loop && p.size() > 2 && Vec2::Distance(p.front(), p.back()) < 1e-3f) {
    p.pop_back();
    w.pop_back();
    c.pop_back();
  }
  const size_t n = p.size();
  if (n < 2) return;
  loop = loop && n > 2;

  auto dir = [&](size_t a, size_t b) { return (p[b] - p[a]).Normalized(); };
  auto perp = [](Vec2 d) { return Vec2{-d.y, d.x}; };
  uint32_t base = static_cast<uint32_t>(ctx.vertices.size());
  // A loop emits its first point again as a last pair, so the strip closes with u = 1 there
  // instead of running back to 0. Four points give five pairs.
  size_t count = loop ? n + 1 : n;
  for (size_t k = 0; k < count; ++k) {
    size_t i = k % n;
    Vec2 normal;
    float scale = 1.0f;
    bool hasPrev = loop || i > 0, hasNext = loop || i + 1 < n;
    if (hasPrev && hasNext) {
      Vec2 d0 = dir((i + n - 1) % n, i), d1 = dir(i, (i + 1) % n);
      Vec2 n0 = perp(d0), n1 = perp(d1);
      Vec2 m = (n0 + n1).Normalized();
      // Both are unit vectors, so this is the cosine of half the turn. Dividing by it keeps the
      // edges parallel through the joint: a 90 degree turn gives 0.707 and stretches the offset
      // 1.414 times. The 0.25 limit caps the stretch at 4.
      float cosHalf = Vec2::Dot(m, n0);
      if (m.Length() < 0.5f || cosHalf < 0.25f) {  // a hairpin: no miter, a plain bevel
        m = n1;
        cosHalf = 1.0f;
      }
      normal = m;
      scale = 1.0f / cosHalf;
    } else if (hasNext) {
      normal = perp(dir(i, i + 1));
    } else {
      normal = perp(dir(i - 1, i));
    }
    Vec2 off = normal * (w[i] * scale);
    float u = count > 1 ? static_cast<float>(k) / (count - 1) : 0.0f;
    ctx.vertices.push_back({p[i] + off, {u, 0}, c[i]});
    ctx.vertices.push_back({p[i] - off, {u, 1}, c[i]});
  }
  // Indices count from base, as the context may already hold vertices. Pair k is a and a + 1, the
  // next pair a + 2 and a + 3.
  for (uint32_t k = 0; k + 1 < count; ++k) {
    uint32_t a = base + k * 2;
    for (uint32_t idx : {a, a + 1, a + 3, a, a + 3, a + 2}) ctx.indices.push_back(idx);
  }
  ctx.Flush(texture);
}

}  // namespace engine
