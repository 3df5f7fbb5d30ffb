/*
 * Turns the safe area from pixels into fractions of the screen and sets them as anchors, skipping
 * the work while area and screen size stay the same.
 */
#include "engine/ui/safe_area.h"

#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void SafeArea::Refresh() {
  int w = Screen::width(), h = Screen::height();
  // Avoids dividing by zero below; nothing is recorded, so a later call tries again.
  if (w <= 0 || h <= 0) return;
  Rect safe = Screen::safeArea();
  if (applied_ && w == lastWidth_ && h == lastHeight_ && safe.x == last_.x && safe.y == last_.y &&
      safe.width == last_.width && safe.height == last_.height)
    return;
  applied_ = true;
  last_ = safe;
  lastWidth_ = w;
  lastHeight_ = h;
  RectTransform& r = RectTransform::Of(object());
  Vec2 mn = r.anchorMin(), mx = r.anchorMax();
  if (fitHorizontal) {
    mn.x = safe.x / w;
    mx.x = (safe.x + safe.width) / w;
  }
  if (fitVertical) {
    mn.y = safe.y / h;
    mx.y = (safe.y + safe.height) / h;
  }
  r.SetAnchors(mn, mx);
}

}  // namespace engine
