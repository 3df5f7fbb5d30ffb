#pragma once

#include "core/touch/pointer_events.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"

namespace Zentaly {

// A picture that follows the finger while held and springs back to where it started.
class DraggableObject : public PointerEvents {
 public:
  engine::Vec3 prevPos;
  engine::Handle<engine::SpriteRenderer> sR;
  engine::Handle<engine::CircleCollider2D> thisCol;
  int sortOrder = 0;

  void OnPointerDown(const engine::PointerEvent& eventData) override;
  void OnPointerUp(const engine::PointerEvent& eventData) override;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Zentaly
