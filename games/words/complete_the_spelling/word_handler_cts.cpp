/*
 * Shows one child slot per letter and walks x along the row, taking the first position from a
 * table indexed by word length.
 */
#include "games/words/complete_the_spelling/word_handler_cts.h"

#include "engine/core/log.h"

namespace Zentaly::Games::CompleteTheSpelling {

bool WordHandler_CTS::SetWord(int wordLength) {
  if (wordLength < 1 || wordLength > static_cast<int>(_startPoint.size()) ||
      wordLength > static_cast<int>(object().childCount())) {
    engine::log::Error("Word length " + std::to_string(wordLength) + " does not fit the letter slots");
    return false;
  }
  // For 3 letters the entry at index 2 is -3, so the slots land at x = -3, 0 and 3.
  float x = _startPoint[wordLength - 1];
  for (int k = 0; k < object().childCount(); ++k) {
    engine::Object* slot = object().GetChild(k);
    bool shown = static_cast<int>(k) < wordLength;
    slot->SetActive(shown);
    if (!shown) continue;
    engine::Vec3 p = slot->transform().localPosition();
    slot->transform().SetLocalPosition({x, 0, p.z});
    x += Space;
  }
  return true;
}

}  // namespace Zentaly::Games::CompleteTheSpelling
