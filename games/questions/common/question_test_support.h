#pragma once

// What the question games' end-to-end tests share: the spoken question checked clip by
// clip, and a catalogue with some pictures taken away.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "app/testing/dropped_pictures_test.h"

namespace Zentaly::Games::Questions {

// The clips appear in this order among `played` (others may come between them).
inline bool InOrder(const std::vector<std::string>& played, const std::vector<std::string>& clips) {
  auto at = played.begin();
  for (const auto& clip : clips) {
    at = std::find(at, played.end(), clip);
    if (at == played.end()) return false;
    ++at;
  }
  return true;
}


}  // namespace Zentaly::Games::Questions
