#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Zentaly::MainApp::CategorySelection {

// Moves the list's background layers with the scrolled content, each by its own factor.
class ParallaxHandler : public engine::Component {
 public:
  // Template fields.
  engine::Handle<engine::RectTransform> contentRect;
  std::vector<engine::Handle<engine::Object>> bgs;
  std::vector<float> parallaxSpeed;  // one per background

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Handle<engine::Camera> _camera;
  bool _isCameraNull = true;
};

}  // namespace Zentaly::MainApp::CategorySelection
