// First-frame cost of a UI screen: a canvas with a horizontal scroll view of 40 game
// buttons (picture, label, button), built and drawn in one frame at 1920 x 1080 in the
// software renderer: construction, layout, text rasterisation and drawing together.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/video/desktop.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"

namespace {

using namespace engine;

std::shared_ptr<Sprite> ButtonSprite() {
  const int n = 128;
  std::vector<uint8_t> px(static_cast<size_t>(n) * n * 4, 255);
  // Only green varies, from 0 to 250; the other channels keep 255, so the picture is opaque.
  for (int i = 0; i < n * n; ++i) px[static_cast<size_t>(i) * 4 + 1] = static_cast<uint8_t>(i % 251);
  auto s = Sprite::FromTexture(Texture::Create(n, n, std::move(px), "button"));
  // Used by the sliced images: the 24 pixel corners keep their shape and the 80 pixels between
  // them (128 - 48) stretch to the button's size.
  s->border = {24, 24, 24, 24};
  return s;
}

// The returned root owns the whole screen through its children, and the caller has to destroy it
// before building the next one.
Object& BuildScreen(const std::shared_ptr<Sprite>& sprite, int round) {
  Object& root = NewObject("Canvas");
  root.AddComponent<RectTransform>();
  root.AddComponent<CanvasScaler>().matchWidthOrHeight = 0.5f;
  root.AddComponent<Canvas>();
  root.AddComponent<GraphicRaycaster>();

  Object& view = NewObject("Scroll View", &root);
  auto& viewRect = view.AddComponent<RectTransform>();
  // With a zero size delta the view fills its anchors exactly: the full width and the middle 60%
  // of the canvas height.
  viewRect.SetAnchors({0, 0.2f}, {1, 0.8f});
  viewRect.SetSizeDelta({0, 0});
  view.AddComponent<Image>().color = Color(1, 1, 1, 0.2f);
  view.AddComponent<RectMask2D>();
  auto& scroll = view.AddComponent<ScrollRect>();
  scroll.vertical = false;

  Object& content = NewObject("Content", &view);
  auto& contentRect = content.AddComponent<RectTransform>();
  // Both horizontal anchors and the pivot sit on the left edge, so the row grows rightwards as the
  // fitter widens it.
  contentRect.SetAnchors({0, 0}, {0, 1});
  contentRect.SetPivot({0, 0.5f});
  contentRect.SetSizeDelta({0, 0});
  auto& row = content.AddComponent<HorizontalLayoutGroup>();
  row.padding = {40, 40, 20, 20};
  row.spacing = 30;
  row.childForceExpandWidth = false;
  // Leaves each button its own 320 width. The fitted content is then 40 * 320 + 39 * 30 + 80 =
  // 14050 units wide, far more than the view shows.
  row.childControlWidth = false;
  content.AddComponent<ContentSizeFitter>().horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  scroll.content = &contentRect;

  for (int i = 0; i < 40; ++i) {
    Object& item = NewObject("Game" + std::to_string(i), &content);
    item.AddComponent<RectTransform>().SetSizeDelta({320, 400});
    auto& image = item.AddComponent<Image>();
    image.sprite = sprite;
    image.type = Image::Type::Sliced;
    item.AddComponent<Button>();
    Object& label = NewObject("Label", &item);
    auto& labelRect = label.AddComponent<RectTransform>();
    labelRect.SetAnchors({0, 0}, {1, 0.3f});
    // The width is relative to the anchors: 320 - 20 leaves 300 for the text, in the bottom 30% of
    // the button.
    labelRect.SetSizeDelta({-20, 0});
    auto& text = label.AddComponent<Text>();
    text.fontSize = 48;
    text.alignment = TextAnchor::MiddleCenter;
    text.color = Color::Black();
    // A new string each round, so every round rasterises its labels as a first frame does.
    text.SetText("Game " + std::to_string(i) + " <color=#D02020>" + std::to_string(round) + "</color>");
  }
  return root;
}

void BM_UiScrollViewFirstFrame(benchmark::State& state) {
  log::SetQuiet(true);
  Engine engine;
  Screen::SetSize(1920, 1080);
  InstallSdlServices(engine, true);
  Renderer::Get()->drawEveryFrame = true;  // headless draws on demand; every frame is measured here
  Object& cam = NewObject("Camera");
  cam.transform().SetPosition({0, 0, -10});
  cam.AddComponent<Camera>();
  auto sprite = ButtonSprite();
  // Runs a frame with just the camera, so that its start-up is not charged to the first timed
  // round.
  engine.Step(1 / 60.f);
  int round = 0;
  for (auto _ : state) {
    Object& screen = BuildScreen(sprite, round++);
    engine.Step(1 / 60.f);
    // Teardown is left out of the timing. The extra step matters because destroyed objects are
    // freed at the end of a frame; without it the old canvas would still be there in the next
    // timed round.
    state.PauseTiming();
    engine.Destroy(&screen);
    engine.Step(1 / 60.f);
    state.ResumeTiming();
  }
  log::SetQuiet(false);
}
BENCHMARK(BM_UiScrollViewFirstFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
