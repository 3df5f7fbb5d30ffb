#pragma once

#include "engine/core/camera.h"
#include "engine/core/engine.h"

namespace Zentaly::Games::Patterns {

// Widens the main camera while the game is open (the designs and their loose pieces are
// laid out on a board larger than the default view), and gives the old size back when it
// ends.
class WideView : public engine::Component {
 public:
  float orthographicSize = 8.0f;

 protected:
  void Awake() override {
    if (engine::Camera* cam = engine::Camera::main()) {
      camera_ = engine::Handle<engine::Camera>(cam);
      previous_ = cam->orthographicSize;
      cam->orthographicSize = orthographicSize;
    }
  }
  void OnDestroy() override {
    if (engine::Camera* cam = camera_.Get()) cam->orthographicSize = previous_;
  }

 private:
  engine::Handle<engine::Camera> camera_;
  float previous_ = 5.0f;
};

}  // namespace Zentaly::Games::Patterns
