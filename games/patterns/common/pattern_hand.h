#pragma once

#include "engine/core/engine.h"
#include "engine/tween/tween.h"

namespace engine {
class SpriteRenderer;
}

namespace Zentaly::Games::Patterns {

// The hint hand that a pattern game carries in its template: its picture is the first child
// of its first child.
engine::SpriteRenderer* HandRenderer(const engine::Handle<engine::Object>& hand);

// The hand at rest: scaled, its picture white, transparent and in front, hidden.
void PrepareHand(const engine::Handle<engine::Object>& hand, float scale);

// The hand shown, opaque, at `at`.
void ShowHandAt(const engine::Handle<engine::Object>& hand, engine::Vec3 at);

// Stops the hand's move where it is (without completing it) and hides the hand; nothing when
// it is not moving.
void StopHand(engine::tween::Tween& move, const engine::Handle<engine::Object>& hand);

}  // namespace Zentaly::Games::Patterns
