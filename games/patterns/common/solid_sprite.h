#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace Zentaly::Games::Patterns {

// A plain rectangle of one colour, one world unit a side before its object's scale, hung
// from `pivot` (0..1 across and up): bands of ground, wires.
std::shared_ptr<engine::Sprite> SolidSprite(engine::Color colour, engine::Vec2 pivot, const std::string& name);

}  // namespace Zentaly::Games::Patterns
