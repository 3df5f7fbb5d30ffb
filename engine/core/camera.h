#pragma once

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine {

// Orthographic camera looking down -z. The main camera is the first enabled one.
class Camera : public Clonable<Camera> {
 public:
  float orthographicSize = 5.0f;  // half the view height in world units
  Color backgroundColor = Color::Hex(0x314D79);
  int depth = 0;

  static Camera* main();

  // Screen pixels have their origin at the bottom left, like the 2D engines this mirrors.
  float aspect() const;
  float viewHeight() const { return orthographicSize * 2.0f; }
  float viewWidth() const { return viewHeight() * aspect(); }
  Vec3 ScreenToWorldPoint(Vec2 screen) const;
  Vec2 WorldToScreenPoint(Vec3 world) const;
  // World units per screen pixel.
  float WorldPerPixel() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
