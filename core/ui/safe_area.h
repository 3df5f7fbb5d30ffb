#pragma once

#include <functional>

#include "engine/core/engine.h"

namespace engine {
class RectTransform;
}

namespace Zentaly {

// Keeps a panel inside the part of the screen that notches and rounded corners leave
// free; one fitter works on the vertical anchors, the other on the horizontal ones.
class SafeAreaFitter : public engine::Component {
 public:
  // Called on every frame with the safe area's bottom edge in pixels, when set.
  std::function<void(float)> OnBottomMarginChanged;

  int appliedCount() const { return applied_; }

 protected:
  explicit SafeAreaFitter(bool vertical) : vertical_(vertical) {}
  void Awake() override;
  void Update() override { Refresh(); }

 private:
  void Refresh();
  void Apply(engine::Rect area);

  bool vertical_;
  engine::Handle<engine::RectTransform> _panel;
  engine::Rect _lastSafeArea{0, 0, 0, 0};
  float _bottomMargin = 0;
  int applied_ = 0;
};

class SafeHeightArea : public SafeAreaFitter {
 public:
  SafeHeightArea() : SafeAreaFitter(true) {}
};

class SafeWidthArea : public SafeAreaFitter {
 public:
  SafeWidthArea() : SafeAreaFitter(false) {}
};

// The on-screen keyboard's height. Desktop keyboards take no screen space, so both are 0.
struct SoftKeyboardHandler {
  static int GetKeyboardHeight(bool includeInput);
  static int GetRelativeKeyboardHeight(const engine::RectTransform& rectTransform, bool includeInput);
};

}  // namespace Zentaly
