#include "engine/physics/geometry2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace engine::geom2d {

namespace {

constexpr float kTiny = 1e-12f;

float Cross(Vec2 o, Vec2 a, Vec2 b) { return Vec2::Cross(a - o, b - o); }

float PointSegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float len2 = Vec2::Dot(ab, ab);
  float t = len2 > kTiny ? std::clamp(Vec2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return Vec2::Distance(p, a + ab * t);
}

// Distance from a point to a piece's core (0 inside a polygon is not decided here).
float PointFeatureDistance(Vec2 p, PieceView s) {
  if (s.n == 1) return Vec2::Distance(p, s.v[0]);
  float best = std::numeric_limits<float>::max();
  int edges = s.n == 2 ? 1 : s.n;
  for (int i = 0; i < edges; ++i) best = std::min(best, PointSegmentDistance(p, s.v[i], s.v[(i + 1) % s.n]));
  return best;
}

void Project(PieceView s, Vec2 axis, float& lo, float& hi) {
  lo = hi = Vec2::Dot(s.v[0], axis);
  for (int i = 1; i < s.n; ++i) {
    float d = Vec2::Dot(s.v[i], axis);
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
}

// True when no axis of either core separates them by more than `tolerance`. A
// segment adds its direction as well as its normal, so point, segment and polygon
// cores all get a complete set of axes.
bool SeparatedOn(PieceView a, PieceView b, PieceView src, float tolerance, int& axesTried) {
  int edges = src.n == 2 ? 1 : (src.n >= 3 ? src.n : 0);
  for (int i = 0; i < edges; ++i) {
    Vec2 e = src.v[(i + 1) % src.n] - src.v[i];
    float len = e.Length();
    if (len < 1e-9f) continue;
    e = e / len;
    Vec2 axes[2] = {{-e.y, e.x}, e};
    int count = src.n == 2 ? 2 : 1;
    for (int k = 0; k < count; ++k) {
      ++axesTried;
      float alo, ahi, blo, bhi;
      Project(a, axes[k], alo, ahi);
      Project(b, axes[k], blo, bhi);
      if (ahi + tolerance < blo || bhi + tolerance < alo) return true;
    }
  }
  return false;
}

bool CoresOverlap(PieceView a, PieceView b, float tolerance) {
  int axes = 0;
  if (SeparatedOn(a, b, a, tolerance, axes)) return false;
  if (SeparatedOn(a, b, b, tolerance, axes)) return false;
  if (axes == 0) {
    // Two points, or cores whose edges all have zero length: compare the points.
    return Vec2::Distance(a.v[0], b.v[0]) <= tolerance;
  }
  return true;
}

// For cores known to be apart: the closest pair has a vertex of one of them.
float DisjointDistance(PieceView a, PieceView b) {
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i < a.n; ++i) best = std::min(best, PointFeatureDistance(a.v[i], b));
  for (int i = 0; i < b.n; ++i) best = std::min(best, PointFeatureDistance(b.v[i], a));
  return best;
}

float CoreDistance(PieceView a, PieceView b) {
  return CoresOverlap(a, b, 0.0f) ? 0.0f : DisjointDistance(a, b);
}

// Drops repeated and collinear corners, closing point included.
std::vector<Vec2> Clean(const std::vector<Vec2>& in) {
  std::vector<Vec2> p;
  for (Vec2 v : in)
    if (p.empty() || Vec2::Distance(p.back(), v) > 1e-7f) p.push_back(v);
  while (p.size() > 1 && Vec2::Distance(p.front(), p.back()) <= 1e-7f) p.pop_back();
  bool changed = true;
  while (changed && p.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
      Vec2 prev = p[(i + p.size() - 1) % p.size()], cur = p[i], next = p[(i + 1) % p.size()];
      float scale = std::max(1e-6f, (next - prev).Length());
      if (std::fabs(Cross(prev, cur, next)) <= 1e-7f * scale * scale) {
        p.erase(p.begin() + static_cast<long>(i));
        changed = true;
      }
    }
  }
  return p;
}

bool PointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Counter-clockwise triangle; points on an edge count as inside so that touching
  // corners block an ear.
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

