#pragma once

#include <optional>

#include "engine/core/engine.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class RigidbodySleepMode2D { NeverSleep, StartAwake, StartAsleep };

// A 2D body that groups the colliders on its object and below it. Motion is kinematic
// only: a non-static body moves by `velocity` and by MovePosition/MoveRotation at each
// fixed step, before contacts are computed; nothing pushes it and no gravity pulls it.
// Bodies do not decide which pairs report contacts (see Collider2D); a body whose
// `simulated` is off takes its colliders out of contacts and queries.
class Rigidbody2D : public Clonable<Rigidbody2D> {
 public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  bool simulated = true;
  RigidbodySleepMode2D sleepMode = RigidbodySleepMode2D::StartAwake;
  Vec2 velocity;
  float angularVelocity = 0;  // degrees per second about z
  float gravityScale = 1;     // kept for templates; no gravity is applied

  Vec2 position() const { return transform().position().xy(); }
  float rotation() const { return transform().eulerAngles().z; }
  // Moves the body to `p` at the next fixed step.
  void MovePosition(Vec2 p) { pendingPosition_ = p; }
  void MoveRotation(float degrees) { pendingRotation_ = degrees; }

  // Sleep is kept as state for the games that set it; it does not change contacts.
  bool IsAwake() const { return awake_; }
  bool IsSleeping() const { return !awake_; }
  void WakeUp() { awake_ = true; }
  void Sleep() { awake_ = false; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  void ApplyMotion(float dt);

  std::optional<Vec2> pendingPosition_;
  std::optional<float> pendingRotation_;
  bool awake_ = true;
};

}  // namespace engine
