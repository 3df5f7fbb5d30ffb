/*
 * Makes an object follow pointer 0 and puts it back on release. The base class keeps the held
 * pointer, which Update reads each frame.
 */
#include "core/touch/draggable_object.h"

#include "engine/core/camera.h"
#include "engine/input/input.h"

namespace Zentaly {

void DraggableObject::Start() {
  // Taken once, so a release returns the object to its place at Start, not at the latest press.
  prevPos = transform().localPosition();
  sR = GetComponent<engine::SpriteRenderer>();
  thisCol = GetComponent<engine::CircleCollider2D>();
}

void DraggableObject::OnPointerDown(const engine::PointerEvent& eventData) {
  PointerEvents::OnPointerDown(eventData);
  if (auto* r = sR.Get()) {
    sortOrder = r->sortingOrder();
    r->SetSortingOrder(10);  // drawn above its neighbours while held
  }
  // The base keeps whichever pointer came first; pointer 0 replaces it here, because Update
  // follows no other.
  if (eventData.pointerId == 0) targetPointer = eventData;
}

void DraggableObject::Update() {
  if (!targetPointer || targetPointer->pointerId != 0) return;
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  engine::Vec3 world = cam->ScreenToWorldPoint(engine::Input::mousePosition());
  targetPos = {world.x, world.y};
  transform().SetPosition({world.x, world.y, 0});
}

void DraggableObject::OnPointerUp(const engine::PointerEvent& eventData) {
  PointerEvents::OnPointerUp(eventData);
  if (auto* r = sR.Get()) r->SetSortingOrder(sortOrder);
  if (eventData.pointerId == 0) {
    targetPointer.reset();
    transform().SetLocalPosition(prevPos);
  }
}

}  // namespace Zentaly
