#pragma once

#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// Marks where renderers with a mask interaction show: its sprite's pixels with alpha at
// least `alphaCutoff` are "inside". Masks are written before the world is drawn, so every
// renderer with VisibleInsideMask / VisibleOutsideMask is masked by all visible masks.
// The mask itself is never seen.
class SpriteMask : public Clonable<SpriteMask, Renderer2D> {
 public:
  std::shared_ptr<Sprite> sprite;
  float alphaCutoff = 0.2f;

  Bounds bounds() const override;
  void Draw(RenderContext& ctx) override;
};

}  // namespace engine
