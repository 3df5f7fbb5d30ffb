/*
 * Drives the SDL backend with no visible window, checking what ends up in pixels, files and the
 * error log. The fixture gives each test its own engine, a small fixed screen, a log sink that
 * collects errors and a scratch folder; the tests then build a scene, step it with RunHeadless and
 * read back a screenshot or the device. The screen size, the log sinks and the current engine are
 * global, so what is set up has to be put back. The last two tests need no fixture: one checks
 * frame pacing as a table, the other runs the window loop on SDL's dummy driver.
 */
#include "engine/backend/sdl/video/desktop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/font.h"
#include "engine/render/image_decoder.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"

namespace engine {
namespace {

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // At the camera's default half height of 5 units, 180 pixels show 10 units, so one world unit
    // is 18 pixels.
    Screen::SetSize(320, 180);
    InstallSdlServices(engine, true);
    Renderer::Get()->drawEveryFrame = true;  // tests read the device after stepping
    logSink = log::AddSink([this](log::Level l, std::string_view m) {
      if (l == log::Level::Error) errors.emplace_back(m);
    });
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir = std::filesystem::temp_directory_path() / ("render_headless_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    // The sink writes into errors, which is destroyed before engine, so it has to go before either
    // of them does; errors logged while the engine shuts down are not collected.
    log::RemoveSink(logSink);
    std::filesystem::remove_all(dir);
    // Other tests in this process share the global size, so the default 1920 by 1080 comes back.
    Screen::SetSize(1920, 1080);
  }
  Color PixelOf(const Texture& t, int x, int y) { return t.GetPixel(x, y); }

  // Declared first and so destroyed last, after the members below.
  Engine engine;
  int logSink = 0;
  std::vector<std::string> errors;
  std::filesystem::path dir;
};

TEST_F(HeadlessTest, ScreenshotWritesThePngOfTheFrame) {
  BuildRenderDemoScene(engine.activeScene());
  RunHeadless(engine, 2);
  std::string path = (dir / "shot.png").string();
  ASSERT_TRUE(SaveScreenshotPng(path));
  auto tex = ImageDecoder::Get()->LoadFile(path);
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->width(), 320);
  EXPECT_EQ(tex->height(), 180);
  // The demo's camera background shows in the corner; the discs sort by layer and order:
  // the green disc (Foreground) covers the orange one where they overlap, the yellow
  // (order 2) covers the orange (order 1).
  Camera* cam = Camera::main();
  ASSERT_TRUE(cam);
  Color bg = cam->backgroundColor;
  Color corner = tex->GetPixel(2, 2);
  // The PNG holds 8 bits a channel, a step of about 0.004, so the colour is compared with a small
  // tolerance.
  EXPECT_NEAR(corner.r, bg.r, 0.01f);
  EXPECT_NEAR(corner.b, bg.b, 0.01f);
  // Samples the saved image at a world position. Screen points and GetPixel both count y from the
  // bottom, so no flip is needed.
  auto at = [&](Vec3 world) {
    Vec2 s = cam->WorldToScreenPoint(world);
    return tex->GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
  };
  EXPECT_EQ(at({0.6f, 0.35f, 0}), Color::Hex(0x4D9078));   // green over orange
  EXPECT_EQ(at({-0.6f, 0.35f, 0}), Color::Hex(0xF2C14E));  // yellow over orange
  EXPECT_EQ(at({0.0f, -0.3f, 0}), Color::Hex(0xF78154));   // orange alone
  EXPECT_TRUE(errors.empty());
}

// Counts how often its object comes into view, so that one change can be told from one call a
// frame.
struct Seen : Component {
  int visible = 0;
  void OnBecameVisible() override { ++visible; }
};

