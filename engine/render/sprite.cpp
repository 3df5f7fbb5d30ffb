#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {
Sprite::Lookup& LookupFn() {
  static Sprite::Lookup fn;
  return fn;
}
}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit,
                                       std::string name) {
  auto s = std::make_shared<Sprite>();
  if (name.empty() && texture) name = texture->name();
  s->texture = std::move(texture);
  s->rect = rect;
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  s->name = std::move(name);
  return s;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
  if (!texture) return nullptr;
  Rect r(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
  return Create(std::move(texture), r, {0.5f, 0.5f}, pixelsPerUnit);
}

void Sprite::SetLookup(Lookup lookup) { LookupFn() = std::move(lookup); }

std::shared_ptr<Sprite> Sprite::Find(std::string_view name) {
  auto& fn = LookupFn();
  return fn ? fn(name) : nullptr;
}

Rect Sprite::bounds() const {
  Vec2 s = size();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Color Sprite::GetPixel(int x, int y) const {
  if (!texture) return Color::Clear();
  return texture->GetPixel(static_cast<int>(rect.x) + x, static_cast<int>(rect.y) + y);
}

Vec2 Sprite::uvMin() const {
  if (!texture || texture->width() == 0 || texture->height() == 0) return {0, 1};
  return {rect.x / texture->width(), 1.0f - rect.y / texture->height()};
}

Vec2 Sprite::uvMax() const {
  if (!texture || texture->width() == 0 || texture->height() == 0) return {1, 0};
  return {(rect.x + rect.width) / texture->width(), 1.0f - (rect.y + rect.height) / texture->height()};
}

const std::vector<std::vector<Vec2>>& Sprite::Outlines(uint8_t) const {
  if (!outlinesDone_) {
    Rect b = bounds();
    outlines_ = {{{b.x, b.y}, {b.x + b.width, b.y}, {b.x + b.width, b.y + b.height}, {b.x, b.y + b.height}}};
    outlinesDone_ = true;
  }
  return outlines_;
}

std::shared_ptr<Sprite> CutSprite(const Texture& texture, Rect rect, Vec2 pivot, float pixelsPerUnit,
                                  std::string name) {
  int x0 = std::max(0, static_cast<int>(std::floor(rect.x)));
  int y0 = std::max(0, static_cast<int>(std::floor(rect.y)));
  int x1 = std::min(texture.width(), static_cast<int>(std::ceil(rect.x + rect.width)));
  int y1 = std::min(texture.height(), static_cast<int>(std::ceil(rect.y + rect.height)));
  if (x1 <= x0 || y1 <= y0) {
    log::Warning("CutSprite: empty rectangle on " + texture.name());
    return nullptr;
  }
  int w = x1 - x0, h = y1 - y0;
  if (name.empty()) name = texture.name();
  auto tex = Texture::Create(w, h, texture.GetPixels(x0, y0, w, h), name);
  tex->filterMode = texture.filterMode;
  return Sprite::Create(tex, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), pivot, pixelsPerUnit,
                        std::move(name));
}

std::shared_ptr<Sprite> CutSprite(const Sprite& sprite, Rect rect, Vec2 pivot) {
  if (!sprite.texture) return nullptr;
  Rect r(sprite.rect.x + rect.x, sprite.rect.y + rect.y, rect.width, rect.height);
  return CutSprite(*sprite.texture, r, pivot, sprite.pixelsPerUnit, sprite.name);
}

}  // namespace engine
