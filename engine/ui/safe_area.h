#pragma once

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine {

// Fits its rectangle's anchors to the screen's safe area (the part clear of notches and
// rounded corners), keeping its offsets; refreshed whenever the safe area or the screen
// changes. Put it on a full-screen panel directly under a canvas.
class SafeArea : public Clonable<SafeArea> {
 public:
  bool fitHorizontal = true;
  bool fitVertical = true;

  void Refresh();
  Rect lastSafeArea() const { return last_; }

 protected:
  void Awake() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  Rect last_;
  int lastWidth_ = 0, lastHeight_ = 0;
  bool applied_ = false;
};

}  // namespace engine
