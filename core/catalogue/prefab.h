#pragma once

#include <optional>
#include <string>

#include "engine/core/engine.h"

namespace Zentaly {

// A template field of a component: the catalogue id of a template that the component
// instantiates at run time (a star effect, a confetti piece, the tutorial hand).
struct Prefab {
  std::string id;

  explicit operator bool() const { return !id.empty(); }
  // Built now; unrotated at `position` when given, otherwise at its own local placement.
  // Null (logged by the catalogue) when the template is unknown.
  engine::Object* Instantiate(std::optional<engine::Vec3> position = std::nullopt,
                              engine::Object* parent = nullptr) const;
};

}  // namespace Zentaly
