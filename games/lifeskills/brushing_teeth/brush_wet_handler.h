#pragma once

#include <cstdint>

#include "engine/core/engine.h"

namespace Zentaly::Games::SocialGames::BrushingTeeth {

// The water sensor on the brush: enough drops from the running tap make the brush wet.
class BrushWetHandler : public engine::Component {
 public:
  static constexpr int16_t DropsToWet = 151;
  static BrushWetHandler* Find();

  void SetEnabled(bool status);
  int16_t drops() const { return _dropsCount; }

 protected:
  void OnParticleCollision(engine::Object& emitter) override;

 private:
  int16_t _dropsCount = 0;
};

}  // namespace Zentaly::Games::SocialGames::BrushingTeeth
