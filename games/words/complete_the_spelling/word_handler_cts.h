#pragma once

#include <array>

#include "engine/core/engine.h"

namespace Zentaly::Games::CompleteTheSpelling {

// Lays out the letter slots of the question set: the first n children, 3 units apart and
// centred on the set's origin; the others hidden.
class WordHandler_CTS : public engine::Component {
 public:
  static constexpr std::array<float, 6> _startPoint = {0, -1.5f, -3, -4.5f, -6, -7.5f};
  static constexpr float Space = 3.0f;

  // False (logged) for a word longer than the slots can hold; the slots stay as they were.
  bool SetWord(int wordLength);
};

}  // namespace Zentaly::Games::CompleteTheSpelling
