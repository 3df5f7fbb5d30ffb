#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "games/counting/common/colour_by_number_game.h"

namespace engine {
class SpriteRenderer;
}

namespace Zentaly::Games::Counting {

// Colour by number with the pictures of all four modes in one template; the game name
// chooses the mode, any other name plays the numbers.
class ColorByNumber : public ColourByNumberGame {
 public:
  // Template fields: the pictures, swatch trays and borders of each mode, and a background
  // per mode.
  std::vector<Prefab> NumberTargetObjects, NumberOptionObjects, NumberBorderObjects;
  std::vector<Prefab> AnimalsTargetObjects, AnimalsOptionObjects, AnimalsBorderObjects;
  std::vector<Prefab> VehiclesTargetObjects, VehiclesOptionObjects, VehiclesBorderObjects;
  std::vector<Prefab> BirdsTargetObjects, BirdsOptionObjects, BirdsBorderObjects;
  std::vector<std::shared_ptr<engine::Sprite>> BackGround;
  engine::Handle<engine::SpriteRenderer> Bg;

 protected:
  void SetUpMode() override;
  float TrayOffset() const override { return 0; }
  bool LockWhileMoving() const override { return false; }
  engine::Color SwatchWordColour() const override { return engine::Color::Black(); }
};

}  // namespace Zentaly::Games::Counting
