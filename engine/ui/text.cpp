#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {

// Spans without a colour tag carry this marker, so the text's own colour is applied when
// drawing and a colour tween does not force a new layout.
constexpr Color kOwnColor{-1, -1, -1, -1};
bool IsOwnColor(Color c) { return c.r < 0; }

FontRasterizer* Font() {
  FontRasterizer* f = FontRasterizer::Get();
  static bool warned = false;
  if (!f && !warned) {
    warned = true;
    log::Error("Text: no font rasterizer is installed; texts stay empty");
  }
  return f;
}

}  // namespace

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  // Only text that sizes something (inside a layout group, or fitted) needs a new layout;
  // a clock label changing every frame does not re-lay its whole canvas.
  bool inGroup = false;
  if (Object* p = object().parent())
    for (auto* g : p->GetComponents<LayoutGroup>()) inGroup |= g->enabled();
  if (inGroup || GetComponent<ContentSizeFitter>()) LayoutRebuilder::MarkDirty();
}

TextSettings Text::Settings(Vec2 extents) const {
  TextSettings s;
  s.extents = extents;
  s.fontSize = fontSize;
  s.fontStyle = fontStyle;
  s.color = kOwnColor;
  s.alignment = alignment;
  s.lineSpacing = lineSpacing;
  s.richText = supportRichText;
  s.bestFit = resizeTextForBestFit;
  s.minSize = resizeTextMinSize;
  s.maxSize = resizeTextMaxSize;
  s.horizontalOverflow = horizontalOverflow;
  s.verticalOverflow = verticalOverflow;
  return s;
}

const TextLayout& Text::layout() const {
  FontRasterizer* font = Font();
  Rect r = rectTransform().rect();
  TextSettings s = Settings({r.width, r.height});
  if (cache_.valid && cache_.font == font && cache_.text == text_ && cache_.settings == s)
    return cache_.layout;
  cache_.valid = true;
  cache_.font = font;
  cache_.text = text_;
  cache_.settings = s;
  cache_.layout = font ? LayoutText(*font, text_, s) : TextLayout{};
  cache_.runs.clear();
  cache_.rasterised = false;
  return cache_.layout;
}

float Text::preferredWidth() const {
  FontRasterizer* font = Font();
  if (!font) return 0;
  TextSettings s = Settings({0, 0});
  if (!prefW_.valid || prefW_.text != text_ || !(prefW_.settings == s)) {
    prefW_ = {text_, s, PreferredTextWidth(*font, text_, s), true};
  }
  return prefW_.width;
}

float Text::preferredHeight() const {
  FontRasterizer* font = Font();
  if (!font) return 0;
  float w = rectTransform().rect().width;
  TextSettings s = Settings({w, 0});
  if (!prefH_.valid || prefH_.text != text_ || !(prefH_.settings == s)) {
    prefH_ = {text_, s, PreferredTextHeight(*font, text_, s, w), true};
  }
  return prefH_.width;
}

bool Text::LayoutSize(int axis, LayoutValues& out) const {
  out.min = 0;
  out.preferred = axis == 0 ? preferredWidth() : preferredHeight();
  out.flexible = 0;
  return true;
}

int Text::FindLinkIndexAt(Vec2 screenPoint) const {
  Vec2 local;
  RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, local);
  Rect r = rectTransform().rect();
  return layout().FindLinkAt(local - r.min());
}

std::string Text::FindLinkAt(Vec2 screenPoint) const {
  int i = FindLinkIndexAt(screenPoint);
  const TextLayout& l = layout();
  return i >= 0 && i < static_cast<int>(l.links.size()) ? l.links[i] : std::string();
}

void Text::Draw(DrawList& out, float alpha) {
  const TextLayout& l = layout();
  if (l.runs.empty() || !cache_.font) return;
  // Glyphs are drawn at the screen's pixel size (the canvas scale), not the reference
  // size, so text stays sharp on small and large windows alike. Local scales (punches)
  // do not count: they would re-rasterise every frame of the animation.
  Canvas* c = canvas();
  float scale = c ? c->rootCanvas()->scaleFactor() : 1.0f;
  if (!(scale > 0)) scale = 1.0f;
  if (!cache_.rasterised || cache_.rasterScale != scale) {
    cache_.runs.clear();
    for (const GlyphRun& run : l.runs) {
      int px = std::max(1, static_cast<int>(std::lround(run.size * scale)));
      cache_.runs.push_back(cache_.font->Rasterize(run.text, px, run.style));
    }
    cache_.rasterised = true;
    cache_.rasterScale = scale;
  }
  Rect r = rectTransform().rect();
  for (size_t i = 0; i < l.runs.size(); ++i) {
    const GlyphRun& run = l.runs[i];
    const TextRun& tr = cache_.runs[i];
    if (!tr.texture) continue;
    Color col = DrawColor(alpha);
    if (!IsOwnColor(run.color) && !drawingEffect()) {
      // A colour tag sets the hue; the text's own alpha still fades it.
      col = run.color * tint;
      col.a *= color.a * alpha;
    }
    if (col.a <= 0) continue;
    float w = tr.texture->width() / scale, h = tr.texture->height() / scale;
    float top = run.baseline + tr.metrics.ascent / scale;
    // Device uvs count v from the top row: the bottom edge is v = 1.
    AddLocalQuad(out, tr.texture, {r.x + run.rect.x, r.y + top - h, w, h}, {0, 1}, {1, 0}, col);
  }
}

}  // namespace engine
