#pragma once

#include <cstdint>

#include "engine/core/engine.h"
#include "engine/render/text_layout.h"

namespace engine {

class RectTransform;

// Sizes a rectangle asks for along one axis.
struct LayoutValues {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};

// Components that know their natural size (text, images, layout groups).
class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  // axis 0 horizontal, 1 vertical; false when it has no opinion.
  virtual bool LayoutSize(int axis, LayoutValues& out) const = 0;
};

// Overrides what the object's other components ask for; a negative value leaves it.
class LayoutElement : public Clonable<LayoutElement> {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
  bool operator==(const RectOffset&) const = default;
};

// Arranges the active children of its object. Layout runs before each frame is drawn when
// something changed, and on demand through LayoutRebuilder.
class LayoutGroup : public Component, public LayoutSource {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  bool LayoutSize(int axis, LayoutValues& out) const override;
  // Places the children along one axis (the horizontal pass runs before the vertical one,
  // so heights of wrapped text follow the widths just given).
  virtual void SetLayout(int axis) = 0;
  // What the arrangement depends on besides the children's sizes (to notice changes).
  virtual uint64_t Signature() const;

 protected:
  virtual LayoutValues Calculate(int axis) const = 0;
  std::vector<RectTransform*> Children() const;
  RectTransform& Rect() const;
  // Offset of content of `size` along `axis` inside the padding, by childAlignment.
  float StartOffset(int axis, float requiredSpace) const;
  float AlignmentOnAxis(int axis) const;
  void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const;
  void SetChildAlongAxis(RectTransform& child, int axis, float pos) const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool reverseArrangement = false;

  void SetLayout(int axis) override;
  uint64_t Signature() const override;

 protected:
  virtual bool vertical() const = 0;
  LayoutValues Calculate(int axis) const override;

 private:
  LayoutValues ChildValues(RectTransform& child, int axis) const;
};

// Children side by side from the left.
class HorizontalLayoutGroup : public Clonable<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 protected:
  bool vertical() const override { return false; }
};

// Children one below the other from the top.
class VerticalLayoutGroup : public Clonable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 protected:
  bool vertical() const override { return true; }
};

// Children in cells of one size, row by row (or column by column).
class GridLayoutGroup : public Clonable<GridLayoutGroup, LayoutGroup> {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize{100, 100};
  Vec2 spacing;
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void SetLayout(int axis) override;
  uint64_t Signature() const override;

 protected:
  LayoutValues Calculate(int axis) const override;
};

// Sizes its own rectangle to what its content asks for.
class ContentSizeFitter : public Clonable<ContentSizeFitter> {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayout(int axis);
};

// What a rectangle asks for: its layout sources, overridden by a LayoutElement.
namespace LayoutUtility {
LayoutValues GetLayoutValues(const RectTransform& rect, int axis);
inline float GetMinSize(const RectTransform& r, int axis) { return GetLayoutValues(r, axis).min; }
inline float GetPreferredSize(const RectTransform& r, int axis) { return GetLayoutValues(r, axis).preferred; }
inline float GetFlexibleSize(const RectTransform& r, int axis) { return GetLayoutValues(r, axis).flexible; }
}  // namespace LayoutUtility

// Runs layout. Changes of rectangles, texts and children mark layout dirty; the UI lays
// out dirty canvases before the frame is drawn (Phase::EndOfFrame).
class LayoutRebuilder {
 public:
  // Lays out `rect` and everything below it now (groups and fitters, both axes).
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
  static void MarkLayoutForRebuild(RectTransform&) { MarkDirty(); }
  static void MarkDirty();
  static uint64_t generation();
  // Lays out the tree when it changed since the last call for it (the frame hook uses it).
  static void RebuildIfDirty(RectTransform& root, uint64_t& lastGeneration, uint64_t& lastSignature);
};

}  // namespace engine
