#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class Collider2D;

// A simple particle system: bursts and a steady rate, lifetime, speed in a cone, gravity,
// colour and size over life. With `collision` on, each particle is tested against the 2D
// colliders every frame (a point overlap): a hit counts once per particle, raises
// `onCollision`, calls OnParticleCollision(emitter object) on the components of the hit
// collider's object, and (with `killOnCollision`) ends the particle.
class ParticleEmitter : public Clonable<ParticleEmitter, Renderer2D> {
 public:
  struct Burst {
    float time = 0;  // seconds into each cycle
    int count = 10;
  };

  // --- emission ---
  bool playOnAwake = true;
  bool loop = true;
  float duration = 5.0f;       // one cycle, seconds
  float rateOverTime = 10.0f;  // particles per second
  std::vector<Burst> bursts;
  int maxParticles = 1000;

  // --- each particle ---
  float startLifetime = 2.0f;
  float startSpeedMin = 2.0f, startSpeedMax = 2.0f;
  float startSize = 0.2f;          // world units
  float endSizeMultiplier = 1.0f;  // size at the end of its life, times startSize
  Color startColor = Color::White();
  Color endColor = Color::White();
  Vec2 direction{0, 1};       // centre of the emission cone (world space)
  float spreadAngle = 25.0f;  // half angle of the cone, degrees
  float emitRadius = 0.0f;    // particles start within this distance of the object
  Vec2 gravity{0, 0};         // world units per second squared
  bool additive = false;
  std::shared_ptr<Sprite> sprite;  // null: a soft round dot

  // --- collision with 2D colliders ---
  bool collision = false;
  bool killOnCollision = true;
  int collisionCount = 0;  // hits since the last Clear()
  Event<Collider2D&> onCollision;

  void Play();
  void Stop(bool clear = false);  // stops emitting; live particles finish unless cleared
  void Clear();
  void Emit(int count);
  // Emitting, or particles still alive.
  bool isPlaying() const { return playing_ || !particles_.empty(); }
  bool isEmitting() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  Bounds bounds() const override;
  void Draw(RenderContext& ctx) override;
  // A copy starts fresh: no particles, and it plays on its own start like the original did.
  std::unique_ptr<Component> Clone() const override;

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Particle {
    Vec3 position;
    Vec2 velocity;
    float age = 0, lifetime = 1;
    Handle<Collider2D> lastHit;  // the collider it is inside, so a hit counts once
  };
  void Simulate(float dt);
  std::vector<Particle> particles_;
  bool playing_ = false;
  bool started_ = false;
  float cycleTime_ = 0;
  float rateCarry_ = 0;
  size_t nextBurst_ = 0;
};

}  // namespace engine
