#include "engine/render/text_mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Raster sizes come in steps of about 9% so a text being zoomed reuses a few rasters.
int QuantizeSize(float px) {
  px = std::clamp(px, 4.0f, 256.0f);
  float step = std::round(std::log2(px) * 8.0f) / 8.0f;
  return std::max(4, static_cast<int>(std::round(std::exp2(step))));
}

}  // namespace

void TextMesh::Layout(int pixelSize) const {
  if (laidSize_ == pixelSize && laidText_ == text && laidStyle_ == fontStyle) return;
  laidSize_ = pixelSize;
  laidText_ = text;
  laidStyle_ = fontStyle;
  lines_.clear();
  FontRasterizer* font = FontRasterizer::Get();
  float toWorld = EmWorld() / pixelSize;
  FontMetrics m = font ? font->Metrics(pixelSize, fontStyle)
                       : FontMetrics{pixelSize * 0.8f, pixelSize * 0.2f, pixelSize * 1.2f};
  lineHeight_ = m.lineHeight * toWorld * lineSpacing;
  ascent_ = m.ascent * toWorld;
  size_t start = 0;
  for (;;) {
    size_t nl = text.find('\n', start);
    std::string_view part(text.data() + start, (nl == std::string::npos ? text.size() : nl) - start);
    if (!part.empty() && part.back() == '\r') part.remove_suffix(1);
    Line line;
    if (font) line.run = font->Rasterize(part, pixelSize, fontStyle);
    line.width = line.run.advance * toWorld;
    lines_.push_back(std::move(line));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
}

Rect TextMesh::LocalBlock() const {
  float w = 0;
  for (auto& l : lines_) w = std::max(w, l.width);
  float h = lineHeight_ * static_cast<float>(lines_.size());
  int a = static_cast<int>(anchor);
  float x = (a % 3 == 0) ? 0 : (a % 3 == 1) ? -w * 0.5f : -w;
  float y = (a / 3 == 0) ? -h : (a / 3 == 1) ? -h * 0.5f : 0;
  return {x, y, w, h};
}

Bounds TextMesh::bounds() const {
  if (laidSize_ == 0 || laidText_ != text) Layout(laidSize_ ? laidSize_ : 32);
  Rect r = LocalBlock();
  Affine m = transform().localToWorld();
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
  Rect block = LocalBlock();
  Affine m = transform().localToWorld();
  float y = block.y + block.height;  // top of the first line
  for (const Line& line : lines_) {
    if (line.run.texture) {
      float x = alignment == TextAlignment::Left     ? block.x
                : alignment == TextAlignment::Center ? block.x + (block.width - line.width) * 0.5f
                                                     : block.x + block.width - line.width;
      const Texture& t = *line.run.texture;
      float toWorld = EmWorld() / laidSize_;
      float w = t.width() * toWorld, h = t.height() * toWorld;
      // The raster's baseline sits `ascent` below its top; the line's does too.
      float top = y;
      const Vec3 corners[4] = {{x, top - h, 0}, {x + w, top - h, 0}, {x + w, top, 0}, {x, top, 0}};
      const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
      uint32_t base = static_cast<uint32_t>(ctx.vertices.size());
      for (int i = 0; i < 4; ++i) ctx.vertices.push_back({ctx.WorldToScreen(m.Point(corners[i])), uv[i], color});
      for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) ctx.indices.push_back(base + i);
      ctx.Flush(&t);
    }
    y -= lineHeight_;
  }
}

}  // namespace engine
