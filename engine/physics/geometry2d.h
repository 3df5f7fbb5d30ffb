#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

// Plane geometry behind the 2D colliders: convex pieces grown by a radius, their
// overlap and distance tests, and the split of a simple polygon into convex parts.
namespace engine::geom2d {

// The xy part of an object's world transform. 3D rotations land here projected onto
// the plane, so a card turned edge-on collapses to a line, as the picture does.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1;  // [a b; c d]
  Vec2 t;
  static Affine2 FromAffine(const Affine& m) {
    return {m.m[0][0], m.m[0][1], m.m[1][0], m.m[1][1], m.t.xy()};
  }
  Vec2 Point(Vec2 p) const { return {a * p.x + b * p.y + t.x, c * p.x + d * p.y + t.y}; }
  float Det() const { return a * d - b * c; }
  // How much the longer image axis is stretched: radii grow by this.
  float MaxAxisScale() const;
  // True when the map squashes areas to nothing (a zero scale or an edge-on rotation).
  bool CollapsesArea() const;
};

struct Aabb {
  Vec2 min, max;
  bool Overlaps(const Aabb& o, float tolerance) const {
    return min.x <= o.max.x + tolerance && o.min.x <= max.x + tolerance && min.y <= o.max.y + tolerance &&
           o.min.y <= max.y + tolerance;
  }
  bool Contains(Vec2 p, float tolerance) const {
    return p.x >= min.x - tolerance && p.x <= max.x + tolerance && p.y >= min.y - tolerance &&
           p.y <= max.y + tolerance;
  }
  Rect ToRect() const { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
};

// One convex piece: its core is a point (1 vertex), a segment (2) or a convex polygon
// (3 or more, either winding), grown by `radius`.
struct PieceView {
  const Vec2* v = nullptr;
  int n = 0;
  float radius = 0;
};

// A collider's shape in world space: pieces that index into one vertex list (the
// segments of a polyline share their joints).
struct WorldShape {
  struct Piece {
    uint32_t first = 0;
    uint32_t count = 0;
    float radius = 0;
    Aabb box;  // filled by ComputeBox
  };
  std::vector<Vec2> verts;
  std::vector<Piece> pieces;
  Aabb box;

  bool empty() const { return pieces.empty(); }
  PieceView View(const Piece& p) const {
    return {verts.data() + p.first, static_cast<int>(p.count), p.radius};
  }
  void Clear() {
    verts.clear();
    pieces.clear();
    box = {};
  }
  void AddPiece(uint32_t first, uint32_t count, float radius) {
    pieces.push_back({first, count, radius, {}});
  }
  void ComputeBox();  // the pieces' boxes and the whole one, from verts and radii
};

// Touching within `tolerance` (world units): sharing an edge counts.
bool Touch(PieceView a, PieceView b, float tolerance);
bool Touch(const WorldShape& a, const WorldShape& b, float tolerance);
bool Contains(const WorldShape& s, Vec2 p, float tolerance);
// Gap between the grown shapes; 0 when they overlap.
float Distance(PieceView a, PieceView b);
float Distance(const WorldShape& a, const WorldShape& b);

float SignedArea(const std::vector<Vec2>& poly);
bool IsConvex(const std::vector<Vec2>& poly);
// Splits a simple polygon (either winding, convex or not) into convex polygons, each
// counter-clockwise. Repeated and collinear points are dropped; fewer than three
// distinct corners give nothing.
std::vector<std::vector<Vec2>> Decompose(const std::vector<Vec2>& poly);

}  // namespace engine::geom2d
