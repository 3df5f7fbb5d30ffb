#pragma once

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine {

class Canvas;

// Places its object's Transform inside the parent's rectangle. Units are canvas units
// (reference pixels once a canvas scaler is at work); the object's local origin is its pivot.
//
// The Transform stays the one source of the object's position: writing the anchored
// position writes the local position, and a local position changed from outside (a world
// move tween, SetLocalPosition) is read back into the anchored position on the next read.
class RectTransform : public Clonable<RectTransform> {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const;
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition().y}); }
  void SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }
  void SetSizeDelta(Vec2 v);
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  // Fills the parent: anchors (0,0)-(1,1), zero offsets.
  void Stretch();

  // The rectangle in the object's local space (origin at the pivot).
  Rect rect() const;
  Vec2 size() const;
  // Corners in world space: bottom left, top left, top right, bottom right.
  void GetWorldCorners(Vec3 out[4]) const;
  void GetLocalCorners(Vec3 out[4]) const;
  // Keeps the anchors and sets the size along one axis.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one edge of the parent at `inset` from it, with `size` along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  RectTransform* parentRect() const;
  // The canvas this rectangle is drawn by (the nearest one up the tree), or null.
  Canvas* canvas() const;

  // The object's RectTransform, added when it has none.
  static RectTransform& Of(Object& obj);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Canvas;
  Vec2 AnchorReference() const;
  void Sync() const;  // reads an outside change of the local position back
  void Apply();       // writes the local position from the anchored one
  void Write() const;
  void SyncChildren() const;
  void ApplyChildren();
  template <class F>
  void ChangeShape(F change);

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  mutable Vec2 anchoredPosition_;
  mutable Vec2 appliedLocal_;
  mutable bool applied_ = false;
};

// Conversions between screen pixels and rectangles, through the canvas's camera.
namespace RectTransformUtility {
// Screen pixels (origin bottom left) to the world plane of `rect`'s canvas.
Vec3 ScreenToWorld(const RectTransform& rect, Vec2 screenPoint);
Vec2 WorldToScreen(const RectTransform& rect, Vec3 worldPoint);
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, Vec2& localPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint);
// The axis-aligned screen rectangle around the rectangle's corners.
Rect ScreenRect(const RectTransform& rect);
}  // namespace RectTransformUtility

}  // namespace engine