TEST_F(HeadlessTest, OnDemandDrawingSkipsFramesButShootsTheCurrentOne) {
  Renderer::Get()->drawEveryFrame = false;  // how InstallSdlServices leaves a headless run
  BuildRenderDemoScene(engine.activeScene());
  Object* disc = engine.FindObject("Disc");
  ASSERT_TRUE(disc);
  auto& seen = disc->AddComponent<Seen>();
  // Three frames of a still scene: visibility has to change once, not three times.
  RunHeadless(engine, 3);
  std::vector<uint8_t> px;
  int w, h;
  EXPECT_FALSE(Renderer::Get()->device()->ReadPixels(px, w, h));  // nothing rasterised
  EXPECT_EQ(seen.visible, 1);                                     // but visibility followed
  std::string path = (dir / "on_demand.png").string();
  // The screenshot has to draw the scene itself here, because no frame has left any pixels to
  // save.
  ASSERT_TRUE(SaveScreenshotPng(path));
  auto tex = ImageDecoder::Get()->LoadFile(path);
  ASSERT_TRUE(tex);
  Vec2 s = Camera::main()->WorldToScreenPoint({0.0f, -0.3f, 0});
  EXPECT_EQ(tex->GetPixel(static_cast<int>(s.x), static_cast<int>(s.y)), Color::Hex(0xF78154));
}

TEST_F(HeadlessTest, ScreenshotWithoutAFrameFailsClearly) {
  // No frame has run yet, so there is no picture to save.
  EXPECT_FALSE(SaveScreenshotPng((dir / "none.png").string()));
  EXPECT_FALSE(errors.empty());
  // Emptied so that the last check can only pass on an error from the second failure.
  errors.clear();
  RunHeadless(engine, 1);
  // A frame exists now, but the folder does not; the save has to report that rather than create
  // it.
  EXPECT_FALSE(SaveScreenshotPng((dir / "missing-folder" / "x.png").string()));
  EXPECT_FALSE(errors.empty());
}

