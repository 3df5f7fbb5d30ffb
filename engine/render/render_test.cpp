#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/camera.h"
#include "engine/core/screen.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/software_device.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kBg = 0x000000;

// A 200 x 100 frame looking at 2 x 1 world units: 100 screen pixels per unit, origin in the middle.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(200, 100);
    device = std::make_shared<SoftwareDevice>(200, 100, 2);
    Renderer::Install(engine, device);
    Object& cam = NewObject("Camera");
    camera = &cam.AddComponent<Camera>();
    camera->orthographicSize = 0.5f;
    camera->backgroundColor = Color::Black();
  }
  void TearDown() override { Screen::SetSize(1920, 1080); }

  // A square sprite of one colour, `units` world units wide, at `pos`.
  SpriteRenderer& Square(uint32_t rgb, Vec3 pos = {}, float units = 1.0f, Object* parent = nullptr) {
    Object& o = NewObject("Square", parent);
    o.transform().SetPosition(pos);
    auto& sr = o.AddComponent<SpriteRenderer>();
    int px = static_cast<int>(units * 20);
    sr.sprite = Sprite::Create(Texture::Solid(px, px, Color::Hex(rgb)), Rect(0, 0, px, px), {0.5f, 0.5f}, 20);
    return sr;
  }
  // Screen pixel (x, y from the bottom-left) of the last frame as 0xRRGGBB.
  uint32_t Pixel(int x, int y) {
    std::vector<uint8_t> px;
    int w, h;
    EXPECT_TRUE(device->ReadPixels(px, w, h));
    const uint8_t* p = &px[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
    return (p[0] << 16) | (p[1] << 8) | p[2];
  }
  void Frame() { engine.Step(1.0f / 60.0f); }

  Engine engine;
  std::shared_ptr<SoftwareDevice> device;
  Camera* camera = nullptr;
};

struct SortCase {
  const char* name;
  const char* layerA;
  int orderA;
  const char* layerB;
  int orderB;
  uint32_t top;
};

TEST_F(RenderTest, SortingLayersThenOrderThenHierarchy) {
  const SortCase cases[] = {
      {"higher order wins", "Default", 5, "Default", 1, kRed},
      {"later layer beats higher order", "Foreground", 0, "Default", 100, kRed},
      {"earlier layer loses", "Background", 50, "Default", -3, kBlue},
      {"tie goes to the later sibling", "Default", 0, "Default", 0, kBlue},
      {"layer named by a template sorts after the built-in ones", "MyTemplateLayer", -10, "Overlay", 10,
       kRed},
  };
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto& a = Square(kRed);
    auto& b = Square(kBlue);
    a.SetSortingLayerName(c.layerA);
    a.SetSortingOrder(c.orderA);
    b.SetSortingLayerName(c.layerB);
    b.SetSortingOrder(c.orderB);
    Frame();
    EXPECT_EQ(Pixel(100, 50), c.top);
    Destroy(&a.object());
    Destroy(&b.object());
    Frame();
  }
}

TEST_F(RenderTest, SortingGroupSortsItsSubtreeAsOneUnit) {
  Object& group = NewObject("Group");
  auto& sg = group.AddComponent<SortingGroup>();
  auto& low = Square(kGreen, {}, 1.0f, &group);
  auto& high = Square(kRed, {-0.25f, 0, 0}, 0.5f, &group);
  low.SetSortingOrder(-1);
  high.SetSortingOrder(50);  // high inside the group, but the group itself decides outside it
  auto& outside = Square(kBlue, {0.25f, 0, 0}, 0.5f);
  outside.SetSortingOrder(3);

  sg.SetSortingOrder(5);
  Frame();
  EXPECT_EQ(Pixel(75, 50), kRed);     // red over green inside the group
  EXPECT_EQ(Pixel(125, 50), kGreen);  // the whole group above blue
  sg.SetSortingOrder(0);
  Frame();
  EXPECT_EQ(Pixel(75, 50), kRed);
  EXPECT_EQ(Pixel(125, 50), kBlue);  // blue above every member, even order 50
}

