#pragma once

#include "engine/core/engine.h"
#include "engine/physics/collider2d.h"

namespace Zentaly::Games::LifeSkills {

// The object's 2D collider; null for an empty handle or an object without one.
inline engine::Collider2D* ColliderOf(const engine::Handle<engine::Object>& obj) {
  return obj ? obj->GetComponent<engine::Collider2D>() : nullptr;
}

}  // namespace Zentaly::Games::LifeSkills
