/*
 * Turns images and raw textures into textured quads in screen pixels, and reports their natural
 * sizes to layout. Each Draw works out its colour, then a rectangle and uv range in the graphic's
 * local space, and hands them to AddLocalQuad, which maps the corners through LocalToScreen into
 * the DrawList. The effect state held by the graphic feeds both the colour and that mapping, so
 * the same Draw code yields the normal picture or its shifted shadow copy.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

namespace engine {

namespace {

// A picture of `width` x `height` fitted inside `r`, on the pivot's side as the rectangle is.
Rect FitAspect(Rect r, float width, float height, Vec2 pivot) {
  // Empty sizes come back unfitted, which also keeps the divisions below from dividing by zero.
  if (width <= 0 || height <= 0 || r.width <= 0 || r.height <= 0) return r;
  float aspect = width / height;
  if (r.width / r.height > aspect) {
    float w = r.height * aspect;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  } else {
    // A 160 x 90 picture in a 240 x 180 rectangle gets height 135; with pivot.y 0.5 it moves up by
    // 22.5, leaving equal bars.
    float h = r.width / aspect;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  }
  return r;
}

}  // namespace

bool Graphic::Raycast(Vec2 screenPoint) const {
  // Tests the whole rectangle, so the unfilled part of an image or the bars left by preserveAspect
  // still take touches.
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint);
}

Vec2 Graphic::LocalToScreen(Vec2 local) const {
  // Added before the transform, so the offset is in local units and scales with the canvas: 60
  // units at a scale of 1/6 move the copy 10 pixels.
  if (effect_.active) local += effect_.offset;
  return RectTransformUtility::WorldToScreen(rectTransform(), transform().TransformPoint(local));
}

void Graphic::ScreenQuad(Vec2 out[4]) const {
  Rect r = rectTransform().rect();
  out[0] = LocalToScreen({r.x, r.y});
  out[1] = LocalToScreen({r.x + r.width, r.y});
  out[2] = LocalToScreen({r.x + r.width, r.y + r.height});
  out[3] = LocalToScreen({r.x, r.y + r.height});
}

void Graphic::AddLocalQuad(DrawList& out, std::shared_ptr<Texture> texture, Rect local, Vec2 uv0, Vec2 uv1,
                           Color c) const {
  // DrawSliced relies on this to drop the cells of a zero-width border or a collapsed middle.
  if (local.width <= 0 || local.height <= 0) return;
  Vec2 corners[4] = {LocalToScreen({local.x, local.y}), LocalToScreen({local.x + local.width, local.y}),
                     LocalToScreen({local.x + local.width, local.y + local.height}),
                     LocalToScreen({local.x, local.y + local.height})};
  Vec2 uvs[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
  out.AddQuad(std::move(texture), corners, uvs, c);
}

// ---------------------------------------------------------------- image

void Image::SetNativeSize() {
  if (!sprite) return;
  // Sprite pixels to canvas units: 200 pixels at 50 pixels per unit become 400. A non-positive
  // pixelsPerUnit counts as 100.
  float k = 100.0f / (sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f);
  RectTransform& r = rectTransform();
  r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite->rect.width * k);
  r.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite->rect.height * k);
}

void Image::SetSpriteByName(std::string_view name) {
  // A name that finds nothing leaves the current sprite in place.
  if (auto s = Sprite::Find(name)) sprite = std::move(s);
}

bool Image::LayoutSize(int axis, LayoutValues& out) const {
  if (!sprite) return false;
  float k = 100.0f / (sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f);
  out.min = 0;
  out.preferred = (axis == 0 ? sprite->rect.width : sprite->rect.height) * k;
  out.flexible = 0;
  return true;
}

void Image::Draw(DrawList& out, float alpha) {
  Color c = DrawColor(alpha);
  if (c.a <= 0) return;
  Rect r = rectTransform().rect();
  // Without a sprite the type, fill and aspect settings have no effect: the full rectangle is
  // drawn.
  if (!sprite) {
    AddLocalQuad(out, nullptr, r, {0, 0}, {1, 1}, c);
    return;
  }
  // Sliced sprites with no border fall through and are stretched like simple ones.
  if (type == Type::Sliced && !sprite->border.empty()) {
    DrawSliced(out, c);
    return;
  }
  Vec2 uv0 = sprite->uvMin(), uv1 = sprite->uvMax();
  if (preserveAspect) r = FitAspect(r, sprite->rect.width, sprite->rect.height, rectTransform().pivot());
  if (type == Type::Filled) {
    float f = Clamp01(fillAmount);
    if (f <= 0) return;
    if (fillMethod == FillMethod::Horizontal) {
      // Rectangle and uv range are cut by the same fraction, so the picture is cropped, not
      // squeezed. At width 200, fill 0.25 and origin 1, x moves by 150 and the last quarter of the
      // uv range remains.
      float w = r.width * f, du = (uv1.x - uv0.x) * f;
      if (fillOrigin == 1) {
        r.x += r.width - w;
        uv0.x = uv1.x - du;
      } else {
        uv1.x = uv0.x + du;
      }
      r.width = w;
    } else {
      float h = r.height * f, dv = (uv1.y - uv0.y) * f;
      if (fillOrigin == 1) {
        r.y += r.height - h;
        uv0.y = uv1.y - dv;
      } else {
        uv1.y = uv0.y + dv;
      }
      r.height = h;
    }
  }
  AddLocalQuad(out, sprite->texture, r, uv0, uv1, c);
}

void Image::DrawSliced(DrawList& out, Color c) {
  Rect r = rectTransform().rect();
  const SpriteBorder& b = sprite->border;
  // A larger pixelsPerUnitMultiplier gives thinner borders on screen; 2 halves them.
  float k = 100.0f / (sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f) /
            (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f);
  float l = b.left * k, rt = b.right * k, bt = b.bottom * k, tp = b.top * k;
  // Borders wider than the rectangle shrink together, as a small button still shows its rim.
  if (l + rt > r.width && l + rt > 0) {
    // Borders of 30 and 10 in a width of 20 scale by 0.5 to 15 and 5, so the columns never
    // overlap.
    float s = r.width / (l + rt);
    l *= s;
    rt *= s;
  }
  if (bt + tp > r.height && bt + tp > 0) {
    float s = r.height / (bt + tp);
    bt *= s;
    tp *= s;
  }
  float xs[4] = {r.x, r.x + l, r.x + r.width - rt, r.x + r.width};
  float ys[4] = {r.y, r.y + bt, r.y + r.height - tp, r.y + r.height};
  Vec2 uvMin = sprite->uvMin(), uvMax = sprite->uvMax();
  float pw = sprite->rect.width, ph = sprite->rect.height;
  // Cuts in the sprite's own pixels, left unscaled: shrinking the borders on screen must not
  // change which part of the picture they show.
  float px[4] = {0, b.left, pw - b.right, pw};
  float py[4] = {0, b.bottom, ph - b.top, ph};
  auto u = [&](float p) { return pw > 0 ? Lerp(uvMin.x, uvMax.x, p / pw) : uvMin.x; };
  auto v = [&](float p) { return ph > 0 ? Lerp(uvMin.y, uvMax.y, p / ph) : uvMin.y; };
  for (int iy = 0; iy < 3; ++iy)
    for (int ix = 0; ix < 3; ++ix)
      AddLocalQuad(out, sprite->texture, {xs[ix], ys[iy], xs[ix + 1] - xs[ix], ys[iy + 1] - ys[iy]},
                   {u(px[ix]), v(py[iy])}, {u(px[ix + 1]), v(py[iy + 1])}, c);
}

// ---------------------------------------------------------------- raw image

void RawImage::SetNativeSize() {
  if (!texture) return;
  RectTransform& r = rectTransform();
  // One canvas unit per texel of the part uvRect selects.
  r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, texture->width() * uvRect.width);
  r.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, texture->height() * uvRect.height);
}

bool RawImage::LayoutSize(int axis, LayoutValues& out) const {
  if (!texture) return false;
  // Only preferred is written; min and flexible keep what the caller put there.
  out.preferred = axis == 0 ? texture->width() * uvRect.width : texture->height() * uvRect.height;
  return true;
}

void RawImage::Draw(DrawList& out, float alpha) {
  Color c = DrawColor(alpha);
  if (c.a <= 0) return;
  // uvRect counts v from the bottom; device coordinates count it from the top row.
  Vec2 uv0{uvRect.x, 1.0f - uvRect.y}, uv1{uvRect.x + uvRect.width, 1.0f - (uvRect.y + uvRect.height)};
  Rect r = rectTransform().rect();
  if (preserveAspect && texture)
    r = FitAspect(r, texture->width() * uvRect.width, texture->height() * uvRect.height, rectTransform().pivot());
  AddLocalQuad(out, texture, r, uv0, uv1, c);
}

}  // namespace engine
