#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bounds.h"
#include "engine/render/texture.h"

namespace engine {

// Borders of a nine-slice sprite in pixels: left, bottom, right, top.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

// A rectangle of a texture with a pivot, shared between every renderer that shows it.
// `rect` is in texture pixels with its origin at the texture's bottom-left corner;
// `pivot` is normalized within the rect ((0.5, 0.5) is the centre).
class Sprite {
 public:
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                        Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                        std::string name = "");
  // The whole texture, pivot at the centre.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f);

  std::shared_ptr<Texture> texture;
  Rect rect;
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  std::string name;
  SpriteBorder border;  // for sliced drawing

  // The picture's box in local world units, the pivot at the origin.
  Bounds bounds() const;
  // The same as a rectangle (left, bottom, width, height).
  Rect localRect() const;
  Vec2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
  // The pivot in pixels from the rect's bottom-left corner.
  Vec2 pivotPixels() const { return {pivot.x * rect.width, pivot.y * rect.height}; }
  // A pixel of the rect, (x, y) from the rect's bottom-left corner.
  Color GetPixel(int x, int y) const;
  // Texture coordinates (0..1, v from the top row) of the rect's corners.
  Vec2 uvMin() const;  // bottom-left
  Vec2 uvMax() const;  // top-right

  // Sprites by name for swaps (animation sprite tracks, SpriteSwappable): the asset
  // catalogue installs the lookup; without one Find returns null.
  using Lookup = std::function<std::shared_ptr<Sprite>(std::string_view name)>;
  static void SetLookup(Lookup lookup);
  static std::shared_ptr<Sprite> Find(std::string_view name);

  // Closed outlines around the pixels whose alpha is at least `alphaCutoff`, in local world
  // units (what polygon colliders are built from). Computed once and cached.
  const std::vector<std::vector<Vec2>>& Outlines(uint8_t alphaCutoff = 25) const;

 private:
  mutable std::vector<std::vector<Vec2>> outlines_;
  mutable bool outlinesDone_ = false;
  mutable uint64_t outlinesVersion_ = 0;
};

// Copies `rect` (texture pixels, origin bottom-left) of `texture` into a NEW texture and
// returns a sprite over all of it: pictures cut apart at run time stay independent of
// the source. A rect reaching outside the texture is clipped; an empty one gives null.
std::shared_ptr<Sprite> CutSprite(const Texture& texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                  float pixelsPerUnit = 100.0f, std::string name = "");
// The same with `rect` relative to the sprite's own rect.
std::shared_ptr<Sprite> CutSprite(const Sprite& sprite, Rect rect, Vec2 pivot = {0.5f, 0.5f});

}  // namespace engine
