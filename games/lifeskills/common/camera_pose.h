#pragma once

#include "engine/core/engine.h"

namespace Zentaly::Games::LifeSkills {

// The main camera's pose for a story whose room is laid out larger than the default view:
// set when the template wakes, before any routine starts and reads the camera. With a
// least half-width, a narrow screen gets a taller view rather than losing the room's
// sides; that follows the screen's shape while the story runs (the story may move the
// camera, never resize it).
class CameraPose : public engine::Component {
 public:
  // Template fields.
  float orthographicSize = 5.0f;
  engine::Vec3 position{0, 0, -10};
  float minHalfWidth = 0;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Fit() const;
};

}  // namespace Zentaly::Games::LifeSkills
