#pragma once

#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "core/pictures/data_provider.h"

namespace Zentaly::Games::Words {

// The letter templates of the three boards, in order: A to Z, a to z, 0 to 9.
struct AlphabetScriptable {
  std::vector<Prefab> capitalAlphabetTemplates;
  std::vector<Prefab> smallAlphabetTemplates;
  std::vector<Prefab> numberTemplates;
};

// One style of the letter bar: the scene background while a letter of it is current, the
// button's picture and the letter's colour.
struct SetDetails {
  CommonData::SpriteRef bgImg;
  CommonData::SpriteRef btnImg;
  std::string btnColorHexValue;
};

struct ScrollImgs {
  CommonData::SpriteRef scrollBg;
  CommonData::SpriteRef leftScrollBtnImg;
  CommonData::SpriteRef rightScrollBtnImg;
};

struct AlphabetBgAndButtons {
  struct BgAndButtonSpriteSet {
    std::vector<SetDetails> capitalLetters, smallLetters, numbers;
  } bgAndButtonSpriteSet;
  struct ScrollImages {
    ScrollImgs capitalLetterScroll, smallLetterScroll, numberScroll;
  } scrollImages;
};

}  // namespace Zentaly::Games::Words
