#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Zentaly::Games::B5 {

// What tells the animal row game from the letter row game; everything else is shared.
struct RowMatchingVariant {
  enum class Pictures { Category, UpperCaseLetters };
  // When a deal of the question and option rows is kept.
  enum class Accept { NoColumnSame, SomeColumnDifferent };
  enum class Word { Object, Letter };

  int perLevelImageCount = 4;
  int repeatTimes = 3;
  Pictures pictures = Pictures::Category;
  std::vector<std::string> gameTypes;  // categories, one drawn per game
  Accept accept = Accept::NoColumnSame;
  // Entry start places: offsets from the world position (animal game) or from the local one.
  bool animPosFromWorld = true;
  engine::Vec3 questionAnimOffset, answerAnimOffset, optionAnimOffset;
  // The letter game's options sit on a panel that slides in from the right edge.
  bool optionsOnPanel = false;
  float panelOffset = 5.0f;
  float panelDuration = 0.5f;
  std::string instruction;
  bool tutorialHand = true;
  Word word = Word::Object;
  int restFrameOrder = 0;  // the picture draws one above
  // Level clearing: columns in the order they leave, when each leaves, where each goes.
  std::vector<int> clearOrder;
  std::vector<float> clearTimes;
  std::vector<engine::Vec3> clearOffsets;  // by column index
};

}  // namespace Zentaly::Games::B5
