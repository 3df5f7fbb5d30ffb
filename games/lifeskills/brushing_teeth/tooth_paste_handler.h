#pragma once

#include <functional>
#include <vector>

#include "engine/animator/animator.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/pointer.h"

namespace engine {
class SpriteRenderer;
}

namespace Zentaly::Games::SocialGames::BrushingTeeth {

// The paste tube at the sink: a shadow until placed, then its cap to twist off and the
// tube to squeeze leftwards along the brush, which uncovers the paste on the bristles.
class ToothPasteHandler : public engine::Component,
                          public engine::BeginDragHandler,
                          public engine::DragHandler,
                          public engine::EndDragHandler {
 public:
  static constexpr float PasteTakenBelow = 1.75f;

  // Template fields.
  engine::Color hideColor{1, 1, 1, 0};
  engine::Color hintColor{0, 0, 0, 0.3f};
  engine::Color normalColor{1, 1, 1, 1};
  std::vector<engine::Handle<engine::SpriteRenderer>> allSpriteRenderers;
  engine::Handle<engine::Object> toothPasteCap;
  engine::Handle<engine::Object> pasteMask;
  engine::Handle<engine::Animator> toothPasteAnimator;

  void ShowShadow();
  void ShowObj();
  void HideObj();
  void SetTouch(bool status, std::function<void()> onComplete, bool takePaste);
  void SetTouchCap(bool status, std::function<void()> onCapOpened);
  void OnCapClicked();

  void OnBeginDrag(const engine::PointerEvent&) override {}
  void OnDrag(const engine::PointerEvent& e) override;
  void OnEndDrag(const engine::PointerEvent& e) override;

 protected:
  void Start() override;

 private:
  void ChangeSpriteColor(engine::Color colour, bool anim);

  engine::Handle<engine::Camera> _camera;
  std::function<void()> _onCapOpened;
  std::function<void()> _onComplete;
  bool _takePaste = false;
};

}  // namespace Zentaly::Games::SocialGames::BrushingTeeth
