/*
 * Spawns, moves and draws short-lived particles. Update advances the cycle clock, sends due bursts
 * and the steady rate through Emit, then calls Simulate, so new particles already move in the
 * frame that made them. Simulate also runs after emission stops, until the remaining particles
 * have died. Draw and bounds work from the same particle list and change nothing in it.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"

namespace engine {

namespace {

// A soft round dot shared by every emitter without a sprite.
const std::shared_ptr<Texture>& DotTexture() {
  static std::shared_ptr<Texture> tex = [] {
    const int n = 32;
    std::vector<uint8_t> px(n * n * 4, 255);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
        // Opaque out to two thirds of the radius, then fading evenly to clear at the rim: distance
        // 0.8 gives 0.6. The corners come out negative and are clamped to 0.
        float a = Clamp01((1.0f - std::sqrt(dx * dx + dy * dy)) * 3.0f);
        px[(y * n + x) * 4 + 3] = static_cast<uint8_t>(a * 255);
      }
    return Texture::Create(n, n, std::move(px), "particle");
  }();
  return tex;
}

}  // namespace

std::unique_ptr<Component> ParticleEmitter::Clone() const {
  auto copy = Clonable::Clone();
  auto& p = static_cast<ParticleEmitter&>(*copy);
  p.particles_.clear();
  // With started_ cleared, Start plays the copy when playOnAwake is set, even if the source had
  // been stopped.
  p.playing_ = p.started_ = false;
  p.cycleTime_ = p.rateCarry_ = 0;
  p.nextBurst_ = 0;
  p.collisionCount = 0;
  p.onCollision = {};
  return copy;
}

void ParticleEmitter::Start() {
  // Play sets started_ too, so an emitter that was played and stopped before its Start stays
  // stopped.
  if (playOnAwake && !started_) Play();
  started_ = true;
}

void ParticleEmitter::Play() {
  started_ = true;
  if (playing_) return;
  playing_ = true;
  cycleTime_ = 0;
  rateCarry_ = 0;
  nextBurst_ = 0;
}

void ParticleEmitter::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleEmitter::Clear() {
  particles_.clear();
  // Stop(true) also drops the particles but keeps this count.
  collisionCount = 0;
}

void ParticleEmitter::Emit(int count) {
  Vec3 origin = transform().position();
  Vec2 dir = direction.Normalized();
  if (dir.Length() < 0.5f) dir = {0, 1};
  float base = std::atan2(dir.y, dir.x);
  // The cap is checked for each particle, so a request beyond maxParticles is cut short without
  // notice.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    Particle p;
    float ang = base + Random::Range(-spreadAngle, spreadAngle) * kDeg2Rad;
    float speed = Random::Range(startSpeedMin, std::max(startSpeedMin, startSpeedMax));
    p.velocity = {std::cos(ang) * speed, std::sin(ang) * speed};
    Vec2 off;
    if (emitRadius > 0) {
      // The square root spreads particles evenly over the disc; a plain random radius would crowd
      // them at the centre.
      float a = Random::Range(0.0f, 2 * kPi), r = emitRadius * std::sqrt(Random::Value());
      off = {std::cos(a) * r, std::sin(a) * r};
    }
    p.position = origin + Vec3(off);
    // Kept above zero because Draw divides by the lifetime.
    p.lifetime = std::max(1e-3f, startLifetime);
    particles_.push_back(p);
  }
}

void ParticleEmitter::Update() {
  float dt = Time::deltaTime();
  if (isPlaying()) Engine::Current().RequestFrame();
  if (playing_) {
    cycleTime_ += dt;
    // Bursts due in this frame, in their order.
    std::vector<Burst> sorted = bursts;
    // nextBurst_ counts in time order, so a sorted copy is used and the public list keeps its own
    // order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Burst& a, const Burst& b) { return a.time < b.time; });
    while (nextBurst_ < sorted.size() && sorted[nextBurst_].time <= cycleTime_) {
      Emit(sorted[nextBurst_++].count);
    }
    // The fraction is carried between frames: 10 per second at 60 frames adds about 0.167 a frame,
    // which would otherwise round down to nothing each time.
    rateCarry_ += rateOverTime * dt;
    int n = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(n);
    Emit(n);
    if (cycleTime_ >= duration) {
      if (loop) {
        // The overshoot is kept, so a 5 second cycle that reaches 5.02 restarts at 0.02 and does
        // not drift. Bursts are sent before this wrap, so one timed exactly at the duration still
        // fires.
        cycleTime_ = std::fmod(cycleTime_, std::max(1e-3f, duration));
        nextBurst_ = 0;
      } else {
        playing_ = false;
      }
    }
  }
  Simulate(dt);
}

void ParticleEmitter::Simulate(float dt) {
  Handle<ParticleEmitter> self(this);
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += Vec3(p.velocity * dt);
    bool dead = p.age >= p.lifetime;
    if (!dead && collision) {
      Collider2D* hit = Physics2D::OverlapPoint(p.position.xy());
      if (hit && &hit->object() == &object()) hit = nullptr;  // not its own collider
      // A particle that stays inside a collider is not counted again; once it overlaps nothing,
      // lastHit is reset and a new entry counts.
      if (hit && !(p.lastHit == hit)) {
        p.lastHit = hit;
        ++collisionCount;
        Handle<Collider2D> h(hit);
        onCollision.Invoke(*hit);
        if (!self) return;  // a listener destroyed the emitter
        if (Collider2D* c = h.Get()) {
          // Handles are gathered first because a callback may add, remove or destroy components
          // while the calls are being made.
          std::vector<Handle<Component>> comps;
          for (auto& comp : c->object().components()) comps.emplace_back(comp.get());
          for (auto& ch : comps)
            if (Component* comp = ch.Get()) comp->OnParticleCollision(object());
          if (!self) return;
        }
        dead = killOnCollision;
      } else if (!hit) {
        p.lastHit.Reset();
      }
    }
    if (dead) {
      // The last particle fills the gap, and i stays put so that the moved one is still simulated
      // this frame. The order of particles is not kept.
      particles_[i] = particles_.back();
      particles_.pop_back();
    } else {
      ++i;
    }
  }
}

Bounds ParticleEmitter::bounds() const {
  Bounds b{transform().position(), {}};
  // Half the largest size in a particle's life: the start size when it shrinks, the end size when
  // it grows.
  float r = startSize * std::max(1.0f, endSizeMultiplier) * 0.5f;
  for (const Particle& p : particles_) b.Encapsulate(p.position);
  return Bounds::FromMinMax(b.min() - Vec3{r, r, 0}, b.max() + Vec3{r, r, 0});
}

void ParticleEmitter::Draw(RenderContext& ctx) {
  if (particles_.empty()) return;
  const Texture* tex = sprite && sprite->texture ? sprite->texture.get() : DotTexture().get();
  // v is 0 at the texture's top row, so without a sprite the bottom corners take v = 1.
  Vec2 uv0 = sprite ? sprite->uvMin() : Vec2{0, 1}, uv1 = sprite ? sprite->uvMax() : Vec2{1, 0};
  for (const Particle& p : particles_) {
    float t = Clamp01(p.age / p.lifetime);
    float half = startSize * Lerp(1.0f, endSizeMultiplier, t) * 0.5f * ctx.pixelsPerUnit();
    Color c = Color::Lerp(startColor, endColor, t);
    Vec2 s = ctx.WorldToScreen(p.position);
    uint32_t base = static_cast<uint32_t>(ctx.vertices.size());
    ctx.vertices.push_back({{s.x - half, s.y - half}, {uv0.x, uv0.y}, c});
    ctx.vertices.push_back({{s.x + half, s.y - half}, {uv1.x, uv0.y}, c});
    ctx.vertices.push_back({{s.x + half, s.y + half}, {uv1.x, uv1.y}, c});
    ctx.vertices.push_back({{s.x - half, s.y + half}, {uv0.x, uv1.y}, c});
    for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) ctx.indices.push_back(base + k);
  }
  ctx.Flush(tex, additive ? BlendMode::Additive : BlendMode::Alpha);
}

}  // namespace engine