std::vector<std::vector<Vec2>> EarClip(const std::vector<Vec2>& poly) {
  std::vector<std::vector<Vec2>> tris;
  std::vector<int> idx(poly.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
  bool warned = false;
  while (idx.size() > 3) {
    int n = static_cast<int>(idx.size());
    int ear = -1;
    for (int i = 0; i < n && ear < 0; ++i) {
      Vec2 a = poly[idx[(i + n - 1) % n]], b = poly[idx[i]], c = poly[idx[(i + 1) % n]];
      if (Cross(a, b, c) <= 0) continue;  // reflex corner
      bool empty = true;
      for (int k = 0; k < n && empty; ++k) {
        int v = idx[k];
        if (v == idx[(i + n - 1) % n] || v == idx[i] || v == idx[(i + 1) % n]) continue;
        if (PointInTriangle(poly[v], a, b, c)) empty = false;
      }
      if (empty) ear = i;
    }
    if (ear < 0) {
      // A self-crossing outline has no clean ear: cut the first convex corner anyway
      // so the shape still covers roughly what was drawn.
      if (!warned) log::Warning("PolygonCollider2D: the outline crosses itself; its shape is approximate");
      warned = true;
      for (int i = 0; i < n && ear < 0; ++i)
        if (Cross(poly[idx[(i + n - 1) % n]], poly[idx[i]], poly[idx[(i + 1) % n]]) > 0) ear = i;
      if (ear < 0) break;
    }
    tris.push_back({poly[idx[(ear + n - 1) % n]], poly[idx[ear]], poly[idx[(ear + 1) % n]]});
    idx.erase(idx.begin() + ear);
  }
  if (idx.size() == 3) {
    std::vector<Vec2> t{poly[idx[0]], poly[idx[1]], poly[idx[2]]};
    if (Cross(t[0], t[1], t[2]) > 0) tris.push_back(std::move(t));
  }
  return tris;
}

// Joins two counter-clockwise convex pieces along a shared edge when the result is convex.
bool TryMerge(const std::vector<Vec2>& p, const std::vector<Vec2>& q, std::vector<Vec2>& out) {
  for (size_t i = 0; i < p.size(); ++i) {
    Vec2 a = p[i], b = p[(i + 1) % p.size()];
    for (size_t j = 0; j < q.size(); ++j) {
      if (!(q[j] == b && q[(j + 1) % q.size()] == a)) continue;
      // p's edge a->b is q's edge b->a: walk p from b round to a, then q from a round to b.
      out.clear();
      for (size_t k = 0; k < p.size(); ++k) out.push_back(p[(i + 1 + k) % p.size()]);
      for (size_t k = 2; k < q.size(); ++k) out.push_back(q[(j + k) % q.size()]);
      if (!IsConvex(out)) return false;
      out = Clean(out);
      return out.size() >= 3;
    }
  }
  return false;
}

// Ramer-Douglas-Peucker on the open chain p[first..last]: keeps the corners that stray
// more than `tolerance` from the straight line.
void SimplifyChain(const std::vector<Vec2>& p, size_t first, size_t last, float tolerance,
                   std::vector<bool>& keep) {
  if (last <= first + 1) return;
  float worst = -1;
  size_t at = first;
  for (size_t i = first + 1; i < last; ++i) {
    float d = PointSegmentDistance(p[i], p[first], p[last]);
    if (d > worst) {
      worst = d;
      at = i;
    }
  }
  if (worst <= tolerance) return;
  keep[at] = true;
  SimplifyChain(p, first, at, tolerance, keep);
  SimplifyChain(p, at, last, tolerance, keep);
}

// Outlines traced from pictures can have hundreds of corners; a collider needs far
// fewer, and the split below costs the cube of the corner count.
constexpr size_t kMaxCorners = 64;

std::vector<Vec2> SimplifyClosed(const std::vector<Vec2>& p) {
  Vec2 lo = p[0], hi = p[0];
  size_t far = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    lo = {std::min(lo.x, p[i].x), std::min(lo.y, p[i].y)};
    hi = {std::max(hi.x, p[i].x), std::max(hi.y, p[i].y)};
    if (Vec2::Distance(p[i], p[0]) > Vec2::Distance(p[far], p[0])) far = i;
  }
  // Close the loop by splitting it at the corner farthest from the first.
  std::vector<Vec2> loop = p;
  loop.push_back(p[0]);
  float tolerance = Vec2::Distance(lo, hi) * 0.002f;
  std::vector<Vec2> out;
  for (int tries = 0; tries < 20; ++tries, tolerance *= 2) {
    std::vector<bool> keep(loop.size(), false);
    keep[0] = keep[far] = true;
    SimplifyChain(loop, 0, far, tolerance, keep);
    SimplifyChain(loop, far, loop.size() - 1, tolerance, keep);
    out.clear();
    for (size_t i = 0; i + 1 < loop.size(); ++i)
      if (keep[i]) out.push_back(loop[i]);
    if (out.size() <= kMaxCorners) break;
  }
  return out;
}

}  // namespace

