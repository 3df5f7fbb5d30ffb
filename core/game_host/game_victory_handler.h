#pragma once

#include <cstdint>
#include <vector>

#include "core/catalogue/prefab.h"
#include "engine/core/engine.h"

namespace Zentaly {

// The victory confetti: 20 pieces of one randomly chosen kind, one every 0.1 s, entering
// from just outside the top or bottom edge of the view.
class GameVictoryHandler : public engine::Component {
 public:
  enum class Direction { Upwards = 0, Downwards = 1 };
  struct ConfettiObject {
    Prefab gameObj;
    Direction direction = Direction::Downwards;
  };

  std::vector<ConfettiObject> confettiObject;  // template field
  static constexpr uint8_t MaxObjCount = 20;

  int spawnedCount() const { return _objCount; }

 protected:
  void Start() override;

 private:
  void GenerateObject();

  uint8_t _randomObjIndex = 0;
  uint8_t _objCount = 0;
  float _camHeight = 0;
  float _camWidth = 0;
};

}  // namespace Zentaly
