/*
 * Draws a block of text in the world as textured quads, one per styled run. Draw works out how
 * many screen pixels an em covers, rounds that to a stepped raster size and passes it to Layout,
 * which fills pieces_ and blockPixels_ in raster pixels. LocalBlock then scales those pixels to
 * local units and places the block by its anchor. bounds() shares the same cached layout, so
 * laidSize_ must match the pixels held in pieces_ whenever either of them converts.
 */
#include "engine/render/text_mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Raster sizes come in steps of about 9% so a text being zoomed reuses a few rasters.
int QuantizeSize(float px) {
  px = std::clamp(px, 4.0f, 256.0f);
  // Rounds the exponent to eighths, eight steps per doubling: 100 px gives log2 6.64, rounded to
  // 6.625, which is 99 px. Sizes from 95 to 103 all land on 99.
  float step = std::round(std::log2(px) * 8.0f) / 8.0f;
  return std::max(4, static_cast<int>(std::round(std::exp2(step))));
}

}  // namespace

// The laid* fields are the cache key and must cover every input that changes the rasters. The
// mesh's color is left out because Draw multiplies it in, so a tint or fade costs no new layout.
void TextMesh::Layout(int pixelSize) const {
  if (laidSize_ == pixelSize && laidText_ == text && laidStyle_ == fontStyle && laidAlignment_ == alignment &&
      laidRich_ == richText && laidSpacing_ == lineSpacing)
    return;
  laidSize_ = pixelSize;
  laidText_ = text;
  laidStyle_ = fontStyle;
  laidAlignment_ = alignment;
  laidRich_ = richText;
  laidSpacing_ = lineSpacing;
  pieces_.clear();
  blockPixels_ = {};
  FontRasterizer* font = FontRasterizer::Get();
  if (!font || text.empty()) return;
  TextSettings settings;
  settings.fontSize = pixelSize;
  settings.fontStyle = fontStyle;
  settings.lineSpacing = lineSpacing;
  settings.richText = richText;
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  // First the block's size, then the lines aligned inside a box of exactly that size.
  settings.extents = {1e6f, 1e6f};
  settings.alignment = TextAnchor::UpperLeft;
  Vec2 size = LayoutText(*font, text, settings).textSize;
  // The measured size becomes the box, so a centred or right-aligned line shifts against the
  // widest line.
  settings.extents = size;
  settings.alignment = alignment == TextAlignment::Left     ? TextAnchor::UpperLeft
                       : alignment == TextAlignment::Center ? TextAnchor::UpperCenter
                                                            : TextAnchor::UpperRight;
  TextLayout layout = LayoutText(*font, text, settings);
  blockPixels_ = size;
  for (const GlyphRun& g : layout.runs) {
    if (g.text.empty()) continue;
    Piece p;
    p.run = font->Rasterize(g.text, g.size > 0 ? g.size : pixelSize, g.style);
    p.rect = g.rect;
    p.color = g.color;
    // Runs without a texture are dropped here, which lets Draw dereference the texture unchecked.
    if (p.run.texture) pieces_.push_back(std::move(p));
  }
}

Rect TextMesh::LocalBlock() const {
  // Local units per raster pixel: an em of 1 unit laid at 99 px gives 1/99, so a change of raster
  // size leaves the text about as large in the world.
  float k = laidSize_ > 0 ? EmWorld() / laidSize_ : 0.0f;
  float w = blockPixels_.x * k, h = blockPixels_.y * k;
  // Relies on TextAnchor listing three columns per row, top row first. MiddleCenter is 4: column
  // 1, row 1, so the block starts at (-w/2, -h/2).
  int a = static_cast<int>(anchor);
  float x = (a % 3 == 0) ? 0 : (a % 3 == 1) ? -w * 0.5f : -w;
  float y = (a / 3 == 0) ? -h : (a / 3 == 1) ? -h * 0.5f : 0;
  return {x, y, w, h};
}

Bounds TextMesh::bounds() const {
  // Keeps the last drawn raster size, or 32 before any layout exists.
  if (laidSize_ == 0 || laidText_ != text) Layout(laidSize_ ? laidSize_ : 32);
  Rect r = LocalBlock();
  Affine m = transform().localToWorld();
  // All four corners are transformed, since a rotated block can reach its extremes at any of them.
  Bounds b{m.Point({r.x, r.y, 0}), {}};
  b.Encapsulate(m.Point({r.x + r.width, r.y, 0}));
  b.Encapsulate(m.Point({r.x + r.width, r.y + r.height, 0}));
  b.Encapsulate(m.Point({r.x, r.y + r.height, 0}));
  return b;
}

void TextMesh::Draw(RenderContext& ctx) {
  if (text.empty() || color.a <= 0) return;
  float scaleY = std::fabs(transform().lossyScale().y);
  Layout(QuantizeSize(EmWorld() * scaleY * ctx.pixelsPerUnit()));
  if (pieces_.empty()) return;
  Rect block = LocalBlock();
  float k = EmWorld() / laidSize_;
  Affine m = transform().localToWorld();
  for (const Piece& p : pieces_) {
    const Texture& t = *p.run.texture;
    // The raster's bottom row is the run's bottom (baseline - descent).
    float x0 = block.x + p.rect.x * k, y0 = block.y + p.rect.y * k;
    float x1 = x0 + t.width() * k, y1 = y0 + t.height() * k;
    const Vec3 corners[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    // Texture rows run top first, so the quad's bottom edge takes v = 1.
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    Color c = p.color * color;
    uint32_t base = static_cast<uint32_t>(ctx.vertices.size());
    for (int i = 0; i < 4; ++i) ctx.vertices.push_back({ctx.WorldToScreen(m.Point(corners[i])), uv[i], c});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) ctx.indices.push_back(base + i);
    // Each piece has its own texture, so it is flushed before the next one is added.
    ctx.Flush(&t);
  }
}

}  // namespace engine
