#pragma once

#include <string>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

// UI text in the app font: size, colour (fades and colour tweens never re-lay it out),
// alignment, best fit between a minimum and a maximum size, line spacing, rich-text
// colour, bold, size and link tags. The laid-out runs and their textures are kept until
// the text, a setting or the rectangle's size changes.
class Text : public Clonable<Text, Graphic>, public LayoutSource {
 public:
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1.0f;
  bool supportRichText = true;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

  const std::string& text() const { return text_; }
  void SetText(std::string text);

  // The size that fits one line per paragraph, and the height at the current width.
  float preferredWidth() const;
  float preferredHeight() const;
  // The layout for the current text, settings and rectangle.
  const TextLayout& layout() const;
  // The size best fit chose (fontSize without best fit).
  int fontSizeUsed() const { return layout().fontSize; }

  // The link under a screen point: its index and id, or -1 and "".
  int FindLinkIndexAt(Vec2 screenPoint) const;
  std::string FindLinkAt(Vec2 screenPoint) const;

  void Draw(DrawList& out, float alpha) override;
  bool LayoutSize(int axis, LayoutValues& out) const override;

 private:
  TextSettings Settings(Vec2 extents) const;

  std::string text_;
  struct Cache {
    bool valid = false;
    std::string text;
    TextSettings settings;
    FontRasterizer* font = nullptr;
    TextLayout layout;
    std::vector<TextRun> runs;  // rasterised lazily when first drawn
    bool rasterised = false;
    float rasterScale = 1.0f;
  };
  mutable Cache cache_;
  struct Preferred {
    std::string text;
    TextSettings settings;
    float width = 0;
    bool valid = false;
  };
  mutable Preferred prefW_, prefH_;
};

}  // namespace engine
