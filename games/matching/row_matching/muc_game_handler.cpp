/*
 * Supplies the settings for the upper-case letter version of the row matching game, with three
 * letters and three levels; here one differing column is enough for a deal to be accepted.
 */
#include "games/matching/row_matching/muc_game_handler.h"

namespace Zentaly::Games::B5::MatchUpperCase {

// Built once and shared by later instances. The three clear lists hold one entry per picture,
// three here.
const RowMatchingVariant& GameHandler::Variant() {
  static const RowMatchingVariant variant{
      .perLevelImageCount = PER_LEVEL_IMAGE_COUNT,
      .repeatTimes = REPEAT_TIMES,
      .pictures = RowMatchingVariant::Pictures::UpperCaseLetters,
      .gameTypes = {},
      .accept = RowMatchingVariant::Accept::SomeColumnDifferent,
      .animPosFromWorld = false,
      .questionAnimOffset = {0, 10, 0},
      .answerAnimOffset = {0, -10, 0},
      .optionAnimOffset = {0, 0, 0},
      .optionsOnPanel = true,
      .instruction = "Instructions/match the same letters_Nubo",
      .tutorialHand = false,
      .word = RowMatchingVariant::Word::Letter,
      .restFrameOrder = 1,
      .clearOrder = {0, 1, 2},
      .clearTimes = {0.5f, 0.5f, 0.5f},
      .clearOffsets = {{0, -15, 0}, {0, 15, 0}, {0, -15, 0}},
  };
  return variant;
}

}  // namespace Zentaly::Games::B5::MatchUpperCase
