/*
 * Plays a small scene through DamageCheckDevice and checks that drawing only the damage gives the
 * same picture as drawing whole frames. The fixture builds the scene once per test; a test then
 * changes something, steps the engine through Frames() and looks at the damage or the mismatch
 * count. Tests draw two frames first, so the initial drawing, when everything is new, is out of
 * the way. Mismatches add up over a test, so a check for zero covers the frames before it too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/video/desktop.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/damage_check_device.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace engine {
namespace {

// A picture with a soft round edge and transparent corners, like the catalogue's.
std::shared_ptr<Sprite> Picture(int n, int seed, FilterMode filter = FilterMode::Bilinear) {
  std::vector<uint8_t> px(static_cast<size_t>(n) * n * 4);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Measured from the pixel's centre, hence the half.
      float dx = x + 0.5f - n / 2.0f, dy = y + 0.5f - n / 2.0f;
      uint8_t* p = &px[(static_cast<size_t>(y) * n + x) * 4];
      // The cast wraps at 256, which is harmless here: seed 9 gives 477, stored as 221. Different
      // seeds only need to look different.
      p[0] = static_cast<uint8_t>(seed * 53 + x * 5);
      p[1] = static_cast<uint8_t>(seed * 97 + y * 3);
      p[2] = static_cast<uint8_t>(seed * 31);
      // Alpha falls from full to none over one pixel at a radius of 0.45 n. For n = 64 the radius
      // is 28.8, so a pixel 28.3 from the middle gets half coverage and a corner, about 44.5 away,
      // gets none.
      p[3] = static_cast<uint8_t>(std::clamp(n * 0.45f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f) * 255);
    }
  auto tex = Texture::Create(n, n, std::move(px), "picture" + std::to_string(seed));
  tex->filterMode = filter;
  // With n pixels per unit a picture is one unit wide at any resolution, so an object's scale is
  // its size in world units.
  return Sprite::FromTexture(tex, static_cast<float>(n));
}

// 320 x 180 pixels over 3.2 x 1.8 world units: a background, overlapping pictures (one
// turned, one masked), a text, a line and a particle emitter. Each frame is drawn with
// damage tracking and whole, and the two must agree on every pixel.
class DamageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log::SetQuiet(true);
    // A fixed seed makes the particles repeat from run to run.
    Random::Seed(5);
    Screen::SetSize(320, 180);
    // Comes before Renderer::Get(), whose result is used without a null check; the device is then
    // replaced by the comparing one.
    InstallSdlServices(engine, true);
    device = std::make_shared<DamageCheckDevice>(320, 180);
    Renderer& r = *Renderer::Get();
    r.SetDevice(device);
    // Still frames have to be drawn as well, so that they are compared and report empty damage.
    r.drawEveryFrame = true;
    Object& cam = NewObject("Camera");
    camera = &cam.AddComponent<Camera>();
    // Half the view's height: 1.8 units over 180 pixels, or 100 pixels per unit. The pixel figures
    // in the tests rest on this.
    camera->orthographicSize = 0.9f;

    Object& bg = NewObject("Background");
    auto& bgr = bg.AddComponent<SpriteRenderer>();
    bgr.sprite = Picture(64, 1);
    // The picture is round, so it is stretched well past the view: its edge lies 2.25 units out in
    // x and 1.35 in y, which still takes in the view's corner at 1.6, 0.9.
    bg.transform().SetLocalScale({5, 3, 1});
    bgr.SetSortingOrder(-10);
    for (int i = 0; i < 4; ++i) {
      Object& o = NewObject("Picture" + std::to_string(i));
      // Centres are at x -1.2, -0.5, 0.2 and 0.9 with scales 0.6, 0.8, 1.0 and 1.2, so neighbours
      // from the second on overlap and blending order matters.
      o.transform().SetPosition({-1.2f + i * 0.7f, 0.1f * i, 0});
      o.transform().SetLocalScale({0.6f + 0.2f * i, 0.6f + 0.2f * i, 1});
      auto& sr = o.AddComponent<SpriteRenderer>();
      sr.sprite = Picture(48 + 16 * i, 2 + i, i == 1 ? FilterMode::Point : FilterMode::Bilinear);
      sr.SetSortingOrder(i);
      pictures.push_back(&sr);
    }
    pictures[2]->object().transform().SetEulerAngles({0, 0, 30});
    Object& text = NewObject("Text");
    text.transform().SetPosition({0, -0.6f, 0});
    words = &text.AddComponent<TextMesh>();
    words->text = "Apple";
    words->fontSize = 3;
    words->SetSortingOrder(20);
    Object& line = NewObject("Line");
    auto& l = line.AddComponent<LineRenderer>();
    l.SetPositions({{-1.5f, -0.8f, 0}, {0, -0.2f, 0}, {1.5f, -0.8f, 0}});
    l.startColor = Color::Hex(0xFF3300);
    l.endColor = Color(0.2f, 0.4f, 1.0f, 0.5f);  // colours vary along the strip
    l.startWidth = l.endWidth = 0.05f;
    l.SetSortingOrder(21);
  }
  // The screen size is global and outlives the fixture's engine.
  void TearDown() override { Screen::SetSize(1920, 1080); }

  // Draws `n` frames and returns the damage of the last one.
  std::vector<SoftwareDevice::DamageRect> Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Step(1.0f / 60.0f);
    return device->damaged().lastDamage();
  }
  static int Area(const std::vector<SoftwareDevice::DamageRect>& rects) {
    int a = 0;
    // Overlapping rectangles would count twice; the result is the covered area only while they are
    // disjoint.
    for (auto& r : rects) a += r.width() * r.height();
    return a;
  }

  Engine engine;
  std::shared_ptr<DamageCheckDevice> device;
  Camera* camera = nullptr;
  std::vector<SpriteRenderer*> pictures;
  TextMesh* words = nullptr;
};

TEST_F(DamageTest, EveryKindOfChangeDrawsTheSamePixelsAsAWholeFrame) {
  Frames(2);
  SpriteMask* mask = nullptr;
  ParticleEmitter* sparks = nullptr;
  // One edit to the scene and the number of frames to draw after it.
  struct Change {
    const char* what;
    std::function<void()> apply;
    int frames;
  };
  // The order matters. Each change works on the scene the earlier ones left, and the entries that
  // move or drop the mask and stop the sparks use pointers set by the entries that create them.
  const std::vector<Change> changes = {
      {"move a picture by a fraction of a pixel",
       [&] {
         // At 100 pixels per unit this is a move of 6.3 pixels across and 1.23 up, so the edges
         // land between pixels.
         pictures[0]->object().transform().SetPosition({-1.137f, 0.0123f, 0});
       },
       1},
      {"turn a picture",
       [&] {
         pictures[1]->object().transform().SetEulerAngles({0, 0, 12.5f});
       },
       1},
      {"turn one about y (foreshortened)",
       [&] {
         // Turning by 50 degrees narrows the picture to cos 50 = 0.64 of its width, from 120
         // pixels to about 77.
         pictures[3]->object().transform().SetEulerAngles({0, 50, 0});
       },
       1},
      {"scale the point-sampled one",
       [&] {
         // Uneven scaling on a picture that is still turned by 12.5 degrees.
         pictures[1]->object().transform().SetLocalScale({1.3f, 0.7f, 1});
       },
       1},
      {"tint", [&] { pictures[2]->color = Color(1, 0.5f, 0.2f, 1); }, 1},
      {"fade", [&] { pictures[0]->color = Color(1, 1, 1, 0.4f); }, 1},
      {"swap a sprite", [&] { pictures[3]->sprite = Picture(40, 9); }, 1},
      {"change the text", [&] { words->text = "Banana"; }, 1},
      {"text colour", [&] { words->color = Color::Hex(0x22AA44); }, 1},
      {"reorder", [&] { pictures[0]->SetSortingOrder(30); }, 1},
      {"hide", [&] { pictures[2]->object().SetActive(false); }, 1},
      {"show again", [&] { pictures[2]->object().SetActive(true); }, 1},
      {"add a mask",
       [&] {
         Object& m = NewObject("Mask");
         m.transform().SetPosition({0.3f, 0, 0});
         mask = &m.AddComponent<SpriteMask>();
         mask->sprite = Picture(64, 11);
         // One picture shows inside the mask and another outside it, so moving the mask changes
         // both without either being touched.
         pictures[3]->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
         pictures[1]->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
       },
       2},
      {"move the mask",
       [&] {
         mask->object().transform().SetPosition({0.05f, 0.2f, 0});
       },
       2},
      {"drop the mask", [&] { Destroy(&mask->object()); }, 2},
      {"sparks",
       [&] {
         Object& p = NewObject("Sparks");
         p.transform().SetPosition({0.5f, 0, 0});
         sparks = &p.AddComponent<ParticleEmitter>();
         // One spark per frame, each living 0.3 s or 18 frames. The 30 frames here cover births
         // and deaths together, and the 30 after Stop() let the last ones die out.
         sparks->rateOverTime = 60;
         sparks->startLifetime = 0.3f;
         sparks->startSpeedMin = sparks->startSpeedMax = 2;
         sparks->endColor = Color(1, 1, 0, 0);
       },
       30},
      {"stop sparks", [&] { sparks->Stop(); }, 30},
      {"move the camera",
       [&] {
         // A shift of 21.37 pixels, so the whole view is resampled, not moved by whole pixels.
         camera->transform().SetPosition({0.2137f, -0.05f, -10});
       },
       1},
      {"zoom", [&] { camera->orthographicSize = 0.75f; }, 1},
      {"background colour", [&] { camera->backgroundColor = Color::Hex(0x884422); }, 1},
      {"nothing", [] {}, 3},
  };
  for (const Change& c : changes) {
    c.apply();
    Frames(c.frames);
    // Stops at the first failing change, since the count never goes back to zero and later changes
    // would fail with it.
    ASSERT_EQ(device->mismatches(), 0) << c.what << ": " << device->firstMismatch();
  }
}

TEST_F(DamageTest, AStillFrameDrawsNothingAndOneMovingPictureOnlyItsOwnRegion) {
  Frames(2);
  EXPECT_TRUE(Frames().empty()) << "nothing changed";
  // The picture moves right by 10 pixels: its old and new place, nothing else.
  pictures[0]->object().transform().SetPosition({-1.1f, 0, 0});
  auto damage = Frames();
  ASSERT_FALSE(damage.empty());
  // A quarter of the frame is 14400 pixels. The picture is 60 by 60, so its old and new place
  // together span about 70 by 60 = 4200.
  EXPECT_LT(Area(damage), 320 * 180 / 4);
  EXPECT_TRUE(Frames().empty()) << "it stopped";
  // A change the camera makes is everywhere.
  camera->transform().SetPosition({0.1f, 0, -10});
  EXPECT_EQ(Area(Frames()), 320 * 180);
  EXPECT_EQ(device->mismatches(), 0) << device->firstMismatch();
}

// The window draws slow changes at a lower rate; it learns how fast things move from here.
TEST_F(DamageTest, TheFurthestMoveOfAChangedDrawIsMeasuredInPixels) {
  Frames(2);
  const float inf = std::numeric_limits<float>::infinity();
  Transform& t = pictures[0]->object().transform();
  struct Case {
    const char* what;
    std::function<void()> apply;
    float motion;  // pixels (the view shows 100 per unit)
  };
  // Each motion is measured against the frame before, so the cases need no reset between them. The
  // swapped sprite has 96 pixels like the one it replaces, so its corners stay put; a new picture
  // has no earlier place to measure from, hence infinity.
  const Case cases[] = {
      {"nothing", [] {}, 0},
      {"move 3 pixels right",
       [&] {
         t.SetPosition(t.position() + Vec3{0.03f, 0, 0});
       },
       3},
      {"move 2 down and 1 left",
       [&] {
         // Expects 2, the larger of the two axis moves, not the diagonal length of 2.24.
         t.SetPosition(t.position() + Vec3{-0.01f, -0.02f, 0});
       },
       2},
      // 0.6 units wide: its corners move by half the growth.
      {"grow by a tenth",
       [&] {
         // From 60 to 66 pixels, so a corner moves 3 along each axis.
         t.SetLocalScale({0.66f, 0.66f, 1});
       },
       3},
      {"fade in place", [&] { pictures[0]->color = Color(1, 1, 1, 0.5f); }, 0},
      {"swap the sprite for one of the same size", [&] { pictures[3]->sprite = Picture(96, 12); }, 0},
      {"a new picture", [&] { NewObject("New").AddComponent<SpriteRenderer>().sprite = Picture(32, 13); },
       inf},
      {"the camera moves: all of it",
       [&] {
         camera->transform().SetPosition({0.01f, 0, -10});
       },
       inf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.apply();
    Frames();
    // Infinity minus infinity is not a number, so infinite cases cannot be checked as a
    // difference.
    if (std::isinf(c.motion))
      EXPECT_TRUE(std::isinf(device->damaged().lastMotion()));
    else
      EXPECT_NEAR(device->damaged().lastMotion(), c.motion, 0.01f);
  }
}

TEST_F(DamageTest, AResizedFrameIsDrawnWhole) {
  Frames(2);
  Screen::SetSize(200, 120);
  EXPECT_EQ(Area(Frames()), 200 * 120);
  EXPECT_TRUE(Frames().empty());
  // The scene has not changed, yet the next frame must be drawn whole, and only once it was asked
  // for: the frame before was empty.
  device->damaged().InvalidateAll();  // the window was exposed
  EXPECT_EQ(Area(Frames()), 200 * 120);
  EXPECT_EQ(device->mismatches(), 0) << device->firstMismatch();
}

}  // namespace
}  // namespace engine