// Stands in for the UI: one camera-space canvas and one overlay.
struct FakeCanvases : DrawSource {
  int worldOrder = 5;
  void CollectDraws(DrawCollector& out) override {
    out.AddWorld(SortingLayers::Value("Default"), worldOrder, [](RenderContext& ctx) {
      ctx.device().DrawRect(nullptr, Rect(0, 0, 200, 100), Color::Hex(kBlue));
    });
    out.AddOverlay(0, [](RenderContext& ctx) {
      ctx.device().DrawRect(nullptr, Rect(0, 0, 20, 20), Color::Hex(kGreen));
    });
  }
};

TEST_F(RenderTest, DrawSourcesSortWithTheWorldAndOverlaysComeLast) {
  FakeCanvases canvases;
  Renderer::Get()->AddDrawSource(canvases);
  auto& above = Square(kRed, {-0.5f, 0, 0});
  above.SetSortingOrder(10);
  above.SetSortingLayerName("Default");
  auto& below = Square(0xFFFF00, {0.5f, 0, 0});
  below.SetSortingOrder(5);  // same layer and order as the canvas: the canvas wins the tie
  auto& top = Square(0xFFFF00, {0.9f, 0.4f, 0}, 0.1f);
  top.SetSortingLayerName("Overlay");
  Frame();
  EXPECT_EQ(Pixel(40, 50), kRed);
  EXPECT_EQ(Pixel(160, 50), kBlue);
  EXPECT_EQ(Pixel(189, 92), 0xFFFF00u);  // a later layer draws over the canvas
  EXPECT_EQ(Pixel(5, 5), kGreen);        // the overlay covers even the world's top layer
  Renderer::Get()->RemoveDrawSource(canvases);
  Frame();
  EXPECT_EQ(Pixel(160, 50), 0xFFFF00u);
}

TEST_F(RenderTest, FlipsAndRotationsProjectTheCorners) {
  // Left half red, right half blue (texture rows are stored top first).
  std::vector<uint8_t> px(20 * 20 * 4);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      uint8_t* p = &px[(y * 20 + x) * 4];
      p[0] = x < 10 ? 255 : 0;
      p[2] = x < 10 ? 0 : 255;
      p[1] = y < 10 ? 255 : 0;  // top half also green: red+green = yellow top-left
      p[3] = 255;
    }
  Object& o = NewObject("Picture");
  auto& sr = o.AddComponent<SpriteRenderer>();
  sr.sprite = Sprite::Create(Texture::Create(20, 20, px), Rect(0, 0, 20, 20), {0.5f, 0.5f}, 20);
  struct Case {
    const char* name;
    bool flipX, flipY;
    Vec3 euler;
    uint32_t topLeft, bottomRight;
  };
  const Case cases[] = {
      {"plain", false, false, {}, 0xFFFF00, kBlue},
      {"flipX", true, false, {}, 0x00FFFF, kRed},
      {"flipY", false, true, {}, kRed, 0x00FFFF},
      {"z 180", false, false, {0, 0, 180}, kBlue, 0xFFFF00},
      {"y 90 is edge-on", false, false, {0, 90, 0}, kBg, kBg},
      {"x 90 is edge-on", false, false, {90, 0, 0}, kBg, kBg},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sr.flipX = c.flipX;
    sr.flipY = c.flipY;
    o.transform().SetEulerAngles(c.euler);
    Frame();
    EXPECT_EQ(Pixel(60, 90), c.topLeft);
    EXPECT_EQ(Pixel(140, 10), c.bottomRight);
  }
  // 60 degrees about y halves the width: 50 pixels around the centre.
  sr.flipX = sr.flipY = false;
  o.transform().SetEulerAngles({0, 60, 0});
  Frame();
  EXPECT_NE(Pixel(80, 50), kBg);
  EXPECT_EQ(Pixel(70, 50), kBg);
  EXPECT_NE(Pixel(120, 50), kBg);
  EXPECT_EQ(Pixel(130, 50), kBg);
}

