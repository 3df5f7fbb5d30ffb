#pragma once

#include <memory>
#include <vector>

#include "core/catalogue/prefab.h"
#include "engine/render/sprite.h"
#include "games/patterns/common/copy_picture_game.h"

namespace engine {
class SpriteRenderer;
}

namespace Zentaly::Games::Patterns {

// Copy the picture with three sets of five pictures, each with its own backdrop, chosen by
// the game name.
class CopyLeftToRightCopy : public CopyPictureGame {
 public:
  // Template fields: per set, the pictures, their outlines and their swatch trays, in
  // matching order; a background and a foreground picture per set, and where they show.
  std::vector<Prefab> Game1TargetObjects, Game1BorderObjects, Game1OptionObjects;
  std::vector<Prefab> Game2TargetObjects, Game2BorderObjects, Game2OptionObjects;
  std::vector<Prefab> Game3TargetObjects, Game3BorderObjects, Game3OptionObjects;
  std::vector<std::shared_ptr<engine::Sprite>> BackGround, ForeGround;
  engine::Handle<engine::SpriteRenderer> Bg, Fg;

 protected:
  void ChooseSet() override;
};

}  // namespace Zentaly::Games::Patterns