TEST_F(HeadlessTest, DecoderReadsPngAndSvgAndRejectsBrokenData) {
  ImageDecoder* dec = ImageDecoder::Get();
  ASSERT_TRUE(dec);
  const std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='20' viewBox='0 0 10 20'>"
      "<rect x='0' y='0' width='10' height='10' fill='#ff0000'/></svg>";
  std::vector<uint8_t> bytes(svg.begin(), svg.end());
  // A height of 0 means that it follows from the width: a 10 by 20 drawing at width 40 becomes 80
  // high.
  auto tex = dec->DecodeSvg(bytes, 40, 0, "card");
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->width(), 40);
  EXPECT_EQ(tex->height(), 80);                         // aspect kept
  // GetPixel counts y from the bottom, so y 60 of 80 lies in the upper half, where the rectangle
  // is.
  EXPECT_EQ(tex->GetPixel(20, 60), Color(1, 0, 0, 1));  // the top half is red
  EXPECT_EQ(tex->GetPixel(20, 20).a, 0.0f);             // the bottom half is clear
  EXPECT_EQ(tex->name(), "card");

  struct Bad {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // Three ways to be undecodable: no bytes, bytes of no known format, and a PNG signature with
  // nothing useful behind it. Each has to give a null texture and an error in the log.
  for (const Bad& b : {Bad{"empty", {}}, Bad{"garbage", {1, 2, 3, 4, 5, 6, 7, 8}},
                       Bad{"truncated png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0}}}) {
    SCOPED_TRACE(b.name);
    // Cleared in each round, or an error from the case before would satisfy the check.
    errors.clear();
    EXPECT_FALSE(dec->Decode(b.bytes, b.name));
    EXPECT_FALSE(errors.empty());
  }
  errors.clear();
  EXPECT_FALSE(dec->LoadFile((dir / "nothing.png").string()));
  EXPECT_FALSE(errors.empty());
}

TEST_F(HeadlessTest, FontRasterisesWhiteCoverageAndMeasuresRuns) {
  FontRasterizer* font = FontRasterizer::Get();
  ASSERT_TRUE(font);
  FontMetrics m = font->Metrics(40);
  EXPECT_GT(m.ascent, 20.0f);
  EXPECT_GT(m.lineHeight, m.ascent);
  float one = font->MeasureAdvance("a", 40), two = font->MeasureAdvance("aa", 40);
  EXPECT_GT(one, 5.0f);
  // Advances are whole pixels and shaping may move a pair slightly, so twice the single advance
  // only has to match within 2 pixels.
  EXPECT_NEAR(two, 2 * one, 2.0f);
  // Doubling the size should nearly double the advance; 1.5 leaves room for hinting and rounding.
  EXPECT_GT(font->MeasureAdvance("a", 80), 1.5f * one);

  TextRun run = font->Rasterize("Hello", 40);
  ASSERT_TRUE(run.texture);
  // Counts of pixels more than half covered, fully covered and partly covered; each comparison
  // below adds 0 or 1.
  int covered = 0, full = 0, edge = 0;
  for (int y = 0; y < run.texture->height(); ++y)
    for (int x = 0; x < run.texture->width(); ++x) {
      Color c = run.texture->GetPixel(x, y);
      // The colour is white even where alpha is 0, so tinting cannot pick up a dark fringe at the
      // edges.
      EXPECT_EQ(c.r, 1.0f);
      covered += c.a > 0.5f;
      full += c.a == 1.0f;
      edge += c.a > 0.0f && c.a < 1.0f;  // antialiased edges
    }
  EXPECT_GT(covered, 100);
  EXPECT_GT(full, 50);
  EXPECT_GT(edge, 20);
  // The same run again is the cached texture, not a new raster.
  EXPECT_EQ(font->Rasterize("Hello", 40).texture.get(), run.texture.get());
  // Empty text is a valid request that has nothing to draw, so the run comes back without a
  // texture.
  EXPECT_FALSE(font->Rasterize("", 40).texture);
}

TEST_F(HeadlessTest, TextMeshDrawsCentredOnItsObject) {
  Object& cam = NewObject("Camera");
  cam.AddComponent<Camera>().backgroundColor = Color::Black();
  Object& o = NewObject("Label");
  o.transform().SetPosition({-2, 0, 0});
  auto& text = o.AddComponent<TextMesh>();
  text.text = "WWW";
  text.fontSize = 10;  // one unit tall: 18 pixels here
  text.color = Color::Hex(0xFF0000);
  RunHeadless(engine, 1);
  std::vector<uint8_t> px;
  int w, h;
  ASSERT_TRUE(Renderer::Get()->device()->ReadPixels(px, w, h));
  // Counts red pixels in an 18 by 18 square around a screen point. The device's rows start at the
  // top while screen y starts at the bottom, hence h - 1 - yy: with h 180, y 0 reads row 179.
  // Positions outside the picture are skipped.
  auto redAt = [&](int x, int y) {
    int count = 0;
    for (int yy = y - 9; yy < y + 9; ++yy)
      for (int xx = x - 9; xx < x + 9; ++xx)
        if (xx >= 0 && yy >= 0 && xx < w && yy < h &&
            px[(static_cast<size_t>(h - 1 - yy) * w + xx) * 4] > 128)
          ++count;
    return count;
  };
  // World x -2 lies 36 pixels left of the middle, at (124, 90) on this screen.
  Vec2 at = Camera::main()->WorldToScreenPoint({-2, 0, 0});
  EXPECT_GT(redAt(static_cast<int>(at.x), static_cast<int>(at.y)), 20);
  // A hundred pixels to the right is well past the three letters, so any red there means misplaced
  // text.
  EXPECT_EQ(redAt(static_cast<int>(at.x) + 100, static_cast<int>(at.y)), 0);
  Bounds b = text.bounds();
  EXPECT_NEAR(b.center.x, -2.0f, 0.05f);
  EXPECT_GT(b.size.x, 1.0f);

  // Colour tags tint their part; the mesh colour multiplies them.
  text.text = "<color=#00FF00>WWW</color>";
  // White leaves the tag's colour as it is; the earlier red times green would come out black.
  text.color = Color(1, 1, 1, 1);
  RunHeadless(engine, 1);
  ASSERT_TRUE(Renderer::Get()->device()->ReadPixels(px, w, h));
  int green = 0, red = 0;
  // Four bytes a pixel, red first. The black background counts for neither colour.
  for (size_t i = 0; i < px.size(); i += 4) {
    green += px[i + 1] > 128 && px[i] < 64;
    red += px[i] > 128;
  }
  EXPECT_GT(green, 20);
  EXPECT_EQ(red, 0);
}

// Each row gives a pacing state and the shortest frame time it should lead to.
TEST(DesktopLoop, SlowChangesNobodyTouchesAreDrawnAtALowerRate) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    FramePacing pacing;
    double frame;
  };
  // The display runs at 60 Hz and a frame lasts 1/60 s, so motion is pixels in one such frame: 0.5
  // is 30 pixels a second, and 1/12 is 5 a second, or one pixel in a fifth of a second.
  auto pacing = [](bool changed, float motion, double sinceInput, bool held = false, int target = 60) {
    FramePacing p;
    p.refresh = 60;
    p.targetFrameRate = target;
    p.changed = changed;
    p.motion = motion;
    p.delta = 1.0 / 60.0;
    p.sinceInput = sinceInput;
    p.pointerHeld = held;
    return p;
  };
  // Slow motion lowers the rate only when no finger is held and the last touch is some time ago. A
  // target of 20 stretches the frame to 1/20 s, while a target of 300 stays at the display's 1/60
  // s.
  const Case cases[] = {
      {"a pulse, a second after the last touch", pacing(true, 1.0f, 1.0), 1.0 / 30},
      {"a gentle pulse creeping under a pixel a frame", pacing(true, 0.5f, 1.0), 1.0 / 15},
      {"the gentle pulse turning, a pixel in a fifth of a second", pacing(true, 1.0f / 12, 1.0), 1.0 / 8},
      {"the gentle pulse at a pixel in a tenth of a second", pacing(true, 1.0f / 6, 1.0), 1.0 / 10},
      {"the gentle pulse under a held finger", pacing(true, 0.5f, 5.0, true), 1.0 / 60},
      {"a fade", pacing(true, 0.0f, 5.0), 1.0 / 30},
      {"the same pulse just after a touch", pacing(true, 1.0f, 0.2), 1.0 / 60},
      {"the same pulse under a held finger", pacing(true, 1.0f, 5.0, true), 1.0 / 60},
      {"a hand sweeping across", pacing(true, 6.0f, 5.0), 1.0 / 60},
      {"pictures coming or going", pacing(true, static_cast<float>(inf), 5.0), 1.0 / 60},
      {"nothing changed", pacing(false, 0.0f, 5.0), 1.0 / 60},
      {"the app asks for fewer frames", pacing(true, 6.0f, 5.0, false, 20), 1.0 / 20},
      {"the app asks for more than the display shows", pacing(true, 6.0f, 0.0, false, 300), 1.0 / 60},
  };
  for (const Case& c : cases) EXPECT_NEAR(MinFrameSeconds(c.pacing), c.frame, 1e-6) << c.what;
}

