#pragma once

#include <string>
#include <vector>

#include "engine/core/renderable.h"
#include "engine/render/font.h"
#include "engine/render/renderer.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };
// Which point of the text block sits at the object's position.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// Text drawn in the world with the app font. `fontSize` 10 with characterSize 1 makes a
// line one world unit tall (the em), scaled by the transform. Lines break at '\n'.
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

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  Bounds bounds() const override;
  void Draw(RenderContext& ctx) override;

 private:
  struct Line {
    TextRun run;
    float width = 0;  // in world units at scale 1
  };
  // Lays out at `pixelSize` raster pixels per em; reuses the last layout when nothing changed.
  void Layout(int pixelSize) const;
  float EmWorld() const { return fontSize * characterSize * 0.1f; }
  Rect LocalBlock() const;  // the block in local units

  mutable std::vector<Line> lines_;
  mutable std::string laidText_;
  mutable int laidSize_ = 0;
  mutable FontStyle laidStyle_ = FontStyle::Normal;
  mutable float lineHeight_ = 0;  // world units at scale 1
  mutable float ascent_ = 0;
};

}  // namespace engine
