#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/font.h"

namespace engine {

// Where text sits in its box.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
  Vec2 extents;  // the box's width and height
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  Color color = Color::White();
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1.0f;
  bool richText = true;
  // Best fit: the largest size in [minSize, maxSize] at which the text fits the box.
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

  bool operator==(const TextSettings&) const = default;
};

// A piece of text with one style, as rich-text tags leave it.
struct RichSpan {
  std::string text;
  Color color;
  bool bold = false;
  int size = 0;   // 0: the layout's size
  int link = -1;  // index into the link ids, or -1
};

// Splits `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, `<color=name>`, `<b>`, `<i>` (dropped: the
// app font has no italic), `<size=N>` and `<link="id">` tags from the text. A tag that is
// not understood, or a closing tag without its opening, stays as literal text.
std::vector<RichSpan> ParseRichText(std::string_view text, Color baseColor,
                                    std::vector<std::string>* linkIds);
// "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white", ...).
bool ParseHtmlColor(std::string_view text, Color& out);

// One line's worth of one style, ready to be rasterised and drawn. Coordinates are in the
// box: origin at its bottom-left corner, y up.
struct GlyphRun {
  std::string text;
  Rect rect;  // left, bottom (baseline - descent), advance, ascent + descent
  float baseline = 0;
  int size = 0;
  FontStyle style = FontStyle::Normal;
  Color color;
  int link = -1;
  int line = 0;
};

struct TextLayout {
  std::vector<GlyphRun> runs;
  std::vector<std::string> links;
  int fontSize = 0;  // the size used (best fit picks it)
  int lineCount = 0;
  Vec2 textSize;     // the widest line and the total height of the lines
  bool fits = true;  // nothing was cut off and nothing overflows the box
  // The link under a point of the box, or -1.
  int FindLinkAt(Vec2 boxPoint) const;
};

// Lays out `text` in the box: words wrap at spaces (a word wider than the box breaks
// between characters), "\n" breaks lines, lines are aligned in the box.
TextLayout LayoutText(FontRasterizer& font, std::string_view text, const TextSettings& settings);
// The width the text needs on one line per paragraph, and the height it needs at `width`.
float PreferredTextWidth(FontRasterizer& font, std::string_view text, const TextSettings& settings);
float PreferredTextHeight(FontRasterizer& font, std::string_view text, const TextSettings& settings,
                          float width);

// UTF-8 helpers shared by text users (input fields count and mask characters).
size_t Utf8Length(std::string_view s);
// The byte length of the code point starting at s[i] (1 for broken bytes).
size_t Utf8CharLength(std::string_view s, size_t i);
// Drops the last code point.
void Utf8PopBack(std::string& s);

}  // namespace engine