// The window loop on SDL's display-less driver: it sizes the screen from the window, steps
// the engine and draws through the same rasterizer.
TEST(DesktopLoop, RunsFramesOnTheDummyDisplay) {
  // SDL reads this variable when its video part starts, so it has to be set before anything brings
  // SDL up.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  Engine engine;
  InstallSdlServices(engine, false);
  BuildRenderDemoScene(engine.activeScene());
  DesktopOptions options;
  options.width = 640;
  options.height = 360;
  options.vsync = false;
  options.maxFrames = 3;
  engine.targetFrameRate = 0;  // no frame cap: the test does not wait on the clock
  options.screenshotPath = (std::filesystem::temp_directory_path() / "render_desktop_loop.png").string();
  ASSERT_EQ(RunDesktop(engine, options), 0);
  EXPECT_EQ(engine.frameCount(), 3u);
  EXPECT_EQ(Screen::width(), 640);
  EXPECT_EQ(Screen::height(), 360);
  auto shot = ImageDecoder::Get()->LoadFile(options.screenshotPath);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 640);
  std::filesystem::remove(options.screenshotPath);
  // This test has no fixture to undo the 640 by 360 that the window gave the global screen.
  Screen::SetSize(1920, 1080);
}

}  // namespace
}  // namespace engine
