/*
 * Turns each collider's local size, points and offset into a world-space shape made of convex
 * pieces, and answers geometric queries on it. A query first calls RefreshShape, which runs the
 * subclass's BuildShape with the current transform, so moved objects and edited fields are picked
 * up without notification. Questions about contacts go to the physics world instead, which a
 * collider joins when enabled and leaves when disabled. Box and polygon colliders can also take
 * their geometry from a ShapeSource component on the same object.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/renderable.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

// ---------------------------------------------------------------- Collider2D

Collider2D::Collider2D(const Collider2D& o) : Component(o), isTrigger(o.isTrigger), offset(o.offset) {}

Collider2D::~Collider2D() {
  // OnDisable always runs first; this only guards a world that still points here.
  if (world_) world_->Remove(*this, false);
}

void Collider2D::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Collider2D::OnDisable() {
  if (world_) world_->Remove(*this, true);
}

// The order matters: BuildShape appends to the vertices or returns early, so the old shape must be
// cleared first, and the box is computed from the finished result. An early return leaves the
// shape empty.
void Collider2D::RefreshShape() const {
  shape_.Clear();
  BuildShape(geom2d::Affine2::FromAffine(transform().localToWorld()), shape_);
  shape_.ComputeBox();
}

// The reference is to the collider's own cached shape, which the next query on this collider
// rebuilds.
const geom2d::WorldShape& Collider2D::worldShape() const {
  RefreshShape();
  return shape_;
}

Rect Collider2D::bounds() const {
  RefreshShape();
  if (shape_.empty()) {
    // Nothing to touch: an empty box where the shape would be, not at the origin.
    Vec2 at = geom2d::Affine2::FromAffine(transform().localToWorld()).Point(offset);
    return {at.x, at.y, 0, 0};
  }
  return shape_.box.ToRect();
}

bool Collider2D::OverlapPoint(Vec2 p) const {
  if (!isActiveAndEnabled()) return false;
  RefreshShape();
  return geom2d::Contains(shape_, p, 1e-6f);
}

// Reports what the world has recorded and tests no geometry here; a collider outside a world
// touches nothing.
bool Collider2D::IsTouching(const Collider2D& other) const {
  return world_ && world_->IsTouching(*this, other);
}

bool Collider2D::IsTouchingAny() const { return world_ && world_->IsTouching(*this); }

float Collider2D::Distance(const Collider2D& other) const {
  RefreshShape();
  other.RefreshShape();
  // An empty shape is infinitely far away, so a search for the nearest collider passes over it.
  if (shape_.empty() || other.shape_.empty()) return std::numeric_limits<float>::infinity();
  return geom2d::Distance(shape_, other.shape_);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return object().GetComponentInParent<Rigidbody2D>(); }

// The first live match in component order wins. Destroyed components can still be in the list, so
// they are skipped.
const ShapeSource* Collider2D::FindShapeSource() const {
  for (auto& c : object().components())
    if (!c->destroyed())
      if (auto* s = dynamic_cast<const ShapeSource*>(c.get())) return s;
  return nullptr;
}

// ---------------------------------------------------------------- BoxCollider2D

bool BoxCollider2D::FitToShape() {
  const ShapeSource* src = FindShapeSource();
  Rect r;
  // Size and offset stay untouched on failure. A source rectangle at {1, 0} measuring 4 by 2 gives
  // size {4, 2} and offset {3, 1}.
  if (!src || !src->LocalBounds(r) || r.width <= 0 || r.height <= 0) return false;
  size = {r.width, r.height};
  offset = r.center();
  return true;
}

void BoxCollider2D::Awake() {
  // Untouched size and offset: the box was just added, so it takes the picture's rectangle.
  if (fitOnAwake && size.x == 1.0f && size.y == 1.0f && offset.x == 0.0f && offset.y == 0.0f) FitToShape();
}

void BoxCollider2D::BuildShape(const geom2d::Affine2& m, geom2d::WorldShape& out) const {
  if (m.CollapsesArea()) return;
  // The sign of the size is dropped: {-2, 4} gives half extents 1 and 2.
  float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
  if (hx <= 0 || hy <= 0) return;
  out.verts = {m.Point(offset + Vec2{-hx, -hy}), m.Point(offset + Vec2{hx, -hy}),
               m.Point(offset + Vec2{hx, hy}), m.Point(offset + Vec2{-hx, hy})};
  out.AddPiece(0, 4, 0);
}

// ---------------------------------------------------------------- CircleCollider2D

void CircleCollider2D::BuildShape(const geom2d::Affine2& m, geom2d::WorldShape& out) const {
  // One scale is used for all directions, so a circle stays a circle: radius 0.5 on an object
  // scaled 2 by 3 becomes 1.5.
  float r = std::fabs(radius) * m.MaxAxisScale();
  if (r <= 1e-9f) return;
  out.verts.push_back(m.Point(offset));
  out.AddPiece(0, 1, r);
}

// ---------------------------------------------------------------- PolygonCollider2D

bool PolygonCollider2D::CreateFromShape() {
  const ShapeSource* src = FindShapeSource();
  if (!src) return false;
  std::vector<std::vector<Vec2>> outlines;
  // Fewer than three points enclose no area. If no outline remains, the bounding rectangle stands
  // in.
  for (auto& o : src->LocalOutlines())
    if (o.size() >= 3) outlines.push_back(o);
  if (outlines.empty()) {
    Rect r;
    if (!src->LocalBounds(r) || r.width <= 0 || r.height <= 0) return false;
    outlines.push_back({r.min(), {r.x + r.width, r.y}, r.max(), {r.x, r.y + r.height}});
  }
  // The largest outline becomes `points`. Winding only affects the sign of the area, hence fabs;
  // equal areas keep the source's order.
  std::stable_sort(outlines.begin(), outlines.end(), [](const auto& a, const auto& b) {
    return std::fabs(geom2d::SignedArea(a)) > std::fabs(geom2d::SignedArea(b));
  });
  points = outlines.front();
  extraPaths.assign(outlines.begin() + 1, outlines.end());
  return true;
}

void PolygonCollider2D::Awake() {
  if (points.empty() && extraPaths.empty()) CreateFromShape();
}

// Decomposing is done again only when the points, extra paths or offset differ by value from the
// cached copies. The parts are in local space, so moving the object does not invalidate them.
const std::vector<std::vector<Vec2>>& PolygonCollider2D::convexParts() const {
  if (cacheValid_ && cachedPoints_ == points && cachedExtra_ == extraPaths && cachedOffset_ == offset)
    return parts_;
  cachedPoints_ = points;
  cachedExtra_ = extraPaths;
  cachedOffset_ = offset;
  cacheValid_ = true;
  parts_.clear();
  auto add = [this](const std::vector<Vec2>& path) {
    std::vector<Vec2> shifted = path;
    // The offset is added here, so BuildShape must not add it a second time.
    for (Vec2& p : shifted) p += offset;
    for (auto& part : geom2d::Decompose(shifted)) parts_.push_back(std::move(part));
  };
  add(points);
  for (auto& path : extraPaths) add(path);
  return parts_;
}

void PolygonCollider2D::BuildShape(const geom2d::Affine2& m, geom2d::WorldShape& out) const {
  // A polygon that woke before its picture was set takes the outline once there is one.
  if (points.empty() && extraPaths.empty()) const_cast<PolygonCollider2D*>(this)->CreateFromShape();
  if (m.CollapsesArea()) return;
  for (auto& part : convexParts()) {
    // All parts share one vertex array: parts of 4 and 3 points become pieces starting at 0 and 4.
    auto first = static_cast<uint32_t>(out.verts.size());
    for (Vec2 p : part) out.verts.push_back(m.Point(p));
    out.AddPiece(first, static_cast<uint32_t>(part.size()), 0);
  }
}

// ---------------------------------------------------------------- EdgeCollider2D

void EdgeCollider2D::BuildShape(const geom2d::Affine2& m, geom2d::WorldShape& out) const {
  float s = m.MaxAxisScale();
  // There is no area check as in the box: a line flattened along one axis can still be touched.
  if (s < 1e-9f || points.empty()) return;
  float r = std::fabs(edgeRadius) * s;
  for (Vec2 p : points) out.verts.push_back(m.Point(p + offset));
  if (points.size() == 1) {
    out.AddPiece(0, 1, r);
    return;
  }
  // Neighbouring segments share a vertex and the chain stays open: three points give the pieces
  // 0-1 and 1-2.
  for (uint32_t i = 0; i + 1 < points.size(); ++i) out.AddPiece(i, 2, r);
}

}  // namespace engine
