#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/video/desktop.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/software_device.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace {

using namespace engine;

// A picture like the catalogue's: a round shape with a soft edge and transparent corners.
std::shared_ptr<Sprite> Picture(int seed) {
  const int n = 384;
  std::vector<uint8_t> px(static_cast<size_t>(n) * n * 4);
  float r = n * (0.38f + 0.02f * (seed % 5));
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float dx = x + 0.5f - n / 2.0f, dy = y + 0.5f - n / 2.0f;
      float d = std::sqrt(dx * dx + dy * dy);
      uint8_t* p = &px[(static_cast<size_t>(y) * n + x) * 4];
      p[0] = static_cast<uint8_t>((seed * 53 + x) & 255);
      p[1] = static_cast<uint8_t>((seed * 97 + y) & 255);
      p[2] = static_cast<uint8_t>(seed * 31 & 255);
      p[3] = static_cast<uint8_t>(std::clamp(r - d, 0.0f, 1.0f) * 255);
    }
  return Sprite::FromTexture(Texture::Create(n, n, std::move(px), "picture" + std::to_string(seed)));
}

// 300 pictures at game scale (0.5: about 200 pixels across), 40 texts, 4 lines, 1920 x 1080;
// optionally over a full-screen background picture stretched from 1024 x 576.
void BuildBusyScene(bool background) {
  Object& cam = NewObject("Camera");
  cam.transform().SetPosition({0, 0, -10});
  cam.AddComponent<Camera>();
  if (background) {
    std::vector<uint8_t> px(1024 * 576 * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
      px[i] = static_cast<uint8_t>(i / 4 % 1024 / 4);
      px[i + 1] = static_cast<uint8_t>(i / 4 / 1024 / 3);
      px[i + 2] = 160;
      px[i + 3] = 255;
    }
    Object& bg = NewObject("Background");
    auto& sr = bg.AddComponent<SpriteRenderer>();
    sr.sprite = Sprite::FromTexture(Texture::Create(1024, 576, std::move(px), "background"), 57.6f);
    sr.SetSortingLayerName("Background");
  }

  std::vector<std::shared_ptr<Sprite>> pictures;
  for (int i = 0; i < 24; ++i) pictures.push_back(Picture(i));
  Random::Seed(7);
  for (int i = 0; i < 300; ++i) {
    Object& o = NewObject("Picture");
    o.transform().SetPosition({Random::Range(-8.0f, 8.0f), Random::Range(-4.5f, 4.5f), 0});
    o.transform().SetLocalScale({0.5f, 0.5f, 1});
    if (i % 10 == 0) o.transform().SetEulerAngles({0, 0, Random::Range(0.0f, 360.0f)});
    auto& sr = o.AddComponent<SpriteRenderer>();
    sr.sprite = pictures[static_cast<size_t>(i) % pictures.size()];
    sr.SetSortingOrder(i % 7);
  }
  for (int i = 0; i < 40; ++i) {
    Object& o = NewObject("Text");
    o.transform().SetPosition({-7.5f + (i % 8) * 2.0f, -4.0f + (i / 8) * 2.0f, 0});
    auto& t = o.AddComponent<TextMesh>();
    t.text = "Word " + std::to_string(i);
    t.fontSize = 5;
    t.SetSortingOrder(10);
  }
  for (int i = 0; i < 4; ++i) {
    Object& o = NewObject("Line");
    auto& l = o.AddComponent<LineRenderer>();
    l.SetPositions({{-8, -3.0f + i * 2, 0}, {0, -2.0f + i * 2, 0}, {8, -3.0f + i * 2, 0}});
    l.startWidth = l.endWidth = 0.15f;
    l.SetSortingOrder(11);
  }
}

void RunBusyScene(benchmark::State& state, bool background) {
  log::SetQuiet(true);
  Engine engine;
  Screen::SetSize(1920, 1080);
  InstallSdlServices(engine, true);
  BuildBusyScene(background);
  Renderer& renderer = *Renderer::Get();
  renderer.drawEveryFrame = true;
  auto device = std::make_shared<SoftwareDevice>(1920, 1080, static_cast<int>(state.range(0)));
  device->SetDamageTracking(false);  // every frame whole: what the scene costs to draw
  renderer.SetDevice(device);
  renderer.Render();  // first frame converts textures and rasterises texts
  for (auto _ : state) renderer.Render();
}
// Argument: rasterizer threads (0: the default, up to 4).
void BM_RenderBusyScene(benchmark::State& state) { RunBusyScene(state, false); }
void BM_RenderBusySceneWithBackground(benchmark::State& state) { RunBusyScene(state, true); }
BENCHMARK(BM_RenderBusyScene)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_RenderBusySceneWithBackground)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime();

// The frames a window draws over the busy scene with its background, with damage tracking:
//  0: a still frame (nothing changed: nothing is rasterised);
//  1: one 384 px picture moving 7 px a frame across it (its old and new place are drawn);
//  2: the same moving picture with the whole frame drawn each time, for comparison.
// Second argument: rasterizer threads (0: the default; with 1 the CPU time is all the work).
void BM_WindowFrame(benchmark::State& state) {
  log::SetQuiet(true);
  Engine engine;
  Screen::SetSize(1920, 1080);
  InstallSdlServices(engine, true);
  BuildBusyScene(true);
  Object& mover = NewObject("Mover");
  auto& sr = mover.AddComponent<SpriteRenderer>();
  sr.sprite = Picture(99);  // 384 x 384 pixels at 100 pixels per unit
  sr.SetSortingOrder(50);
  Renderer& renderer = *Renderer::Get();
  renderer.drawEveryFrame = true;
  auto device = std::make_shared<SoftwareDevice>(1920, 1080, static_cast<int>(state.range(1)));
  device->SetDamageTracking(state.range(0) != 2);
  renderer.SetDevice(device);
  renderer.Render();
  renderer.Render();
  int frame = 0;
  for (auto _ : state) {
    if (state.range(0) != 0) {
      float x = -6.0f + 0.07f * static_cast<float>(frame++ % 170);
      mover.transform().SetPosition({x, 0.3f, 0});
    }
    renderer.Render();
  }
  state.SetLabel(state.range(0) == 0 ? "still" : state.range(0) == 1 ? "one picture moves" : "full redraw");
}
BENCHMARK(BM_WindowFrame)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime();

}  // namespace
