#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace Zentaly::Games::Counting {

// Remembers where its object's children stand when it starts, and puts them back.
class PositionHandler_CountingSeriation : public engine::Component {
 public:
  std::vector<engine::Vec3> childPositions;

  void ResetPosition() {
    for (int i = 0; i < object().childCount() && i < static_cast<int>(childPositions.size()); ++i)
      object().GetChild(i)->transform().SetLocalPosition(childPositions[i]);
  }

 protected:
  void Awake() override {
    childPositions.clear();
    for (engine::Object* child : object().children())
      childPositions.push_back(child->transform().localPosition());
  }
};

}  // namespace Zentaly::Games::Counting