TEST_F(RenderTest, SlicedSpritesKeepTheirBordersWhileStretching) {
  // 30 x 30: a 10-pixel red frame around a blue middle.
  std::vector<uint8_t> px(30 * 30 * 4, 255);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      bool border = x < 10 || y < 10 || x >= 20 || y >= 20;
      uint8_t* p = &px[(y * 30 + x) * 4];
      p[0] = border ? 255 : 0;
      p[1] = 0;
      p[2] = border ? 0 : 255;
    }
  Object& o = NewObject("Panel");
  auto& sr = o.AddComponent<SpriteRenderer>();
  sr.sprite = Sprite::Create(Texture::Create(30, 30, px), Rect(0, 0, 30, 30), {0.5f, 0.5f}, 100);
  sr.sprite->border = {10, 10, 10, 10};
  sr.sprite->texture->filterMode = FilterMode::Point;
  sr.drawMode = SpriteDrawMode::Sliced;
  sr.size = {2, 1};  // the whole frame; borders stay 10 pixels
  Frame();
  EXPECT_EQ(Pixel(4, 50), kRed);
  EXPECT_EQ(Pixel(15, 50), kBlue);
  EXPECT_EQ(Pixel(185, 50), kBlue);
  EXPECT_EQ(Pixel(195, 50), kRed);
  EXPECT_EQ(Pixel(100, 95), kRed);
  EXPECT_EQ(Pixel(100, 50), kBlue);
  EXPECT_NEAR(sr.bounds().size.x, 2.0f, 1e-5f);
}

TEST_F(RenderTest, ClearPartsOfAPictureStayClearWhenFlippedOrShrunk) {
  // 40 x 20: clear on the left, red on the right three quarters minus a clear last column.
  std::vector<uint8_t> px(40 * 20 * 4, 0);
  for (int y = 0; y < 20; ++y)
    for (int x = 10; x < 39; ++x) {
      px[(y * 40 + x) * 4] = 255;
      px[(y * 40 + x) * 4 + 3] = 255;
    }
  Object& o = NewObject("Half");
  auto& sr = o.AddComponent<SpriteRenderer>();
  sr.sprite = Sprite::Create(Texture::Create(40, 20, px), Rect(0, 0, 40, 20), {0.5f, 0.5f}, 20);
  struct Case {
    bool flipX;
    float scale;
    int clearX, redX, clearRightX;
  };
  // Unscaled the picture spans the frame (5 pixels per texel); at 0.3 it uses a smaller level.
  for (Case c : {Case{false, 1, 40, 60, 197}, Case{true, 1, 160, 140, 2}, Case{false, 0.3f, 78, 90, 130},
                 Case{true, 0.3f, 122, 110, 70}}) {
    SCOPED_TRACE(testing::Message() << "flip " << c.flipX << " scale " << c.scale);
    sr.flipX = c.flipX;
    o.transform().SetLocalScale({c.scale, c.scale, 1});
    Frame();
    EXPECT_EQ(Pixel(c.clearX, 50), kBg);
    EXPECT_EQ(Pixel(c.redX, 50), kRed);
    EXPECT_EQ(Pixel(c.clearRightX, 50), kBg);
  }
}

TEST_F(RenderTest, TintAndAlphaBlendOverWhatIsBelow) {
  auto& below = Square(kBlue);
  auto& above = Square(0xFFFFFF);
  above.SetSortingOrder(1);
  above.color = Color(1, 0, 0, 0.5f);
  Frame();
  uint32_t p = Pixel(100, 50);
  EXPECT_NEAR(static_cast<int>(p >> 16), 128, 2);
  EXPECT_EQ((p >> 8) & 255, 0u);
  EXPECT_NEAR(static_cast<int>(p & 255), 128, 2);
  above.color = Color(1, 1, 1, 0);
  Frame();
  EXPECT_EQ(Pixel(100, 50), kBlue);
  below.color = Color(0, 0, 1, 1);
  below.SetEnabled(false);
  Frame();
  EXPECT_EQ(Pixel(100, 50), kBg);
}

TEST_F(RenderTest, StackedTranslucentLayersBlendTheSameWithAndWithoutMasks) {
  Square(kBlue);
  auto& green = Square(0xFFFFFF);
  green.color = Color(0, 1, 0, 0.5f);
  green.SetSortingOrder(1);
  auto& red = Square(0xFFFFFF);
  red.color = Color(1, 0, 0, 0.5f);
  red.SetSortingOrder(2);
  auto expectNear = [&](uint32_t want) {
    uint32_t got = Pixel(100, 50);
    for (int shift : {16, 8, 0})
      EXPECT_NEAR(static_cast<int>((got >> shift) & 255), static_cast<int>((want >> shift) & 255), 3)
          << shift;
  };
  Frame();  // drawn nearest first
  expectNear(0x80403F);
  // A mask anywhere makes the frame draw in the given order: the result must not change.
  Object& m = NewObject("Mask");
  m.transform().SetPosition({5, 5, 0});
  m.AddComponent<SpriteMask>().sprite = red.sprite;
  Frame();
  expectNear(0x80403F);
}

