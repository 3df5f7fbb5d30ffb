/*
 * Builds a prefab's template through the catalogue; an empty id gives null without asking it.
 */
#include "core/catalogue/prefab.h"

#include "engine/assets/catalogue.h"

namespace Zentaly {

engine::Object* Prefab::Instantiate(std::optional<engine::Vec3> position, engine::Object* parent) const {
  if (id.empty()) return nullptr;
  return engine::Catalogue::Get().Instantiate(id, parent, position);
}

}  // namespace Zentaly
