#pragma once

#include <memory>
#include <vector>

#include "core/audio/main_app_database.h"
#include "core/catalogue/prefab.h"
#include "engine/core/engine.h"
#include "engine/core/pointer.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Zentaly {

// A confetti piece the child can pop.
class VictoryObjTapHandler : public engine::Component, public engine::PointerDownHandler {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> objSprites;
  engine::Handle<engine::SpriteRenderer> targetSpriteRenderer;
  ClipRef tapSound;
  Prefab tapEffect;

  void OnPointerDown(const engine::PointerEvent& e) override;

 protected:
  void Start() override;
};

// On the host's touch-block panel. At victory the panel dims the game and swallows its
// touches, but the confetti flies in front of it: a press on the panel that lands on a
// piece pops that piece, and nothing under the panel hears of it.
class VictoryPanelTapHandler : public engine::Component, public engine::PointerDownHandler {
 public:
  void OnPointerDown(const engine::PointerEvent& e) override;
};

// Removes a piece once it has crossed the view and left it.
class VictoryObjLifeTimeHandler : public engine::Component {
 public:
  bool inScene() const { return _inScene; }

 protected:
  void OnBecameVisible() override { _inScene = true; }
  void OnBecameInvisible() override {
    if (_inScene) engine::Destroy(&object());
  }

 private:
  bool _inScene = false;
};

}  // namespace Zentaly
