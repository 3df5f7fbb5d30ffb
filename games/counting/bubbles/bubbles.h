#pragma once

#include "core/catalogue/prefab.h"
#include "engine/core/engine.h"

namespace Zentaly::Games::Counting {

// Rising bubbles that game templates carry as background decoration; no game code knows
// them. An emitter makes a copy of its bubble template at once and every 3 s after.
class BubbleEmitter : public engine::Component {
 public:
  static constexpr float Period = 3.0f;
  Prefab bubble;

 protected:
  void Start() override;

 private:
  engine::Routine Spawn();
};

// The same emitter under both of the names templates use.
class BubbleSpawner : public engine::Clonable<BubbleSpawner, BubbleEmitter> {};
class BubbleSpawning : public engine::Clonable<BubbleSpawning, BubbleEmitter> {};

// A bubble that lives 7 s, rising by a random step every frame (so its speed follows the
// frame rate) and growing by 0.001 of a unit a frame from a scale of 0.2.
class RisingBubble : public engine::Component {
 public:
  float AUTO_DESTROY_TIME = 7.0f;

  float rise() const { return offsetY_; }
  float drift() const { return offsetX_; }

 protected:
  // Where the bubble starts and how far it drifts sideways each step.
  virtual engine::Vec3 StartPosition() const = 0;
  virtual float SidewaysDrift() const = 0;
  void Start() override;

 private:
  engine::Routine DestroyLater();
  engine::Routine Rise();
  float offsetX_ = 0, offsetY_ = 0;
};

// Starts where it was made and drifts sideways.
class FloatingBubble : public engine::Clonable<FloatingBubble, RisingBubble> {
 protected:
  engine::Vec3 StartPosition() const override { return transform().position(); }
  float SidewaysDrift() const override;
};

// Starts at the bottom of the view, at a random whole x from -9 to 8, and rises straight.
class BubbleFloating : public engine::Clonable<BubbleFloating, RisingBubble> {
 public:
  static constexpr float StartY = -6.0f;

 protected:
  engine::Vec3 StartPosition() const override;
  float SidewaysDrift() const override { return 0; }
};

// The bubble templates the counting games' emitters make (registered with the counting games).
inline constexpr const char* FloatingBubbleTemplate = "Games/Counting/FloatingBubble";
inline constexpr const char* BubbleFloatingTemplate = "Games/Counting/BubbleFloating";

}  // namespace Zentaly::Games::Counting
