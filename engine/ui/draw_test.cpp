#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/software_device.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_test_support.h"

namespace engine::uitest {
namespace {

// Canvases drawn through the renderer into a small software frame (320 x 180: the
// 1920 x 1080 reference scaled by 1/6).
class DrawTest : public UiTest {
 protected:
  DrawTest() {
    Screen::SetSize(320, 180);
    device = std::make_shared<SoftwareDevice>(320, 180, 1);
    Renderer::Install(engine, device);
    Object& cam = engine.NewObject("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().backgroundColor = Color::Black();
  }

  // The colour at a pixel counted from the bottom-left, as 0..255 channels.
  std::vector<int> PixelAt(int x, int y) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!device->ReadPixels(rgba, w, h)) return {};
    size_t i = (static_cast<size_t>(h - 1 - y) * w + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }

  std::shared_ptr<SoftwareDevice> device;
};

TEST_F(DrawTest, OverlayCanvasDrawsImagesClippedAndFadedOverTheWorld) {
  Canvas& canvas = MakeCanvas();
  // Left half red; a blue bar inside a mask that covers only the right quarter.
  MakeRect("Red", canvas.object(), {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}).object().AddComponent<Image>().color =
      Color(1, 0, 0);
  RectTransform& mask = MakeRect("Mask", canvas.object(), {0.75f, 0}, {1, 1}, {0, 0}, {0, 0});
  mask.object().AddComponent<RectMask2D>();
  MakeRect("Blue", mask.object(), {-2, 0}, {1, 1}, {0, 0}, {0, 0}).object().AddComponent<Image>().color =
      Color(0, 0, 1);
  Step();
  EXPECT_EQ(PixelAt(40, 90), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(PixelAt(200, 90), (std::vector<int>{0, 0, 0}));  // the bar, outside its mask
  EXPECT_EQ(PixelAt(300, 90), (std::vector<int>{0, 0, 255}));

  canvas.object().AddComponent<CanvasGroup>().alpha = 0;
  Step();
  EXPECT_EQ(PixelAt(40, 90), (std::vector<int>{0, 0, 0}));
}

TEST_F(DrawTest, ShadowDrawsAnOffsetCopyBehindTheGraphic) {
  Canvas& canvas = MakeCanvas();
  // 600 x 600 reference units: 100 x 100 pixels at x 110..210, y 40..140.
  RectTransform& r = MakeRect("Card", canvas.object(), {0, 0}, {600, 600});
  r.object().AddComponent<Image>().color = Color(1, 0, 0);
  auto& shadow = r.object().AddComponent<Shadow>();
  shadow.effectColor = Color(0, 0, 1);
  shadow.effectDistance = {60, -60};  // 10 pixels right and down
  Step();
  EXPECT_EQ(PixelAt(160, 90), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(PixelAt(215, 35), (std::vector<int>{0, 0, 255}));
  EXPECT_EQ(PixelAt(105, 145), (std::vector<int>{0, 0, 0}));
}

TEST_F(DrawTest, ARawImageThatKeepsItsProportionsLeavesBarsOnANarrowerScreen) {
  // A 16:9 picture on a 4:3 screen: full width, centred, bars above and below.
  Screen::SetSize(240, 180);
  device = std::make_shared<SoftwareDevice>(240, 180, 1);
  Renderer::Install(engine, device);
  Canvas& canvas = MakeCanvas();
  auto& image = MakeRect("Clip", canvas.object(), {0, 0}, {1, 1}, {0, 0}, {0, 0}).object().AddComponent<RawImage>();
  image.texture = Texture::Solid(160, 90, Color(1, 0, 0));
  image.preserveAspect = true;
  Step();
  EXPECT_EQ(PixelAt(5, 90), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(PixelAt(235, 90), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(PixelAt(120, 5), (std::vector<int>{0, 0, 0}));    // 180 - 135 = 45 rows of bars
  EXPECT_EQ(PixelAt(120, 174), (std::vector<int>{0, 0, 0}));

  image.preserveAspect = false;  // stretched over the whole screen
  Step();
  EXPECT_EQ(PixelAt(120, 5), (std::vector<int>{255, 0, 0}));
}

TEST_F(DrawTest, HigherSortingOrderDrawsOnTop) {
  Canvas& a = MakeCanvas("A");
  Canvas& b = MakeCanvas("B");
  MakeRect("Green", a.object(), {0, 0}, {1, 1}, {0, 0}, {0, 0}).object().AddComponent<Image>().color =
      Color(0, 1, 0);
  MakeRect("White", b.object(), {0, 0}, {1, 1}, {0, 0}, {0, 0}).object().AddComponent<Image>();
  a.sortingOrder = 2;
  Step();
  EXPECT_EQ(PixelAt(160, 90), (std::vector<int>{0, 255, 0}));
  b.sortingOrder = 3;
  Step();
  EXPECT_EQ(PixelAt(160, 90), (std::vector<int>{255, 255, 255}));
}

TEST_F(DrawTest, CameraCanvasSortsWithWorldRenderersOnItsLayer) {
  // A red sprite over the whole view on "Default" and a small green one on "Overlay".
  auto tex = Texture::Solid(100, 100, Color::White());
  auto sprite = Sprite::FromTexture(tex);  // 1 x 1 world units
  Object& back = engine.NewObject("Back");
  back.transform().SetLocalScale({20, 20, 1});
  auto& backRenderer = back.AddComponent<SpriteRenderer>();
  backRenderer.sprite = sprite;
  backRenderer.color = Color(1, 0, 0);
  Object& top = engine.NewObject("Top");
  auto& topRenderer = top.AddComponent<SpriteRenderer>();
  topRenderer.sprite = sprite;
  topRenderer.color = Color(0, 1, 0);
  topRenderer.SetSortingLayerName("Overlay");

  Object& o = engine.NewObject("WorldCanvas");
  o.AddComponent<RectTransform>();
  o.AddComponent<CanvasScaler>();
  auto& canvas = o.AddComponent<Canvas>();
  canvas.renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  canvas.sortingLayerName = "Foreground";
  MakeRect("Panel", o, {0, 0}, {1, 1}, {0, 0}, {0, 0}).object().AddComponent<Image>();
  Step();
  EXPECT_EQ(PixelAt(10, 10), (std::vector<int>{255, 255, 255}));  // the panel over the red
  EXPECT_EQ(PixelAt(160, 90), (std::vector<int>{0, 255, 0}));     // under the overlay sprite

  canvas.sortingLayerName = "Default";
  canvas.sortingOrder = -1;  // now behind the red sprite
  Step();
  EXPECT_EQ(PixelAt(10, 10), (std::vector<int>{255, 0, 0}));
}

}  // namespace
}  // namespace engine::uitest
