#pragma once

#include "core/touch/pointer_events.h"
#include "engine/core/engine.h"

namespace Zentaly::Games::Words {

// An end marker of a stroke: a press on it starts a trace from it on its stroke.
template <class Stroke>
class TraceMarker : public PointerEvents {
 public:
  engine::Handle<Stroke> stroke;  // template field

  void OnPointerDown(const engine::PointerEvent& eventData) override {
    PointerEvents::OnPointerDown(eventData);
    if (Stroke* s = stroke.Get()) s->OnStartTrace(object());
  }
};

}  // namespace Zentaly::Games::Words
