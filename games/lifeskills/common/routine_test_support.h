#pragma once

#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "core/touch/drag_drop_handler.h"
#include "engine/physics/collider2d.h"

namespace Zentaly::Games::LifeSkills::Testing {

using Zentaly::Testing::AppTest;

// The clips among `played` whose names end in `suffix` ("_Tivra": the narrated lines).
inline std::vector<std::string> Ending(const std::vector<std::string>& played, const std::string& suffix) {
  std::vector<std::string> out;
  for (const auto& c : played)
    if (c.size() >= suffix.size() && c.compare(c.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(c);
  return out;
}

inline bool Open(const engine::Handle<engine::Object>& obj) {
  auto* c = obj ? obj->GetComponent<engine::Collider2D>() : nullptr;
  return c && c->enabled() && obj->activeInHierarchy();
}

// Every draggable object of the game, and every object the game places by a world point,
// is a child of the template's root, which stands at the origin; none is scaled or turned,
// so its local position is its world position.
inline ::testing::AssertionResult DraggablesAtTheRoot(engine::Object& root,
                                                      const std::vector<engine::Object*>& placed) {
  if ((root.transform().position() - engine::Vec3{}).Length() > 1e-4f)
    return ::testing::AssertionFailure() << "the root is not at the origin";
  std::vector<engine::Object*> pieces = placed;
  for (auto* drag : root.GetComponentsInChildren<DragDropHandler>(true)) pieces.push_back(&drag->object());
  for (engine::Object* p : pieces) {
    if (p->parent() != &root)
      return ::testing::AssertionFailure() << p->name() << " is not a child of the root";
    if ((p->transform().localScale() - engine::Vec3::One()).Length() > 1e-4f)
      return ::testing::AssertionFailure() << p->name() << " is scaled";
    if (p->transform().localEulerAngles().Length() > 1e-3f)
      return ::testing::AssertionFailure() << p->name() << " is turned";
  }
  return ::testing::AssertionSuccess();
}

using Zentaly::Testing::InViewAndClearOfBack;

}  // namespace Zentaly::Games::LifeSkills::Testing