TEST_F(RenderTest, LineRendererDrawsWidthAndColoursAlongItsLength) {
  Object& o = NewObject("Line");
  auto& lr = o.AddComponent<LineRenderer>();
  lr.SetPositionCount(2);
  lr.SetPosition(0, {-0.8f, 0, 0});
  lr.SetPosition(1, {0.8f, 0, 0});
  lr.SetPosition(7, {9, 9, 9});        // out of range: ignored
  lr.startWidth = lr.endWidth = 0.2f;  // 20 pixels
  lr.startColor = Color::Hex(kRed);
  lr.endColor = Color::Hex(kBlue);
  Frame();
  uint32_t left = Pixel(22, 50), right = Pixel(178, 50), mid = Pixel(100, 50);
  EXPECT_GT(left >> 16, 230u);
  EXPECT_GT(right & 255, 230u);
  EXPECT_NEAR(static_cast<int>(mid >> 16), 128, 6);
  EXPECT_NE(Pixel(100, 58), kBg);
  EXPECT_EQ(Pixel(100, 62), kBg);
  EXPECT_EQ(Pixel(15, 50), kBg);  // no cap beyond the end point

  // Local points follow the transform.
  lr.useWorldSpace = false;
  o.transform().SetPosition({0, 0.3f, 0});
  Frame();
  EXPECT_EQ(Pixel(100, 50), kBg);
  EXPECT_NE(Pixel(100, 80), kBg);
}

TEST_F(RenderTest, SpriteMaskShowsInsideOrOutside) {
  Object& m = NewObject("Mask");
  m.transform().SetPosition({-0.5f, 0, 0});
  auto& mask = m.AddComponent<SpriteMask>();
  mask.sprite = Sprite::Create(Texture::Solid(20, 20, Color::White()), Rect(0, 0, 20, 20), {0.5f, 0.5f}, 20);
  auto& sr = Square(kGreen, {}, 2.0f);
  struct Case {
    SpriteMaskInteraction interaction;
    uint32_t left, right;
  };
  for (Case c : {Case{SpriteMaskInteraction::None, kGreen, kGreen},
                 Case{SpriteMaskInteraction::VisibleInsideMask, kGreen, kBg},
                 Case{SpriteMaskInteraction::VisibleOutsideMask, kBg, kGreen}}) {
    sr.maskInteraction = c.interaction;
    Frame();
    EXPECT_EQ(Pixel(50, 50), c.left);
    EXPECT_EQ(Pixel(150, 50), c.right);
  }
}

struct VisibilityCounter : Component {
  int visible = 0, invisible = 0;
  void OnBecameVisible() override { ++visible; }
  void OnBecameInvisible() override { ++invisible; }
};

TEST_F(RenderTest, BecameVisibleAndInvisibleFollowTheView) {
  auto& sr = Square(kRed, {5, 0, 0}, 0.5f);
  auto& counter = sr.object().AddComponent<VisibilityCounter>();
  Frame();
  EXPECT_EQ(counter.visible, 0);
  EXPECT_FALSE(sr.isVisible());
  EXPECT_NEAR(sr.bounds().center.x, 5.0f, 1e-5f);  // bounds while out of view

  sr.transform().SetPosition({0.9f, 0, 0});  // partly in view
  Frame();
  Frame();
  EXPECT_EQ(counter.visible, 1);
  EXPECT_TRUE(sr.isVisible());

  sr.SetEnabled(false);
  Frame();
  EXPECT_EQ(counter.invisible, 1);
  EXPECT_NEAR(sr.bounds().size.x, 0.5f, 1e-5f);  // still measurable while hidden
  sr.SetEnabled(true);
  Frame();
  EXPECT_EQ(counter.visible, 2);

  camera->transform().SetPosition({-3, 0, 0});  // the camera moves away
  Frame();
  EXPECT_EQ(counter.invisible, 2);
}

