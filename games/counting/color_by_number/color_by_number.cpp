/*
 * Copies the pictures, swatch trays and borders of the chosen mode into the lists that the shared
 * colouring game plays from, and sets that mode's background.
 */
#include "games/counting/color_by_number/color_by_number.h"

#include "engine/render/sprite_renderer.h"

namespace Zentaly::Games::Counting {

void ColorByNumber::SetUpMode() {
  // Without a renderer, or with fewer backgrounds than modes, the template's own background stays.
  if (auto* bg = Bg.Get(); bg && GAME_TYPE < static_cast<int>(BackGround.size()))
    bg->sprite = BackGround[GAME_TYPE];
  switch (GAME_TYPE) {
    case 1:
      ColorTargetObjects = AnimalsTargetObjects, ColorOptionObjects = AnimalsOptionObjects,
      BorderObjects = AnimalsBorderObjects;
      break;
    case 2:
      ColorTargetObjects = VehiclesTargetObjects, ColorOptionObjects = VehiclesOptionObjects,
      BorderObjects = VehiclesBorderObjects;
      break;
    case 3:
      ColorTargetObjects = BirdsTargetObjects, ColorOptionObjects = BirdsOptionObjects,
      BorderObjects = BirdsBorderObjects;
      break;
    // Takes mode 0 and every value without a case of its own, so the numbers are the fallback.
    default:
      ColorTargetObjects = NumberTargetObjects, ColorOptionObjects = NumberOptionObjects,
      BorderObjects = NumberBorderObjects;
  }
}

}  // namespace Zentaly::Games::Counting
