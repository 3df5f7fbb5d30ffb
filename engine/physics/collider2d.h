#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/renderable.h"
#include "engine/physics/geometry2d.h"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// A 2D shape on an object, in the object's local space and carried into the world by
// its full transform (scale, negative and zero scale, rotation; 3D rotations are
// projected onto the xy plane). Enabled colliders on active objects take part in the
// contacts of each fixed step, in the point and area queries and in pointer picking.
//
// Contacts and callbacks (the rule every game relies on):
// - Every pair of enabled colliders on active objects reports contacts while the shapes
//   overlap or touch, whether or not either carries a Rigidbody2D. The games drag plain
//   collider objects onto plain collider targets and ask "are they touching", so a body
//   is never required. Colliders attached to the same body (the same Rigidbody2D, or
//   the same object when there is none) never pair; colliders of a body whose
//   `simulated` is off take part in nothing.
// - A pair in which either collider is a trigger reports trigger callbacks
//   (OnTriggerEnter2D/Stay/Exit), any other pair collision callbacks.
// - Callbacks go, with the other collider, to the enabled components of the collider's
//   object, and of its body's object when the body sits on an ancestor; exits first,
//   then enters, then stays, pair by pair in the order the colliders were enabled.
// - A collider that is disabled, deactivated or destroyed leaves its contacts at once:
//   the exits are sent right then (while the collider still exists), to the other side
//   and to its own side when its object is still active; nothing is sent to a
//   destroyed object or component, nor while the engine itself is being destroyed.
class Collider2D : public Component {
 public:
  Collider2D() = default;
  Collider2D(const Collider2D& o);  // a copy joins the world on its own
  ~Collider2D() override;

  bool isTrigger = false;
  Vec2 offset;

  // World-space box around the shape under the current transform (an empty box at the
  // shape's place when it has collapsed to nothing).
  Rect bounds() const;
  // Whether a world point lies in (or on) the shape now.
  bool OverlapPoint(Vec2 worldPoint) const;
  // As of the last fixed step.
  bool IsTouching(const Collider2D& other) const;
  bool IsTouchingAny() const;
  // Gap between the shapes now (0 when they overlap; infinity when either is empty).
  float Distance(const Collider2D& other) const;
  // The nearest Rigidbody2D on this object or an ancestor.
  Rigidbody2D* attachedRigidbody() const;
  // The shape in world space as of now.
  const geom2d::WorldShape& worldShape() const;
  // Registration order: earlier-enabled colliders have smaller ids.
  uint32_t physicsId() const { return id_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Writes this shape's pieces into `out` (already cleared) under `m`.
  virtual void BuildShape(const geom2d::Affine2& m, geom2d::WorldShape& out) const = 0;
  // The first ShapeSource (a sprite) on this object, if any.
  const ShapeSource* FindShapeSource() const;

 private:
  friend class PhysicsWorld;
  void RefreshShape() const;

  PhysicsWorld* world_ = nullptr;  // set while registered
  uint32_t id_ = 0;
  mutable geom2d::WorldShape shape_;
};

// An axis-aligned rectangle in local space. Added to an object that shows a picture,
// it takes the picture's rectangle when it wakes with its size and offset untouched
// (exactly (1, 1) and (0, 0)). A builder that wants exactly 1 x 1 on a picture while the
// tree is asleep clears `fitOnAwake`.
class BoxCollider2D : public Clonable<BoxCollider2D, Collider2D> {
 public:
  Vec2 size{1, 1};
  bool fitOnAwake = true;
  // Sets size and offset to the picture's rectangle; false when there is none.
  bool FitToShape();

 protected:
  void Awake() override;
  void BuildShape(const geom2d::Affine2& m, geom2d::WorldShape& out) const override;
};

class CircleCollider2D : public Clonable<CircleCollider2D, Collider2D> {
 public:
  float radius = 0.5f;

 protected:
  // Under a non-uniform scale the radius follows the longer axis.
  void BuildShape(const geom2d::Affine2& m, geom2d::WorldShape& out) const override;
};

// A closed outline, convex or not (split into convex parts), in local space. With no
// points it takes its picture's outline when it wakes (or, failing that, the
// picture's rectangle), so a polygon added after a sprite is set follows the sprite.
class PolygonCollider2D : public Clonable<PolygonCollider2D, Collider2D> {
 public:
  std::vector<Vec2> points;
  // Further closed outlines (separate islands of a picture), each solid.
  std::vector<std::vector<Vec2>> extraPaths;
  // Takes the outlines of the object's picture; false when there is nothing to take.
  bool CreateFromShape();
  // The convex parts of the outlines, in local space (offset applied).
  const std::vector<std::vector<Vec2>>& convexParts() const;

 protected:
  void Awake() override;
  void BuildShape(const geom2d::Affine2& m, geom2d::WorldShape& out) const override;

 private:
  mutable std::vector<Vec2> cachedPoints_;
  mutable std::vector<std::vector<Vec2>> cachedExtra_;
  mutable Vec2 cachedOffset_;
  mutable bool cacheValid_ = false;
  mutable std::vector<std::vector<Vec2>> parts_;
};

// An open polyline grown by `edgeRadius` on every side: a thick path that a finger can
// stay inside. The radius follows the longer scale axis, like a circle's.
class EdgeCollider2D : public Clonable<EdgeCollider2D, Collider2D> {
 public:
  std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};
  float edgeRadius = 0;

 protected:
  void BuildShape(const geom2d::Affine2& m, geom2d::WorldShape& out) const override;
};

}  // namespace engine
