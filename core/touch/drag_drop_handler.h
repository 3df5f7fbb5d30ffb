#pragma once

#include <functional>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/pointer.h"

namespace Zentaly {

// Tells a tap from a drag by time alone: 0.1 s after the press, a finger still down is
// a drag (even if it has not moved), a finger already up was a tap.
class DragDropHandler : public engine::Component,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler {
 public:
  // The vector is the object's local position at the press for begin and complete (games
  // send a wrong drop back there), and the pointer's world point for drag.
  // Games add (and may remove) their handlers; each list is called in the order added.
  engine::Event<engine::Object&, engine::Vec3> OnBeginDrag;
  engine::Event<engine::Object&, engine::Vec3> OnDrag;
  engine::Event<engine::Object&, engine::Vec3> OnCompleteDrag;
  engine::Event<engine::Object&> OnClick;

  static constexpr float Delay = 0.1f;

  bool dragging() const { return _dragStatus; }

  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  bool _objTouched = false;
  bool _check = false;
  bool _dragStatus = false;
  engine::Vec3 _originalPos;
  double _clickTime = 0;
  engine::Handle<engine::Camera> _camera;
};

}  // namespace Zentaly
