/*
 * Makes sprites, which are rectangles of a shared texture with a pivot and a pixel scale, and
 * works out their local box, texture coordinates and outlines. Outlines pass through a chain:
 * pixels are marked on a grid of cells, boundary edges are linked into loops, and the loops are
 * simplified and scaled to local units around the pivot. The result stays in the sprite until the
 * texture's version changes. CutSprite instead builds a new texture from the chosen pixels.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/log.h"

namespace engine {

namespace {
// Built on first use, so a lookup can be set even during static initialisation. Until then it is
// empty and Find returns null.
Sprite::Lookup& LookupFn() {
  static Sprite::Lookup fn;
  return fn;
}
}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot,
                                       float pixelsPerUnit, std::string name) {
  auto s = std::make_shared<Sprite>();
  // The name has to be read before the pointer is moved away below.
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

// The pivot is a fraction of the size and lands on the local origin: pivot (0.5, 0.5) with size
// (2, 1) gives (-1, -0.5, 2, 1).
Rect Sprite::localRect() const {
  Vec2 s = size();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Bounds Sprite::bounds() const {
  Rect r = localRect();
  return {{r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0}, {r.width, r.height, 0}};
}

Color Sprite::GetPixel(int x, int y) const {
  if (!texture) return Color::Clear();
  return texture->GetPixel(static_cast<int>(rect.x) + x, static_cast<int>(rect.y) + y);
}

// v runs opposite to rect.y, so uvMin holds the larger v: y 64 and height 64 in a texture 256 high
// give v 0.75 here and 0.5 in uvMax.
Vec2 Sprite::uvMin() const {
  if (!texture || texture->width() == 0 || texture->height() == 0) return {0, 1};
  return {rect.x / texture->width(), 1.0f - rect.y / texture->height()};
}

Vec2 Sprite::uvMax() const {
  if (!texture || texture->width() == 0 || texture->height() == 0) return {1, 0};
  return {(rect.x + rect.width) / texture->width(), 1.0f - (rect.y + rect.height) / texture->height()};
}

namespace {

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float len2 = Vec2::Dot(ab, ab);
  // A zero-length segment gives the distance to a. Simplify needs this for a closed loop, whose
  // two ends coincide.
  float t = len2 > 0 ? std::clamp(Vec2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return Vec2::Distance(p, a + ab * t);
}

// Splits at the point farthest from the chord while it lies beyond tol. Only the start of each
// kept piece is written, so pts[b] is left to the caller and a closed loop does not repeat its
// first corner.
void Simplify(const std::vector<Vec2>& pts, size_t a, size_t b, float tol, std::vector<Vec2>& out) {
  float best = -1;
  size_t at = a;
  for (size_t i = a + 1; i < b; ++i) {
    float d = SegmentDistance(pts[i], pts[a], pts[b]);
    if (d > best) best = d, at = i;
  }
  if (best > tol) {
    Simplify(pts, a, at, tol, out);
    Simplify(pts, at, b, tol, out);
  } else {
    out.push_back(pts[a]);
  }
}

float SignedArea(const std::vector<Vec2>& loop) {
  float a = 0;
  for (size_t i = 0; i < loop.size(); ++i) a += Vec2::Cross(loop[i], loop[(i + 1) % loop.size()]);
  return a * 0.5f;
}

// Outer outlines (counter-clockwise) of the cells marked inside, on a grid of cells.
std::vector<std::vector<Vec2>> TraceCells(const std::vector<uint8_t>& inside, int gw, int gh) {
  // Cells beyond the grid count as outside, so shapes touching the border still get closed edges.
  auto in = [&](int x, int y) { return x >= 0 && y >= 0 && x < gw && y < gh && inside[y * gw + x]; };
  // Directed boundary edges with the inside on their left, keyed by their start corner.
  std::multimap<std::pair<int, int>, std::pair<int, int>> edges;
  for (int y = 0; y < gh; ++y)
    for (int x = 0; x < gw; ++x) {
      if (!in(x, y)) continue;
      if (!in(x, y - 1)) edges.insert({{x, y}, {x + 1, y}});
      if (!in(x + 1, y)) edges.insert({{x + 1, y}, {x + 1, y + 1}});
      if (!in(x, y + 1)) edges.insert({{x + 1, y + 1}, {x, y + 1}});
      if (!in(x - 1, y)) edges.insert({{x, y + 1}, {x, y}});
    }
  std::vector<std::vector<Vec2>> loops;
  while (!edges.empty()) {
    auto it = edges.begin();
    std::pair<int, int> start = it->first, cur = it->second;
    edges.erase(it);
    std::vector<Vec2> loop{{static_cast<float>(start.first), static_cast<float>(start.second)}};
    // Every corner ends as many edges as it starts, so the walk returns to its start. Where two
    // cells touch only diagonally, two edges share a start corner, hence the multimap.
    while (cur != start) {
      loop.push_back({static_cast<float>(cur.first), static_cast<float>(cur.second)});
      auto next = edges.find(cur);
      if (next == edges.end()) break;
      cur = next->second;
      edges.erase(next);
    }
    // Loops around holes run clockwise, have negative area and are dropped.
    if (loop.size() >= 3 && SignedArea(loop) > 0) loops.push_back(std::move(loop));
  }
  return loops;
}

}  // namespace

const std::vector<std::vector<Vec2>>& Sprite::Outlines(uint8_t alphaCutoff) const {
  if (outlinesDone_ && (!texture || outlinesVersion_ == texture->version())) return outlines_;
  // Set before the early return, so an empty result is cached too.
  outlinesDone_ = true;
  outlinesVersion_ = texture ? texture->version() : 0;
  outlines_.clear();
  int w = static_cast<int>(rect.width), h = static_cast<int>(rect.height);
  if (!texture || w <= 0 || h <= 0) return outlines_;
  // Large pictures are traced on a coarser grid: a cell is inside when any of its pixels is.
  int block = std::max(1, (std::max(w, h) + 95) / 96);
  int gw = (w + block - 1) / block, gh = (h + block - 1) / block;
  std::vector<uint8_t> inside(static_cast<size_t>(gw) * gh, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (GetPixel(x, y).a * 255.0f >= alphaCutoff) inside[(y / block) * gw + x / block] = 1;
  Vec2 piv = pivotPixels();
  for (auto& loop : TraceCells(inside, gw, gh)) {
    std::vector<Vec2> simple;
    loop.push_back(loop.front());
    // The tolerance is in cells, not pixels. A lone cell keeps just two corners, as the others lie
    // 0.71 from its diagonal, and is skipped below.
    Simplify(loop, 0, loop.size() - 1, 0.75f, simple);
    if (simple.size() < 3) continue;
    // The last cell can overhang the picture, so corners are clamped: 67 cells of 3 reach 201, cut
    // to 200.
    for (Vec2& p : simple)
      p = {(std::min(p.x * block, static_cast<float>(w)) - piv.x) / pixelsPerUnit,
           (std::min(p.y * block, static_cast<float>(h)) - piv.y) / pixelsPerUnit};
    outlines_.push_back(std::move(simple));
  }
  return outlines_;
}

std::shared_ptr<Sprite> CutSprite(const Texture& texture, Rect rect, Vec2 pivot, float pixelsPerUnit,
                                  std::string name) {
  // Grows to whole pixels, then clips to the texture: x 10.2 with width 5.5 covers columns 10 to
  // 15. The pivot applies to this final piece.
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

// The rectangle is relative to the sprite's own corner, but is clipped only to the texture.
std::shared_ptr<Sprite> CutSprite(const Sprite& sprite, Rect rect, Vec2 pivot) {
  if (!sprite.texture) return nullptr;
  Rect r(sprite.rect.x + rect.x, sprite.rect.y + rect.y, rect.width, rect.height);
  return CutSprite(*sprite.texture, r, pivot, sprite.pixelsPerUnit, sprite.name);
}

}  // namespace engine
