#pragma once

// Shared by the UI tests: a font with simple measures and a fixture with an engine, a
// screen size and a canvas.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/screen.h"
#include "engine/render/font.h"
#include "engine/render/text_layout.h"
#include "engine/ui/ui.h"

namespace engine::uitest {

// Every character is half the size wide (bold: 0.6), lines are `size` tall with the
// baseline 0.8 of it down, so expected positions can be worked out by hand.
class FakeFont : public FontRasterizer {
 public:
  FontMetrics Metrics(int px, FontStyle) override { return {0.8f * px, 0.2f * px, static_cast<float>(px)}; }
  float MeasureAdvance(std::string_view s, int px, FontStyle st) override {
    return static_cast<float>(Utf8Length(s)) * px * (st == FontStyle::Bold ? 0.6f : 0.5f);
  }
  TextRun Rasterize(std::string_view s, int px, FontStyle st) override {
    ++rasterised;
    lastPixelSize = px;
    TextRun r;
    r.advance = MeasureAdvance(s, px, st);
    r.metrics = Metrics(px, st);
    int w = std::max(1, static_cast<int>(std::ceil(r.advance)));
    r.texture = Texture::Solid(w, std::max(1, px), Color::White());
    return r;
  }
  int rasterised = 0;
  int lastPixelSize = 0;
};

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    Screen::SetSize(1920, 1080);
    Screen::ClearSafeArea();
    FontRasterizer::SetDefault(font);
  }
  ~UiTest() override { FontRasterizer::SetDefault(nullptr); }

  // A screen-space canvas with a scaler at the 1920 x 1080 reference and a raycaster.
  Canvas& MakeCanvas(const std::string& name = "Canvas", float match = 0.5f) {
    Object& o = engine.NewObject(name);
    o.AddComponent<RectTransform>();
    auto& scaler = o.AddComponent<CanvasScaler>();
    scaler.matchWidthOrHeight = match;
    auto& c = o.AddComponent<Canvas>();
    o.AddComponent<GraphicRaycaster>();
    c.UpdatePlacement();
    return c;
  }

  // A child rectangle with the given anchors, anchored position and size delta.
  RectTransform& MakeRect(const std::string& name, Object& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pos,
                          Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    Object& o = engine.NewObject(name, &parent);
    auto& r = o.AddComponent<RectTransform>();
    r.SetAnchors(anchorMin, anchorMax);
    r.SetPivot(pivot);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(pos);
    return r;
  }
  RectTransform& MakeRect(const std::string& name, Object& parent, Vec2 pos, Vec2 size) {
    return MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(1 / 60.f);
  }

  Engine engine;
  std::shared_ptr<FakeFont> font = std::make_shared<FakeFont>();
};

inline void ExpectRect(const RectTransform& r, Rect expectedScreen, float tolerance = 0.01f) {
  Rect s = RectTransformUtility::ScreenRect(r);
  EXPECT_NEAR(s.x, expectedScreen.x, tolerance) << r.name();
  EXPECT_NEAR(s.y, expectedScreen.y, tolerance) << r.name();
  EXPECT_NEAR(s.width, expectedScreen.width, tolerance) << r.name();
  EXPECT_NEAR(s.height, expectedScreen.height, tolerance) << r.name();
}

}  // namespace engine::uitest
