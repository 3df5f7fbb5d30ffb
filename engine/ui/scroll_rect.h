#pragma once

#include "engine/core/event.h"
#include "engine/core/pointer.h"
#include "engine/ui/clone_refs.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// A scroll view: the content moves inside the viewport by dragging (drags that children
// do not handle reach it, so buttons in the list still take taps), with inertia after the
// release and an elastic pull back when dragged past an end.
//
// Normalized positions: 0 shows the left (bottom) end of the content, 1 the right (top)
// end. Setting one places the content at once; Clamped keeps it inside on the next frame,
// Elastic springs back from outside over about `elasticity` seconds.
class ScrollRect : public Clonable<ScrollRect>,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Handle<RectTransform> content;
  Handle<RectTransform> viewport;  // its own rectangle when empty
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;  // the share of the velocity left after one second
  Event<Vec2> onValueChanged;       // the normalized position, after any change

  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vec2 p) {
    SetHorizontalNormalizedPosition(p.x);
    SetVerticalNormalizedPosition(p.y);
  }
  float horizontalNormalizedPosition() const { return GetNormalized(0); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
  float verticalNormalizedPosition() const { return GetNormalized(1); }
  void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }

  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;

  std::unique_ptr<Component> Clone() const override { return CloneWithRefs(*this); }
  template <class F>
  void Refs(F f) {
    f(content);
    f(viewport);
  }

 protected:
  void Awake() override { RelinkRefs(*this); }
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  template <class D>
  friend std::unique_ptr<Component> CloneWithRefs(const D&);
  template <class D>
  friend void RelinkRefs(D&);
  CloneRefs cloneRefs_;
  struct Bounds2 {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    bool operator==(const Bounds2& o) const { return min == o.min && max == o.max; }
  };
  RectTransform& ViewRect() const;
  void UpdateBounds() const;
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentAnchoredPosition(Vec2 p);
  float GetNormalized(int axis) const;
  void SetNormalized(int axis, float value);
  void UpdatePrevData();

  mutable Bounds2 viewBounds_, contentBounds_;
  Vec2 velocity_;
  bool dragging_ = false;
  Vec2 pointerStartLocal_;
  Vec2 contentStartPosition_;
  Vec2 prevPosition_;
  Bounds2 prevViewBounds_, prevContentBounds_;
  bool havePrev_ = false;
};

// Critically damped spring towards `target` (the elastic return uses it).
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float dt);

}  // namespace engine
