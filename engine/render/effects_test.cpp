/*
 * Runs trails, particles, tweens and sprite outlines on a small software-rendered scene and checks
 * both their state and the pixels they leave. The fixture installs a renderer on its own engine
 * with a black background, and time passes only through Frames(), at 60 steps a second. Durations
 * in the tests can therefore be read as frame counts. The outline test needs neither engine nor
 * device.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/camera.h"
#include "engine/core/screen.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"
#include "engine/render/software_device.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/tweens.h"

namespace engine {
namespace {

// 200 x 100 pixels over 2 x 1 world units.
class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::Seed(3);
    Screen::SetSize(200, 100);
    device = std::make_shared<SoftwareDevice>(200, 100, 1);
    Renderer::Install(engine, device);
    Object& cam = NewObject("Camera");
    camera = &cam.AddComponent<Camera>();
    // One unit of height over 100 pixels, so 100 pixels per unit with the world origin at the
    // middle of the frame.
    camera->orthographicSize = 0.5f;
    camera->backgroundColor = Color::Black();
  }
  void TearDown() override { Screen::SetSize(1920, 1080); }
  uint32_t Pixel(int x, int y) {
    std::vector<uint8_t> px;
    int w, h;
    EXPECT_TRUE(device->ReadPixels(px, w, h));
    // Rows are counted from the other end of the buffer: in a frame of 100 rows, y = 50 reads row
    // 49. Alpha is dropped, so the result compares with 0xRRGGBB.
    const uint8_t* p = &px[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
    return (p[0] << 16) | (p[1] << 8) | p[2];
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0f / 60.0f);
  }

  Engine engine;
  std::shared_ptr<SoftwareDevice> device;
  Camera* camera = nullptr;
};

TEST_F(EffectsTest, TrailStaysInWorldSpaceAcrossReparentingAndExpires) {
  Object& holder = NewObject("Stroke");
  Object& point = NewObject("TracePoint", &holder);
  auto& trail = point.AddComponent<TrailRenderer>();
  trail.time = 1.0f;
  trail.startWidth = trail.endWidth = 0.1f;
  trail.startColor = trail.endColor = Color::Hex(0x00FF00);
  point.transform().SetPosition({-0.8f, 0, 0});
  Frames(1);
  for (int i = 1; i <= 8; ++i) {  // sweep to the right
    // Sweeps from x -0.8 to 0 in steps of 0.1. Pixel 50 lies near x = -0.5, which the third step
    // crosses, and the ribbon is 10 pixels wide there.
    point.transform().SetPosition({-0.8f + i * 0.1f, 0, 0});
    Frames(1);
  }
  EXPECT_EQ(Pixel(50, 50), 0x00FF00u);

  // Moving the point under another parent keeps what was drawn where it was.
  Object& board = NewObject("Board");
  board.transform().SetPosition({0.3f, 0.2f, 0});
  point.SetParent(&board, true);
  Frames(1);
  EXPECT_EQ(Pixel(50, 50), 0x00FF00u);
  EXPECT_GT(trail.positionCount(), 5);
  Object& copy = engine.Clone(point);  // a copy does not inherit the ribbon
  EXPECT_EQ(copy.GetComponent<TrailRenderer>()->positionCount(), 0);
  Destroy(&copy);

  // 70 frames are about 1.17 s, past the trail's 1 s.
  Frames(70);  // older than `time`: gone
  EXPECT_EQ(Pixel(50, 50), 0u);
  trail.Clear();
  EXPECT_EQ(trail.positionCount(), 0);
}

// Counts hits reported to the collider's own object, the second route beside the emitter's
// onCollision event.
struct HitCounter : Component {
  int hits = 0;
  void OnParticleCollision(Object&) override { ++hits; }
};

TEST_F(EffectsTest, ParticlesReportCollisionsWithColliders) {
  Object& cup = NewObject("Cup");
  cup.transform().SetPosition({0, -1.0f, 0});
  auto& box = cup.AddComponent<BoxCollider2D>();
  // The box's top edge is at -1.0 + 0.5 = -0.5, so drops starting at 0.4 fall 0.9 units.
  box.size = {2, 1};
  auto& counter = cup.AddComponent<HitCounter>();

  Object& tap = NewObject("Water");
  tap.transform().SetPosition({0, 0.4f, 0});
  auto& water = tap.AddComponent<ParticleEmitter>();
  // No steady flow, so the burst of 20 is the exact number of drops.
  water.rateOverTime = 0;
  water.bursts = {{0.0f, 20}};
  water.loop = false;
  water.duration = 10;
  // Lasts 180 frames, so a drop gone within 61 frames was ended by its hit, not by age. The fall
  // takes about 0.38 s, or 23 frames.
  water.startLifetime = 3;
  water.startSpeedMin = water.startSpeedMax = 0.5f;
  water.direction = {0, -1};
  water.spreadAngle = 10;
  water.gravity = {0, -9.81f};
  water.collision = true;
  int events = 0;
  water.onCollision.Add([&](Collider2D&) { ++events; });

  Frames(1);
  EXPECT_EQ(water.particleCount(), 20);
  Frames(60);
  EXPECT_EQ(water.collisionCount, 20);  // every drop hit once and ended there
  EXPECT_EQ(events, 20);
  EXPECT_EQ(counter.hits, 20);
  EXPECT_EQ(water.particleCount(), 0);
}

TEST_F(EffectsTest, ParticlesAreDrawnAndLiveTheirLifetime) {
  Object& o = NewObject("Sparkle");
  auto& p = o.AddComponent<ParticleEmitter>();
  p.rateOverTime = 0;
  p.bursts = {{0.0f, 5}};
  p.loop = false;
  p.duration = 0.2f;
  p.startSpeedMin = p.startSpeedMax = 0;
  p.startLifetime = 0.5f;
  p.startSize = 0.3f;
  p.startColor = Color::Hex(0xFF0000);
  Frames(2);
  EXPECT_EQ(p.particleCount(), 5);
  // The shift leaves the red channel. The particles have no speed, so they stay at the middle of
  // the frame.
  EXPECT_GT(Pixel(100, 50) >> 16, 200u);
  // 42 frames make 0.7 s, past both the 0.2 s duration and the 0.5 s lifetime, so the emitter has
  // also stopped playing.
  Frames(40);
  EXPECT_EQ(p.particleCount(), 0);
  EXPECT_FALSE(p.isPlaying());
}

TEST_F(EffectsTest, ColourFadeAndZoomTweensWriteAndEndQuietly) {
  Object& o = NewObject("Picture");
  auto& sr = o.AddComponent<SpriteRenderer>();
  sr.sprite = Sprite::Create(Texture::Solid(20, 20, Color::White()), Rect(0, 0, 20, 20), {0.5f, 0.5f}, 20);
  sr.color = Color(1, 0, 0, 1);
  // Tweens take handles, not plain pointers, which lets them notice a destroyed target.
  tween::Fade(Handle<SpriteRenderer>(sr), 0.0f, 1.0f).SetEase(tween::Ease::Linear);
  tween::OrthoSize(Handle<Camera>(camera), 1.0f, 0.5f);
  Frames(30);
  // Halfway through a linear second; the tolerance of 0.05 equals three frames.
  EXPECT_NEAR(sr.color.a, 0.5f, 0.05f);
  EXPECT_EQ(sr.color.r, 1.0f);  // a fade leaves the colour itself alone
  // 61 frames in total, just past the end, where the values must equal their targets exactly.
  Frames(31);
  EXPECT_EQ(sr.color.a, 0.0f);
  EXPECT_EQ(camera->orthographicSize, 1.0f);

  tween::Color(Handle<SpriteRenderer>(sr), Color(0, 0, 1, 1), 1.0f);
  Frames(5);
  Destroy(&o);  // the target goes away mid-tween: nothing is written, nothing breaks
  Frames(70);
  EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST(RenderOutline, TracesOpaquePixelsOfThePicture) {
  // A 40 x 20 picture whose left half is opaque, at 20 pixels per unit, pivot in the middle.
  std::vector<uint8_t> px(40 * 20 * 4, 0);
  // Sets only the alpha byte; colour stays zero, so the outline must come from alpha.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) px[(y * 40 + x) * 4 + 3] = 255;
  auto sprite = Sprite::Create(Texture::Create(40, 20, px), Rect(0, 0, 40, 20), {0.5f, 0.5f}, 20);
  const auto& loops = sprite->Outlines();
  ASSERT_EQ(loops.size(), 1u);
  // The limits start reversed, so the first point replaces all four.
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (Vec2 p : loops[0]) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  // The picture spans x -1 to 1 and y -0.5 to 0.5 around its pivot; its opaque left half ends at x
  // = 0.
  EXPECT_NEAR(minX, -1.0f, 1e-4f);
  EXPECT_NEAR(maxX, 0.0f, 1e-4f);
  EXPECT_NEAR(minY, -0.5f, 1e-4f);
  EXPECT_NEAR(maxY, 0.5f, 1e-4f);
  EXPECT_EQ(loops[0].size(), 4u);  // a rectangle needs no more points

  auto empty = Sprite::Create(Texture::Create(4, 4, {}), Rect(0, 0, 4, 4));
  // Expects no loops at all, rather than one loop without points.
  EXPECT_TRUE(empty->Outlines().empty());
}

}  // namespace
}  // namespace engine