TEST_F(RenderTest, CameraMoveAndZoomChangeWhereASpriteLands) {
  Square(kRed, {0.5f, 0, 0}, 0.2f);  // 20 px wide, centred at x = 150
  Frame();
  EXPECT_EQ(Pixel(150, 50), kRed);
  EXPECT_EQ(Pixel(100, 50), kBg);
  camera->transform().SetPosition({0.5f, 0, -10});
  Frame();
  EXPECT_EQ(Pixel(100, 50), kRed);
  EXPECT_EQ(Pixel(150, 50), kBg);
  camera->orthographicSize = 1.0f;  // zoom out: 50 px per unit, sprite is 10 px wide
  Frame();
  EXPECT_EQ(Pixel(104, 50), kRed);
  EXPECT_EQ(Pixel(107, 50), kBg);
  camera->backgroundColor = Color::Hex(kGreen);
  Frame();
  EXPECT_EQ(Pixel(5, 5), kGreen);
}

TEST_F(RenderTest, MagnifiedPicturesBlendBetweenTexelsAndSmallOnesUseLevels) {
  // Two texels, black then white, stretched over the 200-pixel frame.
  std::vector<uint8_t> px = {0, 0, 0, 255, 255, 255, 255, 255};
  Object& o = NewObject("Gradient");
  auto& sr = o.AddComponent<SpriteRenderer>();
  sr.sprite = Sprite::Create(Texture::Create(2, 1, px), Rect(0, 0, 2, 1), {0.5f, 0.5f}, 1);
  // At one pixel per unit the picture is 2 x 1 units: the whole frame.
  Frame();
  EXPECT_EQ(Pixel(10, 50) & 255, 0u);     // left of the first texel centre: clamped black
  EXPECT_EQ(Pixel(190, 50) & 255, 255u);  // right of the second: white
  uint32_t prev = 0;
  for (int x = 50; x <= 150; x += 10) {  // rising evenly between the centres
    uint32_t v = Pixel(x, 50) & 255;
    EXPECT_GE(v, prev);
    prev = v;
  }
  EXPECT_NEAR(static_cast<int>(Pixel(100, 50) & 255), 128, 4);

  // A 64 x 64 checkerboard drawn 8 pixels wide averages to grey instead of sparkling.
  std::vector<uint8_t> board(64 * 64 * 4, 255);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      for (int c = 0; c < 3; ++c) board[(y * 64 + x) * 4 + c] = ((x + y) % 2) ? 255 : 0;
  sr.sprite = Sprite::Create(Texture::Create(64, 64, board), Rect(0, 0, 64, 64), {0.5f, 0.5f}, 800);
  Frame();
  EXPECT_NEAR(static_cast<int>(Pixel(100, 50) & 255), 128, 8);
}

// A picture with a soft round edge, clear corners and texels that differ everywhere.
std::shared_ptr<Sprite> SoftPicture(int n, int seed, FilterMode filter) {
  std::vector<uint8_t> px(static_cast<size_t>(n) * n * 4);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float dx = x + 0.5f - n / 2.0f, dy = y + 0.5f - n / 2.0f;
      uint8_t* p = &px[(static_cast<size_t>(y) * n + x) * 4];
      p[0] = static_cast<uint8_t>(seed * 53 + x * 7);
      p[1] = static_cast<uint8_t>(seed * 97 + y * 5);
      p[2] = static_cast<uint8_t>(seed * 31 + x * y);
      p[3] = static_cast<uint8_t>(std::clamp(n * 0.45f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f) * 255);
      if ((x / 3 + y / 5) % 4 == 0) p[3] /= 2;  // translucent patches
    }
  auto tex = Texture::Create(n, n, std::move(px), "soft" + std::to_string(seed));
  tex->filterMode = filter;
  return Sprite::FromTexture(tex, static_cast<float>(n));
}

