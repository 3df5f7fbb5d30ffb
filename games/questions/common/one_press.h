#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/object.h"

namespace Zentaly::Games::Questions {

// One press, one answer: a press held past the tap delay reaches a game as a drag, every
// frame. Only its first frame may answer; the frames after it, also those that come when
// input reopens for the next question, belong to the same press.
class OnePress {
 public:
  // A drag began on `obj` (the touch component's begin callback).
  void Pressed(engine::Object& obj) { fresh_.push_back(&obj); }
  // The drag on `obj` ended.
  void Released(engine::Object& obj) { std::erase(fresh_, &obj); }
  // Whether this drag frame is the press's first, which answers; true once per press.
  bool FirstFrame(engine::Object& obj) {
    auto it = std::find(fresh_.begin(), fresh_.end(), &obj);
    if (it == fresh_.end()) return false;
    fresh_.erase(it);
    return true;
  }

 private:
  std::vector<engine::Object*> fresh_;  // compared, never followed
};

}  // namespace Zentaly::Games::Questions
