#pragma once

#include "engine/core/math.h"

namespace engine {

// An axis-aligned box in world units.
struct Bounds {
  Vec3 center;
  Vec3 size;
  Vec3 extents() const { return size * 0.5f; }
  Vec3 min() const { return center - extents(); }
  Vec3 max() const { return center + extents(); }
  bool Contains(Vec3 p) const;             // in x and y (the view is orthographic along z)
  bool Intersects(const Bounds& o) const;  // in x and y
  void Encapsulate(Vec3 p);
  static Bounds FromMinMax(Vec3 min, Vec3 max);
};

}  // namespace engine
