#pragma once

#include <vector>

#include "core/catalogue/prefab.h"
#include "games/patterns/common/copy_picture_game.h"

namespace Zentaly::Games::Patterns {

// Copy the picture with one set of five pictures in its template.
class CopyLeftToRight : public CopyPictureGame {
 public:
  // Template fields: the pictures, their outlines and their swatch trays, in matching order.
  std::vector<Prefab> ColorTargetObjects, BorderObjects, ColorOptionObjects;

 protected:
  void ChooseSet() override;
};

}  // namespace Zentaly::Games::Patterns
