/*
 * Runs the safe-area fitter, the canvas touch delay and the path follower in a headless app,
 * stepping frames or seconds and then checking what can be observed: log lines, anchors, tap
 * counts and positions. The fixture supplies a camera for every test.
 */
#include <gtest/gtest.h>

#include "core/ui/canvas_handler.h"
#include "core/ui/safe_area.h"
#include "core/ui/ui_builder.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/testing/headless_app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace Zentaly {
namespace {

class SmallComponents : public ::testing::Test {
 protected:
  engine::testing::HeadlessApp app{{.openCatalogue = false}};
  void SetUp() override {
    engine::Object& cam = engine::NewObject("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<engine::Camera>();
  }
};

TEST_F(SmallComponents, SafeAreaIsAppliedOncePerChange) {
  int logged = 0;
  // Counting log lines by their prefix shows how often Apply ran to its end, which the anchors
  // alone could not tell.
  int sink = engine::log::AddSink([&](engine::log::Level, std::string_view m) {
    if (m.rfind("New safe area applied to", 0) == 0) ++logged;
  });
  engine::Object& canvas = Ui::MakeCanvas(nullptr, "Canvas", 0);
  engine::Object& panel = Ui::MakeStretched(canvas, "Panel");
  auto& fitter = panel.AddComponent<SafeHeightArea>();
  // -1 is no margin the test expects, so a callback that never ran would be noticed.
  float bottom = -1;
  fitter.OnBottomMarginChanged = [&](float b) { bottom = b; };
  app.Step(10);
  EXPECT_EQ(logged, 1) << "the full screen is applied once, then never again";
  // The top edge is 60 + 960 = 1020, which gives the anchors 60/1080 and 1020/1080 checked below.
  engine::Screen::SetSafeArea({0, 60, 1920, 960});
  app.Step(10);
  EXPECT_EQ(logged, 2);
  EXPECT_FLOAT_EQ(bottom, 60);
  auto& rect = engine::RectTransform::Of(panel);
  EXPECT_NEAR(rect.anchorMin().y, 60.0f / 1080, 1e-5);
  EXPECT_NEAR(rect.anchorMax().y, 1020.0f / 1080, 1e-5);
  EXPECT_EQ(SoftKeyboardHandler::GetRelativeKeyboardHeight(rect, true), 0);
  // The sink refers to the local counter, so it has to go before the test returns.
  engine::log::RemoveSink(sink);
}

TEST_F(SmallComponents, CanvasHandlerIgnoresTapsForItsFirstMoments) {
  engine::Object& canvas = Ui::MakeCanvas(nullptr, "Canvas", 0);
  canvas.AddComponent<CanvasHandler>();
  int taps = 0;
  auto& button =
      Ui::MakeButton(canvas, "Button", {0.5f, 0.5f}, {0, 0}, {300, 300}, nullptr, engine::Color::White());
  button.onClick.Add([&] { ++taps; });
  // Two frames let the handler start its 1.2 s delay while leaving the first tap well inside it.
  app.Step(2);
  app.Tap(button.object());
  EXPECT_EQ(taps, 0);
  // Together with the frames already stepped, this carries the clock past the delay.
  app.StepSeconds(1.2f);
  app.Tap(button.object());
  EXPECT_EQ(taps, 1);
}

TEST_F(SmallComponents, ArrowMovementWalksThePathAndWraps) {
  engine::Object& pathObj = engine::NewObject("Path");
  auto& path = pathObj.AddComponent<PathCurve>();
  path.points = {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}};  // a closed square, 12 units round
  auto& arrow = engine::NewObject("Arrow").AddComponent<ArrowMovement>();
  arrow.pathCreator = &path;
  app.StepSeconds(1.0f);
  // At the default speed of 1.5 units a second, the 0.05 tolerance is about a thirtieth of a
  // second of travel.
  EXPECT_NEAR(arrow.distance, 1.5f, 0.05f);
  EXPECT_NEAR(arrow.transform().position().x, 1.5f, 0.05f);
  app.StepSeconds(8.0f);  // 13.5 units: once round and 1.5 along again
  EXPECT_NEAR(arrow.transform().position().x, 1.5f, 0.1f);
  EXPECT_NEAR(arrow.transform().position().y, 0.0f, 0.1f);
}

}  // namespace
}  // namespace Zentaly
