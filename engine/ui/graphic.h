#pragma once

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/renderable.h"
#include "engine/render/render_device.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Something a canvas draws in its rectangle. A graphic with raycastTarget is hit by
// touches inside its rectangle whether or not a handler is on it: a graphic without a
// handler above it swallows the touch (full-screen blocking panels).
class Graphic : public Component, public Tintable {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  // Multiplies `color` when drawn; selectables' colour transitions set it.
  Color tint = Color::White();

  RectTransform& rectTransform() const { return RectTransform::Of(object()); }
  Canvas* canvas() const { return object().GetComponentInParent<Canvas>(); }
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }

  // Whether a screen point hits this graphic (inside its rectangle by default).
  virtual bool Raycast(Vec2 screenPoint) const;
  // Adds this graphic's triangles in screen pixels; `alpha` is what canvas groups leave.
  virtual void Draw(DrawList& out, float alpha) = 0;

 private:
  friend class Canvas;
  struct EffectPass {
    bool active = false;
    Vec2 offset;
    Color color;
    bool useGraphicAlpha = true;
  } effect_;

 protected:
  // The rectangle's corners in screen pixels: bottom left, bottom right, top right, top left.
  void ScreenQuad(Vec2 out[4]) const;
  // The colour to draw with: colour, tint and the canvas groups' alpha (a shadow's colour
  // while a shadow copy is drawn).
  Color DrawColor(float alpha) const {
    Color c = color * tint;
    if (effect_.active) {
      float a = c.a;
      c = effect_.color;
      if (effect_.useGraphicAlpha) c.a *= a;
    }
    c.a *= alpha;
    return c;
  }
  bool drawingEffect() const { return effect_.active; }
  // A point of the local rectangle in screen pixels.
  Vec2 LocalToScreen(Vec2 local) const;
  // A rectangle of local space as a screen quad; uv0 at its bottom-left, uv1 at its top-right.
  void AddLocalQuad(DrawList& out, std::shared_ptr<Texture> texture, Rect local, Vec2 uv0, Vec2 uv1,
                    Color c) const;
};

// A sprite (or a plain colour when it has none) stretched over the rectangle.
class Image : public Clonable<Image, Graphic>, public LayoutSource, public SpriteSwappable {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical };

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // 0 from the left / bottom, 1 from the right / top
  float fillAmount = 1.0f;
  bool preserveAspect = false;
  float pixelsPerUnitMultiplier = 1.0f;  // sliced borders

  // Sizes the rectangle to the sprite's pixels.
  void SetNativeSize();
  void SetSpriteByName(std::string_view name) override;
  void Draw(DrawList& out, float alpha) override;
  bool LayoutSize(int axis, LayoutValues& out) const override;

 private:
  void DrawSliced(DrawList& out, Color c);
};

// A texture with a uv rectangle (video frames, pictures drawn at run time).
class RawImage : public Clonable<RawImage, Graphic>, public LayoutSource {
 public:
  std::shared_ptr<Texture> texture;
  Rect uvRect{0, 0, 1, 1};  // in the texture, origin at its bottom-left
  // Fits the picture inside the rectangle at its own proportions instead of stretching it.
  bool preserveAspect = false;

  void SetNativeSize();
  void Draw(DrawList& out, float alpha) override;
  bool LayoutSize(int axis, LayoutValues& out) const override;
};

// Clips the children to this object's rectangle (rectangular masks only); with
// showMaskGraphic false the graphic on the mask's own object is not drawn.
class Mask : public Clonable<Mask> {
 public:
  bool showMaskGraphic = true;
};
class RectMask2D : public Clonable<RectMask2D> {};

// A copy of the graphic on the same object drawn behind it, offset by effectDistance
// (canvas units, y up), in effectColor.
class Shadow : public Clonable<Shadow> {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{1, -1};
  bool useGraphicAlpha = true;
};
// Four such copies, one towards each corner: an outline around text or a picture.
class Outline : public Clonable<Outline, Shadow> {};

}  // namespace engine
