#pragma once

#include <string>
#include <vector>

#include "engine/core/renderable.h"
#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

namespace engine {

// How the lines of a block line up with each other.
enum class TextAlignment { Left, Center, Right };

// Text drawn in the world with the app font. `fontSize` 10 with characterSize 1 makes a
// line one world unit tall (the em), scaled by the transform. Lines break at '\n'; rich
// text tags (colour, bold, size) apply, the colours multiplied by `color`. `anchor` says
// which point of the block sits at the object's position.
// The text is rasterised at about its size on screen, in steps, so a zoom does not
// re-rasterise every frame and an unchanged text is never rasterised again.
class TextMesh : public Clonable<TextMesh, Renderer2D>, public Tintable {
 public:
  std::string text;
  float fontSize = 10.0f;
  float characterSize = 1.0f;
  float lineSpacing = 1.0f;
  FontStyle fontStyle = FontStyle::Normal;
  Color color = Color::White();
  TextAlignment alignment = TextAlignment::Center;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  bool richText = true;

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  Bounds bounds() const override;
  void Draw(RenderContext& ctx) override;

 private:
  struct Piece {
    TextRun run;
    Rect rect;  // raster pixels in the block, origin bottom-left
    Color color;
  };
  // Lays out at `pixelSize` raster pixels per em; reuses the last layout when nothing changed.
  void Layout(int pixelSize) const;
  float EmWorld() const { return fontSize * characterSize * 0.1f; }
  Rect LocalBlock() const;  // the block in local units

  mutable std::vector<Piece> pieces_;
  mutable Vec2 blockPixels_;
  mutable std::string laidText_;
  mutable int laidSize_ = 0;
  mutable FontStyle laidStyle_ = FontStyle::Normal;
  mutable TextAlignment laidAlignment_ = TextAlignment::Center;
  mutable bool laidRich_ = true;
  mutable float laidSpacing_ = 1.0f;
};

}  // namespace engine
