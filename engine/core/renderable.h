#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Small interfaces that let modules below rendering (collision, animation) work with
// what a renderer draws without depending on the renderer.

// The shape of a drawn picture in its object's local space (world units).
class ShapeSource {
 public:
  virtual ~ShapeSource() = default;
  // The picture's rectangle; false when there is nothing to measure.
  virtual bool LocalBounds(Rect& out) const = 0;
  // Closed outlines around the opaque pixels, in local space; empty when unknown.
  virtual std::vector<std::vector<Vec2>> LocalOutlines() const = 0;
};

// Something with a colour that clips and tweens may set.
class Tintable {
 public:
  virtual ~Tintable() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color c) = 0;
};

// Something whose picture can be swapped by name (animation sprite tracks).
class SpriteSwappable {
 public:
  virtual ~SpriteSwappable() = default;
  virtual void SetSpriteByName(std::string_view name) = 0;
};

// Receives the events that animation clips raise at their times.
class AnimationEventHandler {
 public:
  virtual ~AnimationEventHandler() = default;
  virtual void OnAnimationEvent(std::string_view name) = 0;
};

}  // namespace engine
