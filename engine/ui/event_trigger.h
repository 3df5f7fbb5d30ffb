#pragma once

#include "engine/core/event.h"
#include "engine/core/pointer.h"

namespace engine {

// Pointer events of its object as listener lists, for screens that bind handlers to a
// control without a component of their own (a seek slider's press and release). It
// handles drags too, so on an item inside a scroll view it keeps drags from reaching the
// scroll view; use a plain handler component there.
class EventTrigger : public Clonable<EventTrigger>,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler {
 public:
  Event<PointerEvent> onPointerDown, onPointerUp, onPointerClick;
  Event<PointerEvent> onBeginDrag, onDrag, onEndDrag;
  Event<PointerEvent> onPointerEnter, onPointerExit;

  void OnPointerDown(const PointerEvent& e) override { onPointerDown.Invoke(e); }
  void OnPointerUp(const PointerEvent& e) override { onPointerUp.Invoke(e); }
  void OnPointerClick(const PointerEvent& e) override { onPointerClick.Invoke(e); }
  void OnBeginDrag(const PointerEvent& e) override { onBeginDrag.Invoke(e); }
  void OnDrag(const PointerEvent& e) override { onDrag.Invoke(e); }
  void OnEndDrag(const PointerEvent& e) override { onEndDrag.Invoke(e); }
  void OnPointerEnter(const PointerEvent& e) override { onPointerEnter.Invoke(e); }
  void OnPointerExit(const PointerEvent& e) override { onPointerExit.Invoke(e); }
};

}  // namespace engine
