#pragma once

#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/renderable.h"
#include "engine/render/particle_emitter.h"

namespace Zentaly::Games::SocialGames::BrushingTeeth {

// Starts and stops the water when the tap's animation turns the knob ("WaterOn" at the end
// of "BasinOn", "WaterOff" at the start of "BasinOff").
class WaterTap : public engine::Component, public engine::AnimationEventHandler {
 public:
  // Template field.
  engine::Handle<engine::ParticleEmitter> water;

  void OnAnimationEvent(std::string_view name) override {
    engine::ParticleEmitter* emitter = water.Get();
    if (!emitter) return;
    if (name == "WaterOn") emitter->Play();
    if (name == "WaterOff") emitter->Stop();
  }
};

}  // namespace Zentaly::Games::SocialGames::BrushingTeeth
