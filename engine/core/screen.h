#pragma once

#include "engine/core/math.h"

namespace engine {

// The drawable area in pixels, set by the backend (window size, or the headless size).
struct Screen {
  static int width();
  static int height();
  static void SetSize(int width, int height);
  // The part of the screen clear of notches and rounded corners; the whole screen on
  // desktop, overridable for tests.
  static Rect safeArea();
  static void SetSafeArea(Rect area);
  static void ClearSafeArea();
  static float dpi();
};

}  // namespace engine
