#pragma once

#include <string>

#include "engine/core/engine.h"

namespace Zentaly::Games::Seriation::ColorShading {

// The shade a slot or an option of the shade row stands for, by picture name.
class ItemColor : public engine::Component {
 public:
  std::string imageName;

  void SetText(const std::string& name) { imageName = name; }
  const std::string& GetText() const { return imageName; }
};

}  // namespace Zentaly::Games::Seriation::ColorShading
