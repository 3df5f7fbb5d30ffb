#pragma once

#include "engine/core/engine.h"
#include "engine/core/renderable.h"

namespace Zentaly {

// The app-wide full-screen panel that swallows every touch while shown. No counter: the
// last call wins, whoever made it.
class TouchBlockHandler : public engine::Component {
 public:
  static TouchBlockHandler* Instance() { return instance_.Get(); }

  engine::Handle<engine::Object> touchBlockPanel;  // template field

  void BlockTouch(bool status);
  bool IsTouchEnabled() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  static inline engine::Handle<TouchBlockHandler> instance_;
};

// Animation events of the scene transition.
class SceneChangeAnimHandler : public engine::Component, public engine::AnimationEventHandler {
 public:
  void DisableTouch();
  void EnableTouch();
  void OnAnimationEvent(std::string_view name) override;
};

}  // namespace Zentaly
