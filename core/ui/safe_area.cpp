/*
 * Fits a panel's anchors to the screen's safe area and reports the bottom margin. Refresh runs
 * from Awake and on every update, compares the area with the last one recorded, and calls Apply
 * when any of its four numbers differ.
 */
#include "core/ui/safe_area.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"

namespace Zentaly {

void SafeAreaFitter::Awake() {
  _panel = &engine::RectTransform::Of(object());
  Refresh();
}

void SafeAreaFitter::Refresh() {
  engine::Rect area = engine::Screen::safeArea();
  if (area.x != _lastSafeArea.x || area.y != _lastSafeArea.y || area.width != _lastSafeArea.width ||
      area.height != _lastSafeArea.height)
    Apply(area);
  // This runs whether or not the area changed, so a callback attached after Awake still receives
  // the current margin on the next update.
  if (OnBottomMarginChanged) OnBottomMarginChanged(_bottomMargin);
}

void SafeAreaFitter::Apply(engine::Rect area) {
  engine::RectTransform* panel = _panel.Get();
  if (!panel) return;
  _lastSafeArea = area;
  float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  if (w <= 0 || h <= 0) return;
  engine::Vec2 min = panel->anchorMin(), max = panel->anchorMax();
  // Anchors are fractions of the screen: y 60 and height 960 on 1080 pixels give 60/1080 and
  // 1020/1080. The other axis keeps its anchors, so a height and a width fitter can share a panel.
  if (vertical_) {
    panel->SetAnchors({min.x, area.y / h}, {max.x, (area.y + area.height) / h});
  } else {
    panel->SetAnchors({area.x / w, min.y}, {(area.x + area.width) / w, max.y});
  }
  _bottomMargin = area.y;
  ++applied_;
  auto f = [](float v) { return std::to_string(static_cast<int>(v)); };
  engine::log::Info("New safe area applied to " + object().name() + ": x=" + f(area.x) + ", y=" + f(area.y) +
                    ", w=" + f(area.width) + ", h=" + f(area.height) + " on full extents w=" + f(w) +
                    ", h=" + f(h));
}

int SoftKeyboardHandler::GetKeyboardHeight(bool) { return 0; }

int SoftKeyboardHandler::GetRelativeKeyboardHeight(const engine::RectTransform& rectTransform,
                                                   bool includeInput) {
  float keyboard = static_cast<float>(GetKeyboardHeight(includeInput));
  float rectHeight = rectTransform.rect().height;
  // Returning early on a flat rectangle also avoids dividing by zero below.
  if (keyboard == 0 || rectHeight <= 0) return 0;
  return static_cast<int>(keyboard / (static_cast<float>(engine::Screen::height()) / rectHeight));
}

}  // namespace Zentaly
