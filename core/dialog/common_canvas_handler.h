#pragma once

#include <array>

#include "engine/core/engine.h"

namespace Zentaly::MainApp::CommonCanvas {

// Slides a screen's full-screen panels in from above and out downwards over a dimmed
// background.
class CommonCanvasHandler : public engine::Component {
 public:
  enum class PanelVisibility { Show = 0, Hide = 1 };
  struct VisibilityState {
    engine::Color PanelColor;
    engine::Vec2 StartPos;
    engine::Vec2 EndPos;
  };
  static constexpr float Duration = 0.5f;

  static CommonCanvasHandler* Instance() { return instance_.Get(); }

  engine::Handle<engine::Object> backgroundPanel;  // template field

  void InitPanel(engine::Object& targetPanel);
  void SetVisibility(PanelVisibility panelVisibility, engine::Object& targetPanel);
  // A panel is up or on its way in or out (its dimmed background shows).
  bool IsPanelShown() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetBackground(engine::Color c);
  engine::Color Background() const;
  void OnSceneLoaded(engine::Scene& scene);

  static inline engine::Handle<CommonCanvasHandler> instance_;
  std::array<VisibilityState, 2> _visibilityStates = {
      {{{0, 0, 0, 0.75f}, {0, 1500}, {0, 0}}, {{0, 0, 0, 0}, {0, 0}, {0, -1500}}}};
};

}  // namespace Zentaly::MainApp::CommonCanvas
