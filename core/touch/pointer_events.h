#pragma once

#include <optional>

#include "engine/core/engine.h"
#include "engine/core/pointer.h"

namespace Zentaly {

// Remembers the first pointer that went down on its object until it goes up.
class PointerEvents : public engine::Component,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler {
 public:
  static constexpr int NoPointer = -999;

  std::optional<engine::PointerEvent> targetPointer;
  int pointerID = NoPointer;
  engine::Vec2 targetPos;

  void OnPointerDown(const engine::PointerEvent& eventData) override {
    if (pointerID != NoPointer) return;
    targetPointer = eventData;
    pointerID = eventData.pointerId;
  }
  void OnPointerUp(const engine::PointerEvent&) override {
    targetPointer.reset();
    pointerID = NoPointer;
  }
};

}  // namespace Zentaly
