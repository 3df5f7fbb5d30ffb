#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

enum class FontStyle { Normal, Bold };

// Vertical measures of the app font at one pixel size.
struct FontMetrics {
  float ascent = 0;      // baseline to top, positive
  float descent = 0;     // baseline to bottom, positive
  float lineHeight = 0;  // baseline-to-baseline distance
};

// A run of text drawn into a texture: white glyphs whose alpha is their coverage, so a
// renderer tints it with the vertex colour (rich-text colour spans reuse one run texture
// per colour-less run). The texture is `width` wide (the advance, rounded up) and
// `lineHeight` tall with the baseline `ascent` pixels below its top row.
struct TextRun {
  std::shared_ptr<Texture> texture;  // null for an empty or unrenderable run
  float advance = 0;
  FontMetrics metrics;
};

// The app font (Andika; Bold when installed, otherwise a synthesised bold). The SDL
// backend implements it with SDL_ttf and registers it with engine::InstallSdlServices.
//
// Reaching it: `FontRasterizer::Get()` (the current engine's service, else the process
// default). Sizes are whole pixels; the rasterizer keeps one open font per size.
// Rasterize() caches its results by (text, size, style), so layout code may call it each
// frame, but text that does not change should keep its TextRun. Main thread only.
class FontRasterizer {
 public:
  virtual ~FontRasterizer() = default;

  virtual FontMetrics Metrics(int pixelSize, FontStyle style = FontStyle::Normal) = 0;
  // The advance width in pixels of a UTF-8 run (kerning included).
  virtual float MeasureAdvance(std::string_view utf8, int pixelSize, FontStyle style = FontStyle::Normal) = 0;
  // Draws a UTF-8 run (no line breaks: layout splits lines) into a white texture.
  virtual TextRun Rasterize(std::string_view utf8, int pixelSize, FontStyle style = FontStyle::Normal) = 0;

  static FontRasterizer* Get();
  static void SetDefault(std::shared_ptr<FontRasterizer> font);
};

}  // namespace engine