TEST_F(RenderTest, FastSpansDrawTheSamePixelsAsThePlainOnes) {
  auto reference = std::make_shared<SoftwareDevice>(200, 100, 2);
  reference->SetFastSpans(false);
  Object& bg = NewObject("Background");
  auto& bgr = bg.AddComponent<SpriteRenderer>();
  bgr.sprite = SoftPicture(40, 1, FilterMode::Bilinear);
  bg.transform().SetLocalScale({4, 2, 1});
  bgr.SetSortingOrder(-2);
  // Narrow strips beneath the big picture: where its opaque texels cover them their rows
  // are left out, across its soft edge and clear patches they show through.
  for (float x : {0.02f, 0.1f, 0.17f, 0.3f, 0.45f, 0.49f, 0.5f, 0.51f, 0.52f, 0.53f, 0.6f}) {
    Object& under = NewObject("Beneath");
    under.transform().SetPosition({x, -0.05f, 0});
    auto& ur = under.AddComponent<SpriteRenderer>();
    ur.sprite =
        Sprite::Create(Texture::Solid(3, 60, Color::Hex(0x3366FF)), Rect(0, 0, 3, 60), {0.5f, 0.5f}, 100);
    ur.SetSortingOrder(-1);
  }
  Object& o = NewObject("Picture");
  auto& sr = o.AddComponent<SpriteRenderer>();
  // A plain band of colour across the picture: the untextured draws (panels, dimmers).
  Object& band = NewObject("Band");
  auto& line = band.AddComponent<LineRenderer>();
  line.SetPositions({{-0.9f, -0.3f, 0}, {0.9f, 0.25f, 0}});
  line.startWidth = line.endWidth = 0.3f;
  line.SetSortingOrder(1);
  struct Tint {
    const char* name;
    Color color;
  };
  const Tint tints[] = {{"none", Color::White()},
                        {"faded", Color(1, 1, 1, 0.45f)},
                        {"coloured", Color(0.62f, 0.8f, 1.0f)},
                        {"coloured and faded", Color(0.3f, 1.0f, 0.55f, 0.7f)},
                        {"brightened", Color(1.6f, 0.5f, 1.0f, 0.5f)}};
  struct Look {
    const char* name;
    FilterMode filter;
    int texels;
    float scale, turn;
  };
  const Look looks[] = {{"point, at its own size", FilterMode::Point, 100, 1.0f, 0},
                        {"bilinear, at its own size", FilterMode::Bilinear, 100, 1.0f, 0},
                        {"point, near its size", FilterMode::Point, 60, 0.9f, 0},
                        {"point, shrunk", FilterMode::Point, 96, 0.35f, 0},
                        {"point, turned", FilterMode::Point, 60, 0.8f, 25},
                        {"bilinear, magnified", FilterMode::Bilinear, 24, 0.95f, 0},
                        {"bilinear, magnified and turned", FilterMode::Bilinear, 24, 0.9f, 40},
                        {"bilinear, near its size", FilterMode::Bilinear, 80, 0.85f, 0}};
  // A mask anywhere makes the frame draw back to front, through the other half of each span.
  Object& masking = NewObject("Mask");
  masking.transform().SetPosition({0.8f, 0.4f, 0});
  masking.transform().SetLocalScale({0.1f, 0.1f, 1});
  masking.AddComponent<SpriteMask>().sprite = SoftPicture(16, 4, FilterMode::Point);
  for (bool masked : {false, true})
    for (const Look& look : looks) {
      masking.SetActive(masked);
      sr.sprite = SoftPicture(look.texels, 3, look.filter);
      o.transform().SetLocalScale({look.scale, look.scale * 0.9f, 1});
      o.transform().SetEulerAngles({0, 0, look.turn});
      o.transform().SetPosition({0.13f, -0.07f, 0});
      for (const Tint& tint : tints) {
        SCOPED_TRACE(std::string(look.name) + ", " + tint.name + (masked ? ", back to front" : ""));
        sr.color = line.startColor = line.endColor = tint.color;
        std::vector<uint8_t> fast, plain;
        int w, h;
        Renderer::Get()->SetDevice(device);
        Frame();
        ASSERT_TRUE(device->ReadPixels(fast, w, h));
        Renderer::Get()->SetDevice(reference);
        Frame();
        ASSERT_TRUE(reference->ReadPixels(plain, w, h));
        size_t differ = 0;
        for (size_t i = 0; i < fast.size(); ++i) differ += fast[i] != plain[i];
        EXPECT_EQ(differ, 0u);
      }
    }
}

