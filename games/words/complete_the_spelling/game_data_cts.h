#pragma once

#include <string>
#include <vector>

#include "core/pictures/data_provider.h"
#include "engine/core/math.h"

namespace Zentaly::Games::CompleteTheSpelling {

// One level: a picture, its word's letters, the two taken out and the four offered (the
// two taken out first, in the order drawn).
struct GameData_CTS {
  std::string imageName;
  std::vector<char> wordLetters;
  std::vector<char> removedLetters;
  std::vector<char> optionsLetters;
};

// The look of one category: its background, option panel, empty slot, and where the
// question set, the options and the picture come from and go to.
struct CTS_GameData {
  CommonData::SpriteRef bg;
  CommonData::SpriteRef panel;
  CommonData::SpriteRef emptyBlock;
  struct AnimDetails {
    engine::Vec3 quesSetStartPos;
    engine::Vec3 quesSetEndPos;
    engine::Vec3 displayPicturePos;
    float quesSetAnimDuration = 0.5f;
    engine::Vec3 optionSetStartPos;
    engine::Vec3 optionSetEndPos;
    float optionSetAnimDuration = 0.5f;
  } animDetails;
};

}  // namespace Zentaly::Games::CompleteTheSpelling
