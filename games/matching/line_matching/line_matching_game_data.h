#pragma once

#include <vector>

#include "core/pictures/data_provider.h"
#include "engine/core/math.h"

namespace Zentaly::Games::B5::LineMatching {

enum class BgType { Color = 0, Sprite = 1 };

// The visual themes of one game name, as the template stores them. One drawn index picks
// a theme's background, match point and card background together.
struct LineMatchingGameData {
  BgType bgType = BgType::Color;
  std::vector<engine::Color> bgColors;
  std::vector<CommonData::SpriteRef> bgs;  // its length is the number of themes
  std::vector<CommonData::SpriteRef> matchPoints;
  std::vector<CommonData::SpriteRef> cardBgs;  // may be empty
};

}  // namespace Zentaly::Games::B5::LineMatching
