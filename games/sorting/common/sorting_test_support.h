#pragma once

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"

namespace Zentaly::Games::Sorting {

// Whether the picture an object draws lies wholly inside the main camera's view.
inline bool InsideView(engine::Object& o) {
  engine::Camera* camera = engine::Camera::main();
  auto* r = o.GetComponent<engine::SpriteRenderer>();
  if (!camera || !r) return false;
  float halfW = camera->viewWidth() / 2, halfH = camera->viewHeight() / 2;
  engine::Vec3 eye = camera->transform().position();
  auto b = r->bounds();
  return b.min().x >= eye.x - halfW - 1e-3f && b.max().x <= eye.x + halfW + 1e-3f &&
         b.min().y >= eye.y - halfH - 1e-3f && b.max().y <= eye.y + halfH + 1e-3f;
}

}  // namespace Zentaly::Games::Sorting
