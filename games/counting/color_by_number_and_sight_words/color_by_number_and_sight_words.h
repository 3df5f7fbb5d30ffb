#pragma once

#include "games/counting/common/colour_by_number_game.h"

namespace Zentaly::Games::Counting {

// Colour by sight word: one template per game name, with a panel at the left edge beside
// the swatches; a picked swatch takes no taps while it moves, and its word is white.
class ColorByNumberAndSightWords : public ColourByNumberGame {
 protected:
  float TrayOffset() const override { return 2.8f; }
  void PlaceSideObject(float left) override;
  bool LockWhileMoving() const override { return true; }
  engine::Color SwatchWordColour() const override { return engine::Color::White(); }
};

}  // namespace Zentaly::Games::Counting
