/*
 * Finds the font rasterizer: the current engine's service wins, otherwise the process-wide
 * default, which is null until SetDefault() has been given one.
 */
#include "engine/render/font.h"

#include "engine/core/engine.h"

namespace engine {

namespace {
std::shared_ptr<FontRasterizer>& Default() {
  static std::shared_ptr<FontRasterizer> f;
  return f;
}
}  // namespace

FontRasterizer* FontRasterizer::Get() {
  if (Engine* e = Engine::TryCurrent())
    if (auto* f = e->Service<FontRasterizer>()) return f;
  return Default().get();
}

void FontRasterizer::SetDefault(std::shared_ptr<FontRasterizer> font) { Default() = std::move(font); }

}  // namespace engine
