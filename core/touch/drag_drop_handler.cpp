/*
 * Turns a press and release into either a click or a drag. A press starts a clock, Update decides
 * once the delay has passed, and a release ends a drag that has begun.
 */
#include "core/touch/drag_drop_handler.h"

#include "engine/input/input.h"

namespace Zentaly {

void DragDropHandler::Start() { _camera = engine::Camera::main(); }

void DragDropHandler::OnPointerDown(const engine::PointerEvent&) {
  _clickTime = engine::Time::time();
  _objTouched = true;
  _check = true;
  _originalPos = transform().localPosition();
}

void DragDropHandler::Update() {
  // A release before the delay leaves _check set, so the click is reported here, later than the
  // finger went up. A new press restarts the clock.
  if (_check && engine::Time::time() - _clickTime > Delay) {
    if (_objTouched) {
      _dragStatus = true;
      OnBeginDrag.Invoke(object(), _originalPos);
    } else {
      OnClick.Invoke(object());
    }
    _check = false;
  }
  if (!_dragStatus) return;
  engine::Camera* cam = _camera.Get();
  if (!cam) cam = engine::Camera::main();
  if (!cam) return;
  engine::Vec3 world = cam->ScreenToWorldPoint(engine::Input::mousePosition());
  engine::Vec3 target{world.x, world.y, transform().position().z};
  // Once a game listens to OnDrag, it must move the object itself.
  if (!OnDrag.empty())
    OnDrag.Invoke(object(), target);
  else
    transform().SetPosition(target);
}

void DragDropHandler::OnPointerUp(const engine::PointerEvent&) {
  _objTouched = false;
  if (_dragStatus) {
    // The flag drops after the callback so a callback that asks sees the drag it ends.
    OnCompleteDrag.Invoke(object(), _originalPos);
    _dragStatus = false;
  }
}

}  // namespace Zentaly
