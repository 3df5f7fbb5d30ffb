/*
 * Turns a sprite, a transform and the flip flags into textured quads appended to the render
 * context, and answers questions about the same picture's box, corners and outlines. Boxes,
 * corners and drawing for SpriteRenderer start from LocalRect, so what is measured agrees with
 * what is drawn. DrawSprite then pushes vertices and indices and flushes them with the sprite's
 * texture. SpriteMask takes the same path, unflipped and in Simple mode.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/sprite_mask.h"

namespace engine {

namespace {

// The sprite's local rectangle in world units, mirrored around the pivot by the flips.
bool LocalRect(const Sprite* s, SpriteDrawMode mode, Vec2 slicedSize, bool flipX, bool flipY, Rect& out) {
  // On false `out` stays untouched, so callers need their own answer for a missing sprite.
  if (!s) return false;
  Rect r = s->localRect();
  // The pivot is a fraction of the size, so pivot (0.5, 0.5) with size (4, 2) gives the rectangle
  // (-2, -1, 4, 2).
  if (mode == SpriteDrawMode::Sliced)
    r = {-s->pivot.x * slicedSize.x, -s->pivot.y * slicedSize.y, slicedSize.x, slicedSize.y};
  // Mirroring moves the corner and keeps the width positive, which the quad code relies on: x -1
  // with width 3 spans -1..2 and becomes x -2, spanning -2..1.
  if (flipX) r.x = -(r.x + r.width);
  if (flipY) r.y = -(r.y + r.height);
  out = r;
  return true;
}

// All four corners are transformed because under a rotation any of them can be the extreme one.
Bounds BoundsOf(const Transform& t, const Rect& r) {
  Affine m = t.localToWorld();
  Vec3 c[4] = {m.Point({r.x, r.y, 0}), m.Point({r.x + r.width, r.y, 0}),
               m.Point({r.x + r.width, r.y + r.height, 0}), m.Point({r.x, r.y + r.height, 0})};
  Vec3 mn = c[0], mx = c[0];
  for (auto& p : c) {
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y), std::min(mn.z, p.z)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y), std::max(mx.z, p.z)};
  }
  return Bounds::FromMinMax(mn, mx);
}

// Draws one sprite as a quad (or nine quads when sliced) through `m`.
void DrawSprite(RenderContext& ctx, const Sprite& s, const Affine& m, Rect local, bool flipX, bool flipY,
                SpriteDrawMode mode, Color color) {
  // `local` is already mirrored, so swapping the texture coordinates is what turns the picture
  // around inside it.
  Vec2 uv0 = s.uvMin(), uv1 = s.uvMax();
  if (flipX) std::swap(uv0.x, uv1.x);
  if (flipY) std::swap(uv0.y, uv1.y);
  auto emit = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
    // Patches without area are dropped, such as the left column of a sprite with no left border.
    if (x1 <= x0 || y1 <= y0) return;
    // Indices count from the vertices already waiting in the context, so the base is taken before
    // pushing.
    uint32_t base = static_cast<uint32_t>(ctx.vertices.size());
    const Vec3 p[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    for (int i = 0; i < 4; ++i) ctx.vertices.push_back({ctx.WorldToScreen(m.Point(p[i])), uv[i], color});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) ctx.indices.push_back(base + i);
  };
  if (mode == SpriteDrawMode::Sliced && !s.border.empty() && s.texture) {
    // Nine patches: borders keep their size in world units, the middle stretches.
    float ppu = s.pixelsPerUnit;
    float bl = s.border.left / ppu, br = s.border.right / ppu, bb = s.border.bottom / ppu,
          bt = s.border.top / ppu;
    // Borders wider than the target shrink together: two of 0.3 in a width of 0.3 get a factor of
    // 0.5 and the middle column vanishes. The 1e-6 avoids dividing by zero when this axis has no
    // borders.
    float sx = std::min(1.0f, local.width / std::max(1e-6f, bl + br));
    float sy = std::min(1.0f, local.height / std::max(1e-6f, bb + bt));
    bl *= sx, br *= sx, bb *= sy, bt *= sy;
    float tw = static_cast<float>(s.texture->width()), th = static_cast<float>(s.texture->height());
    float xs[4] = {local.x, local.x + bl, local.x + local.width - br, local.x + local.width};
    float ys[4] = {local.y, local.y + bb, local.y + local.height - bt, local.y + local.height};
    // Texture coordinates use the unshrunk border pixels, so a squeezed border still shows its
    // whole picture.
    float us[4] = {s.rect.x / tw, (s.rect.x + s.border.left) / tw,
                   (s.rect.x + s.rect.width - s.border.right) / tw, (s.rect.x + s.rect.width) / tw};
    // v runs from the top row while the rect counts from the bottom: y 0 and height 64 in a 128
    // pixel texture give v from 1 to 0.5.
    float vs[4] = {1 - s.rect.y / th, 1 - (s.rect.y + s.border.bottom) / th,
                   1 - (s.rect.y + s.rect.height - s.border.top) / th, 1 - (s.rect.y + s.rect.height) / th};
    if (flipX) std::reverse(std::begin(us), std::end(us));
    if (flipY) std::reverse(std::begin(vs), std::end(vs));
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i)
        emit(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1]);
  } else {
    emit(local.x, local.y, local.x + local.width, local.y + local.height, uv0.x, uv0.y, uv1.x, uv1.y);
  }
  ctx.Flush(s.texture.get());
}

}  // namespace

Bounds SpriteRenderer::bounds() const {
  Rect r;
  if (!LocalRect(sprite.get(), drawMode, size, flipX, flipY, r)) return {transform().position(), {}};
  return BoundsOf(transform(), r);
}

// `out` is written only on true. The order follows the mirrored rectangle, so a flip does not
// change which index is bottom-left in local space.
bool SpriteRenderer::WorldCorners(Vec3 out[4]) const {
  Rect r;
  if (!LocalRect(sprite.get(), drawMode, size, flipX, flipY, r)) return false;
  Affine m = transform().localToWorld();
  out[0] = m.Point({r.x, r.y, 0});
  out[1] = m.Point({r.x + r.width, r.y, 0});
  out[2] = m.Point({r.x + r.width, r.y + r.height, 0});
  out[3] = m.Point({r.x, r.y + r.height, 0});
  return true;
}

void SpriteRenderer::Draw(RenderContext& ctx) {
  if (!sprite || color.a <= 0.0f) return;
  Rect r;
  // The result can be ignored, since LocalRect fails only for a null sprite and that case has
  // returned.
  LocalRect(sprite.get(), drawMode, size, flipX, flipY, r);
  DrawSprite(ctx, *sprite, transform().localToWorld(), r, flipX, flipY, drawMode, color);
}

void SpriteRenderer::SetSpriteByName(std::string_view name) {
  if (auto s = Sprite::Find(name))
    sprite = std::move(s);
  else
    log::Warning("Sprite not found: " + std::string(name));
}

bool SpriteRenderer::LocalBounds(Rect& out) const {
  return LocalRect(sprite.get(), drawMode, size, flipX, flipY, out);
}

std::vector<std::vector<Vec2>> SpriteRenderer::LocalOutlines() const {
  if (!sprite) return {};
  // This is a copy: Outlines returns the sprite's cached list, and flipping that in place would
  // change it for every renderer sharing the sprite.
  auto outlines = sprite->Outlines();
  if (flipX || flipY)
    for (auto& loop : outlines) {
      for (auto& p : loop) {
        if (flipX) p.x = -p.x;
        if (flipY) p.y = -p.y;
      }
      // One mirror reverses the direction of a loop, while two amount to a half turn and leave it
      // alone.
      if (flipX != flipY) std::reverse(loop.begin(), loop.end());  // keep the winding
    }
  return outlines;
}

Bounds SpriteMask::bounds() const {
  Rect r;
  if (!LocalRect(sprite.get(), SpriteDrawMode::Simple, {}, false, false, r))
    return {transform().position(), {}};
  return BoundsOf(transform(), r);
}

void SpriteMask::Draw(RenderContext& ctx) {
  if (!sprite) return;
  Rect r = sprite->localRect();
  DrawSprite(ctx, *sprite, transform().localToWorld(), r, false, false, SpriteDrawMode::Simple,
             Color::White());
}

}  // namespace engine
