/*
 * Ties a body's life cycle to the collision world and applies its motion for one fixed step.
 */
#include "engine/physics/rigidbody2d.h"

#include "engine/physics/physics2d.h"

namespace engine {

void Rigidbody2D::Awake() {
  awake_ = sleepMode != RigidbodySleepMode2D::StartAsleep;
  // Counts bodies that have woken, whatever their sleep state; at zero the world skips looking for
  // a collider's body.
  ++PhysicsWorld::Get().bodiesAwake_;
}

void Rigidbody2D::OnDestroy() {
  // The world may already be gone, and must not be made anew here.
  if (PhysicsWorld* w = PhysicsWorld::TryGet()) --w->bodiesAwake_;
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Get().AddBody(*this); }

void Rigidbody2D::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::TryGet()) w->RemoveBody(*this);
}

void Rigidbody2D::ApplyMotion(float dt) {
  Transform& t = transform();
  // A requested position replaces this step's velocity motion, keeps z and is used once.
  if (pendingPosition_) {
    Vec3 p = t.position();
    t.SetPosition({pendingPosition_->x, pendingPosition_->y, p.z});
    pendingPosition_.reset();
  } else if (velocity.x != 0 || velocity.y != 0) {
    t.Translate(Vec3(velocity * dt));
  }
  if (pendingRotation_) {
    Vec3 e = t.eulerAngles();
    t.SetEulerAngles({e.x, e.y, *pendingRotation_});
    pendingRotation_.reset();
  } else if (angularVelocity != 0) {
    Vec3 e = t.eulerAngles();
    t.SetEulerAngles({e.x, e.y, e.z + angularVelocity * dt});
  }
}

}  // namespace engine
