#pragma once

#include <functional>

#include "engine/core/engine.h"
#include "engine/core/pointer.h"

namespace Zentaly {

// Reports taps (press and release on the object) to one callback.
class ClickHandler : public engine::Component, public engine::PointerClickHandler {
 public:
  void SetAction(std::function<void(engine::Object&)> onclick) { _onClick = std::move(onclick); }
  void RemoveAction() { _onClick = nullptr; }
  void OnPointerClick(const engine::PointerEvent&) override {
    if (_onClick) _onClick(object());
  }

 private:
  std::function<void(engine::Object&)> _onClick;
};

}  // namespace Zentaly