// Large pictures are converted side by side when the frame ends; the frame must look as
// if each had been converted when it was drawn, also after a frame that never ended.
TEST(SoftwareDeviceTest, PicturesConvertedAtTheFrameEndDrawAsIfConvertedAtOnce) {
  SoftwareDevice serial(200, 100, 1), parallel(200, 100, 3);
  auto big = SoftPicture(300, 5, FilterMode::Bilinear)->texture;
  auto other = SoftPicture(160, 6, FilterMode::Point)->texture;
  auto small = SoftPicture(20, 7, FilterMode::Bilinear)->texture;
  auto frame = [&](SoftwareDevice& d, bool abandonFirst) {
    if (abandonFirst) {
      d.BeginFrame(200, 100, Color::Black());
      d.DrawRect(big.get(), Rect(10, 10, 120, 80), Color::White());
    }
    d.BeginFrame(200, 100, Color::Black());
    d.DrawRect(big.get(), Rect(0, 0, 150, 100), Color::White());  // shrunk: a smaller level
    d.DrawRect(other.get(), Rect(90, 20, 100, 70), Color(1, 1, 1, 0.7f));
    d.DrawRect(small.get(), Rect(40, 30, 60, 60), Color::White());
    d.DrawRect(big.get(), Rect(120, 0, 300, 300), Color(1, 1, 1, 0.5f));  // drawn twice
    d.EndFrame();
    std::vector<uint8_t> px;
    int w, h;
    EXPECT_TRUE(d.ReadPixels(px, w, h));
    return px;
  };
  auto expected = frame(serial, false);
  EXPECT_EQ(frame(parallel, true), expected);
  parallel.InvalidateAll();
  EXPECT_EQ(frame(parallel, false), expected);
}

TEST_F(RenderTest, BrokenTransformsAndCamerasDrawSafely) {
  auto& sr = Square(kRed);
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    Vec3 scale;
    float cameraSize;
    Color color;
  };
  const Case cases[] = {
      {"nan scale", {nan, 1, 1}, 0.5f, Color::White()},
      {"infinite scale", {inf, inf, 1}, 0.5f, Color::White()},
      {"huge scale", {1e9f, 1e9f, 1}, 0.5f, Color::White()},
      {"zero camera size", {1, 1, 1}, 0.0f, Color::White()},
      {"nan colour", {1, 1, 1}, 0.5f, Color(nan, 0, 0, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sr.transform().SetLocalScale(c.scale);
    camera->orthographicSize = c.cameraSize;
    sr.color = c.color;
    Frame();
    uint32_t p = Pixel(100, 50);
    EXPECT_TRUE(p == kRed || p == kBg);
  }
}

TEST(RenderTexture, CuttingCopiesPixelsIntoANewTexture) {
  // 4 x 2: left half red, right half blue; bottom row darker.
  std::vector<uint8_t> px(4 * 2 * 4, 255);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) {
      uint8_t* p = &px[(y * 4 + x) * 4];
      uint8_t v = y == 0 ? 255 : 100;  // stored row 0 is the top
      p[0] = x < 2 ? v : 0;
      p[1] = 0;
      p[2] = x < 2 ? 0 : v;
    }
  auto tex = Texture::Create(4, 2, px, "pic");
  auto right = CutSprite(*tex, Rect(2, 0, 2, 2), {0.5f, 0.5f});
  ASSERT_TRUE(right);
  EXPECT_EQ(right->texture->width(), 2);
  EXPECT_NE(right->texture.get(), tex.get());
  EXPECT_EQ(right->GetPixel(0, 1), Color(0, 0, 1, 1));             // top row
  EXPECT_EQ(right->GetPixel(1, 0), Color(0, 0, 100 / 255.0f, 1));  // bottom row
  EXPECT_NEAR(right->bounds().size.x, 0.02f, 1e-6f);

  // The cut stays as it was when the source changes later.
  tex->SetPixels(std::vector<uint8_t>(4 * 2 * 4, 0), 4, 2);
  EXPECT_EQ(right->GetPixel(0, 1), Color(0, 0, 1, 1));

  // A sprite cut from a sprite uses the sprite's own rect; outside the texture is clipped.
  auto whole = Sprite::Create(Texture::Create(4, 2, px), Rect(2, 0, 2, 2));
  auto clipped = CutSprite(*whole, Rect(1, 0, 5, 5));
  ASSERT_TRUE(clipped);
  EXPECT_EQ(clipped->texture->width(), 1);
  EXPECT_EQ(clipped->texture->height(), 2);
  EXPECT_FALSE(CutSprite(*tex, Rect(10, 10, 2, 2)));
}

}  // namespace
}  // namespace engine
