#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

// What a pointer handler is told. Positions are screen pixels (origin bottom left).
struct PointerEvent {
  int pointerId = 0;
  Vec2 position;       // where the pointer is now
  Vec2 pressPosition;  // where it went down
  Vec2 delta;          // movement since the last event
  Vec3 worldPosition;  // `position` through the main camera, z = 0
  Object* pressObject = nullptr;  // the receiver of the press, if any
  Object* hitObject = nullptr;    // what is under the pointer now (may be null)
  bool dragging = false;
};

// Pointer interfaces, mixed into components. The receiver of each kind of event is the
// nearest object, from the hit up through its ancestors, with a component of that kind.
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& e) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& e) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& e) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& e) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(const PointerEvent& e) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(const PointerEvent& e) = 0;
};
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& e) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEvent& e) = 0;
};

// One thing under the pointer. Higher rank is nearer the eye; ranks compare
// lexicographically: [0] is 1 for UI and 0 for the world, then the module's own keys
// (canvas order and draw index; sorting layer, order in layer, sibling and creation order).
struct RaycastHit {
  Object* object = nullptr;
  int64_t rank[4] = {0, 0, 0, 0};
  bool operator<(const RaycastHit& o) const {
    for (int i = 0; i < 4; ++i)
      if (rank[i] != o.rank[i]) return rank[i] < o.rank[i];
    return false;
  }
};

// A source of hits (the UI's canvases, the 2D colliders), registered with the input system.
class Raycaster {
 public:
  virtual ~Raycaster() = default;
  virtual void Raycast(Vec2 screenPosition, std::vector<RaycastHit>& out) = 0;
};

// Raycasters live with the engine; a module adds its own when it first needs it.
namespace Raycasters {
void Add(Raycaster* r);
void Remove(Raycaster* r);
// Every hit at a screen point, nearest first.
std::vector<RaycastHit> All(Vec2 screenPosition);
}  // namespace Raycasters

}  // namespace engine
