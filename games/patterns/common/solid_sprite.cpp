/*
 * Fills a 4 x 4 texture with one colour and wraps it in a sprite at 4 pixels per unit, giving 4 /
 * 4 = 1 unit a side.
 */
#include "games/patterns/common/solid_sprite.h"

#include <vector>

#include "engine/render/texture.h"

namespace Zentaly::Games::Patterns {

std::shared_ptr<engine::Sprite> SolidSprite(engine::Color colour, engine::Vec2 pivot, const std::string& name) {
  constexpr int Side = 4;
  std::vector<uint8_t> rgba(Side * Side * 4);
  for (int i = 0; i < Side * Side; ++i) {
    uint8_t* p = &rgba[i * 4];
    // Channels must lie in 0..1; the cast truncates, so 0.5 becomes 127.
    p[0] = static_cast<uint8_t>(colour.r * 255), p[1] = static_cast<uint8_t>(colour.g * 255);
    p[2] = static_cast<uint8_t>(colour.b * 255), p[3] = static_cast<uint8_t>(colour.a * 255);
  }
  auto texture = engine::Texture::Create(Side, Side, std::move(rgba), name);
  return engine::Sprite::Create(texture, {0, 0, Side, Side}, pivot, Side, name);
}

}  // namespace Zentaly::Games::Patterns
