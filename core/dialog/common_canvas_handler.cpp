/*
 * Slides full-screen panels over a shared dimming background and keeps the canvas on the current
 * scene's camera. InitPanel parks a panel at the hidden end; SetVisibility then places it at the
 * requested state's start and moves it to that state's end while the background fades. Touch is
 * blocked when a slide begins and given back when its sequence completes. No separate flag says
 * whether a panel is up: its position and active state decide whether a request has anything to
 * do.
 */
#include "core/dialog/common_canvas_handler.h"

#include "core/scenes/touch_block_handler.h"
#include "engine/core/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Zentaly::MainApp::CommonCanvas {

void CommonCanvasHandler::Awake() {
  instance_ = this;
  // A kill-all that dropped a running slide would also drop its last step, the one that gives
  // touch back.
  engine::tween::SetKillAllImmune(*this);
  engine::Engine::Current().sceneLoaded.Add(*this, &CommonCanvasHandler::OnSceneLoaded);
}

void CommonCanvasHandler::OnDestroy() {
  // A newer handler that has taken over in its own Awake stays registered.
  if (instance_.Get() == this) instance_.Reset();
}

void CommonCanvasHandler::OnSceneLoaded(engine::Scene&) {
  // The service lives across scenes; its panels draw over each new scene's camera.
  if (auto* canvas = GetComponentInChildren<engine::Canvas>(true))
    if (canvas->renderMode == engine::Canvas::RenderMode::ScreenSpaceCamera)
      canvas->worldCamera = engine::Camera::main();
}

void CommonCanvasHandler::SetBackground(engine::Color c) {
  if (auto* b = backgroundPanel.Get())
    if (auto* image = b->GetComponent<engine::Image>()) image->SetColor(c);
}

engine::Color CommonCanvasHandler::Background() const {
  if (auto* b = backgroundPanel.Get())
    if (auto* image = b->GetComponent<engine::Image>()) return image->GetColor();
  return {0, 0, 0, 0};
}

bool CommonCanvasHandler::IsPanelShown() const {
  const engine::Object* b = backgroundPanel.Get();
  return b && b->activeInHierarchy();
}

void CommonCanvasHandler::InitPanel(engine::Object& targetPanel) {
  if (auto* image = targetPanel.GetComponent<engine::Image>())
    image->SetColor(_visibilityStates[1].PanelColor);
  // This is where a hide ends, so hiding a freshly prepared, inactive panel counts as already
  // done. A show doesn't continue from here: it first jumps to its own start at y = 1500.
  engine::RectTransform::Of(targetPanel).SetAnchoredPosition(_visibilityStates[1].EndPos);
}

void CommonCanvasHandler::SetVisibility(PanelVisibility panelVisibility, engine::Object& targetPanel) {
  const VisibilityState& state = _visibilityStates[static_cast<int>(panelVisibility)];
  // With two states, 1 minus the index is the opposite one. A show (0) takes its starting colour
  // from Hide (1) and so fades from alpha 0 to 0.75.
  const VisibilityState& other = _visibilityStates[1 - static_cast<int>(panelVisibility)];
  engine::RectTransform& rect = engine::RectTransform::Of(targetPanel);
  // Anchored positions on both sides of the test (a world position never equals the
  // canvas-unit end point, so a repeated request would slide the panel again).
  if ((rect.anchoredPosition() - state.EndPos).Length() < 0.01f &&
      targetPanel.activeSelf() == (panelVisibility == PanelVisibility::Show))
    return;
  // Blocked only past the early return: a request that changes nothing runs no sequence that could
  // unblock it.
  if (auto* t = TouchBlockHandler::Instance()) t->BlockTouch(true);
  targetPanel.SetActive(true);
  if (auto* b = backgroundPanel.Get()) b->SetActive(true);
  SetBackground(other.PanelColor);
  rect.SetAnchoredPosition(state.StartPos);

  // The tween reads these on later frames, when the panel may have been destroyed, so it holds
  // handles and not references.
  engine::Handle<engine::RectTransform> r(&rect);
  engine::Handle<engine::Object> panel(&targetPanel);
  bool hide = panelVisibility == PanelVisibility::Hide;
  engine::tween::Sequence seq(*this);
  seq.Append(engine::tween::To(
                 *this, [r] { return r ? r->anchoredPosition() : engine::Vec2{}; },
                 [r](engine::Vec2 p) {
                   if (r) r->SetAnchoredPosition(p);
                 },
                 state.EndPos, Duration)
                 .SetTarget(rect)
                 .SetEase(hide ? engine::tween::Ease::InBack : engine::tween::Ease::OutBack))
      .Join(engine::tween::To(
          *this, [this] { return Background(); }, [this](engine::Color c) { SetBackground(c); },
          state.PanelColor, Duration));
  // Appended after the slide and its joined fade, so the panel stays visible until it has reached
  // the bottom.
  if (hide)
    seq.AppendCallback([this, panel] {
      if (auto* b = backgroundPanel.Get()) b->SetActive(false);
      if (auto* p = panel.Get()) p->SetActive(false);
    });
  seq.OnComplete([] {
    if (auto* t = TouchBlockHandler::Instance()) t->BlockTouch(false);
  });
}

}  // namespace Zentaly::MainApp::CommonCanvas
