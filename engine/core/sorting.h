#pragma once

#include <string>
#include <string_view>

namespace engine {

// Named sorting layers, drawn in their order. "Default", "Foreground" and "Overlay"
// exist from the start; a name first seen later is appended after them.
namespace SortingLayers {
int Value(std::string_view name);
std::string Name(int value);
}  // namespace SortingLayers

// Implemented by anything drawn in the world, so picking and drawing agree on order.
class Sortable {
 public:
  virtual ~Sortable() = default;
  virtual int sortingLayerValue() const = 0;
  virtual int sortingOrder() const = 0;
};

}  // namespace engine
