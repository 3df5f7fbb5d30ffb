#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/sorting.h"

namespace engine {

// Makes its object's subtree sort as one unit at the group's layer and order: everything
// below is sorted among itself (by layer, order, hierarchy), then drawn together where
// the group falls among the other renderers. Groups nest.
class SortingGroup : public Clonable<SortingGroup>, public Sortable {
 public:
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string_view name);
  int sortingLayerID() const { return sortingLayerValue_; }
  int sortingLayerValue() const override { return sortingLayerValue_; }
  int sortingOrder() const override { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

 private:
  std::string sortingLayerName_ = "Default";
  int sortingLayerValue_ = SortingLayers::Value("Default");
  int sortingOrder_ = 0;
};

}  // namespace engine
