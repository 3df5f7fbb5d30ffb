#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/renderable.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

// Draws a sprite at its object's transform. The sprite's four corners go through the full
// world transform and are projected orthographically, so a rotation about x or y
// foreshortens it (90 degrees about y is edge-on and draws nothing).
class SpriteRenderer : public Clonable<SpriteRenderer, Renderer2D>,
                       public Tintable,
                       public SpriteSwappable,
                       public ShapeSource {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vec2 size{1, 1};  // world size in Sliced mode

  // World box of the drawn picture, also while hidden or inactive.
  Bounds bounds() const override;
  void Draw(RenderContext& ctx) override;

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  // Swaps the sprite for the one Sprite::Find returns; an unknown name keeps the old one.
  void SetSpriteByName(std::string_view name) override;
  bool LocalBounds(Rect& out) const override;
  std::vector<std::vector<Vec2>> LocalOutlines() const override;

  // The four projected world corners (bottom-left, bottom-right, top-right, top-left).
  bool WorldCorners(Vec3 out[4]) const;
};

}  // namespace engine