float Affine2::MaxAxisScale() const { return std::max(std::sqrt(a * a + c * c), std::sqrt(b * b + d * d)); }

bool Affine2::CollapsesArea() const {
  float s = MaxAxisScale();
  // Relative to the stretch, so a uniformly tiny scale still has an area.
  return s < 1e-9f || std::fabs(Det()) <= 1e-5f * s * s;
}

void WorldShape::ComputeBox() {
  for (Piece& p : pieces) {
    Vec2 lo = verts[p.first], hi = lo;
    for (uint32_t i = 1; i < p.count; ++i) {
      Vec2 v = verts[p.first + i];
      lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
      hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    p.box = {{lo.x - p.radius, lo.y - p.radius}, {hi.x + p.radius, hi.y + p.radius}};
  }
  if (pieces.empty()) {
    box = {};
    return;
  }
  box = pieces.front().box;
  for (const Piece& p : pieces) {
    box.min = {std::min(box.min.x, p.box.min.x), std::min(box.min.y, p.box.min.y)};
    box.max = {std::max(box.max.x, p.box.max.x), std::max(box.max.y, p.box.max.y)};
  }
}

bool Touch(PieceView a, PieceView b, float tolerance) {
  if (a.n <= 0 || b.n <= 0) return false;
  float r = a.radius + b.radius;
  if (r <= 0) return CoresOverlap(a, b, tolerance);
  if (CoresOverlap(a, b, 0.0f)) return true;
  return DisjointDistance(a, b) <= r + tolerance;
}

bool Touch(const WorldShape& a, const WorldShape& b, float tolerance) {
  if (a.empty() || b.empty() || !a.box.Overlaps(b.box, tolerance)) return false;
  for (const auto& pa : a.pieces) {
    if (!pa.box.Overlaps(b.box, tolerance)) continue;
    for (const auto& pb : b.pieces)
      if (pa.box.Overlaps(pb.box, tolerance) && Touch(a.View(pa), b.View(pb), tolerance)) return true;
  }
  return false;
}

bool Contains(const WorldShape& s, Vec2 p, float tolerance) {
  if (s.empty() || !s.box.Contains(p, tolerance)) return false;
  PieceView point{&p, 1, 0};
  for (const auto& piece : s.pieces)
    if (piece.box.Contains(p, tolerance) && Touch(point, s.View(piece), tolerance)) return true;
  return false;
}

float Distance(PieceView a, PieceView b) { return std::max(0.0f, CoreDistance(a, b) - a.radius - b.radius); }

float Distance(const WorldShape& a, const WorldShape& b) {
  float best = std::numeric_limits<float>::infinity();
  for (const auto& pa : a.pieces)
    for (const auto& pb : b.pieces) best = std::min(best, Distance(a.View(pa), b.View(pb)));
  return best;
}

float SignedArea(const std::vector<Vec2>& poly) {
  float s = 0;
  for (size_t i = 0; i < poly.size(); ++i) s += Vec2::Cross(poly[i], poly[(i + 1) % poly.size()]);
  return s * 0.5f;
}

bool IsConvex(const std::vector<Vec2>& poly) {
  if (poly.size() < 3) return false;
  float sign = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    float c = Cross(poly[i], poly[(i + 1) % poly.size()], poly[(i + 2) % poly.size()]);
    if (std::fabs(c) < 1e-9f) continue;
    if (sign == 0) sign = c;
    if ((c > 0) != (sign > 0)) return false;
  }
  return true;
}

std::vector<std::vector<Vec2>> Decompose(const std::vector<Vec2>& input) {
  std::vector<Vec2> poly = Clean(input);
  if (poly.size() > kMaxCorners) poly = Clean(SimplifyClosed(poly));
  if (poly.size() < 3 || std::fabs(SignedArea(poly)) < 1e-12f) return {};
  if (SignedArea(poly) < 0) std::reverse(poly.begin(), poly.end());
  if (IsConvex(poly)) return {poly};

  std::vector<std::vector<Vec2>> parts = EarClip(poly);
  // Merge neighbouring triangles while the union stays convex: fewer, larger pieces
  // make every later overlap test cheaper.
  std::vector<Vec2> merged;
  bool changed = true;
  while (changed) {
    changed = false;
    for (size_t i = 0; i < parts.size(); ++i)
      for (size_t j = i + 1; j < parts.size(); ++j)
        if (TryMerge(parts[i], parts[j], merged)) {
          // The grown piece may now join pieces it was tried against before.
          parts[i] = merged;
          parts.erase(parts.begin() + static_cast<long>(j));
          j = i;
          changed = true;
        }
  }
  return parts;
}

}  // namespace engine::geom2d
