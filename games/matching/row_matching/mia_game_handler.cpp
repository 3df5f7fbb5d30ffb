/*
 * Supplies the settings that turn the shared row matching game into the animal one: four pictures,
 * three levels, and deals in which no column may pair equal pictures.
 */
#include "games/matching/row_matching/mia_game_handler.h"

namespace Zentaly::Games::B5::MatchIdentialAnimals {

// The static local is built on the first call and lives on, so the reference passed to the base
// constructor stays valid for later instances too.
const RowMatchingVariant& GameHandler::Variant() {
  static const RowMatchingVariant variant{
      .perLevelImageCount = PER_LEVEL_IMAGE_COUNT,
      .repeatTimes = REPEAT_TIMES,
      .pictures = RowMatchingVariant::Pictures::Category,
      .gameTypes = {"domestic", "wildanimals"},
      .accept = RowMatchingVariant::Accept::NoColumnSame,
      .animPosFromWorld = true,
      .questionAnimOffset = {0, 4, 0},
      .answerAnimOffset = {-30, 0, 0},
      .optionAnimOffset = {0, -4, 0},
      .optionsOnPanel = false,
      .instruction = "Instructions/match the same pictures_Nubo",
      .tutorialHand = true,
      .word = RowMatchingVariant::Word::Object,
      .restFrameOrder = 0,
      .clearOrder = {3, 0, 2, 1},
      .clearTimes = {0, 0.25f, 0.5f, 0.75f},
      .clearOffsets = {{-15, 0, 0}, {0, 15, 0}, {0, -15, 0}, {15, 0, 0}},
  };
  return variant;
}

}  // namespace Zentaly::Games::B5::MatchIdentialAnimals
