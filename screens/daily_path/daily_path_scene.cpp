/*
 * Builds the daily path scene in code and registers the builder under its scene index. The
 * generator gets an object of its own, and the canvas carries DailyPathHandler. The builder fills
 * that handler's template fields: overlays, button slots, back button and cover panel. Each slot
 * nests an indicator, a button, a caption and an overlay, and its DailyPathGameButtonHandler is
 * wired to them. The order of creation matters where a lookup or the layering depends on it.
 */
#include "screens/daily_path/daily_path_scene.h"

#include "core/ui/ui_builder.h"
#include "engine/core/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "screens/common/screen_helpers.h"
#include "screens/daily_path/daily_path_generator.h"
#include "screens/daily_path/daily_path_handler.h"

namespace Zentaly::Screens {

using MainApp::DailyPath::DailyPathGameButtonHandler;

namespace {
// Matches DailyPathGenerator::DailyPathGameCount; with fewer buttons the last games of a path
// would have no place.
constexpr int kButtons = 5;
constexpr float kSpacing = 340, kButtonSize = 280;
}  // namespace

void BuildDailyPathScene(engine::Scene&) {
  engine::Object& camObj = engine::NewObject("Main Camera");
  camObj.transform().SetPosition({0, 0, -10});
  camObj.AddComponent<engine::Camera>().backgroundColor = engine::Color::Hex(0xEAF6FD);
  // Needed in the scene because DailyPathHandler::Start finds the generator through Instance();
  // without one no path is requested and the screen does not open.
  engine::NewObject("DailyPathGenerator").AddComponent<MainApp::DailyPath::DailyPathGenerator>();

  engine::Object& canvas = Ui::MakeCanvas(nullptr, "Canvas", 0);
  Ui::AddImage(Ui::MakeStretched(canvas, "Background"), UiSprite("Common/Backgrounds/Meadow"),
               engine::Color::White());
  engine::Object& title = Ui::MakeRect(canvas, "Title", {0.5f, 1}, {0, -150}, {1200, 140});
  Ui::AddText(title, "Today's Games", 80, engine::Color::Hex(0x2B4A6F));

  auto& handler = canvas.AddComponent<DailyPathHandler>();
  handler.completedOverlay = UiSprite("UI/Icons/Tick");
  handler.playableOverlay = UiSprite("UI/Icons/Star");
  handler.lockedOverlay = UiSprite("UI/Icons/Lock");
  for (int i = 0; i < kButtons; ++i) {
    // Centres the row on x = 0. With five buttons the middle index is 2, so the slots stand at
    // -680, -340, 0, 340 and 680, with gaps of 60 between buttons 280 wide.
    float x = (static_cast<float>(i) - (kButtons - 1) / 2.0f) * kSpacing;
    engine::Object& slot = Ui::MakeRect(canvas, "GameButton_" + std::to_string(i), {0.5f, 0.5f}, {x, -20},
                                        {kButtonSize, kButtonSize});
    // Created before the button so that it lies behind it. Being 40 larger, it shows as a rim of
    // 20 on each side.
    engine::Object& indicator =
        Ui::MakeRect(slot, "Indicator", {0.5f, 0.5f}, {0, 0}, {kButtonSize + 40, kButtonSize + 40});
    auto& pulse = Ui::AddImage(indicator, UiSprite("UI/Frames/Frame"), engine::Color{1, 1, 1, 0.2f});
    // A decoration must not take the taps meant for the button.
    pulse.raycastTarget = false;
    auto& button = Ui::MakeButton(slot, "Button", {0.5f, 0.5f}, {0, 0}, {kButtonSize, kButtonSize}, nullptr,
                                  engine::Color::White());
    // The caption has to be the button's first child, because Dress looks for the text in child 0.
    // The overlay is therefore added after it.
    engine::Object& caption = Ui::MakeRect(button.object(), "Caption", {0.5f, 0}, {0, -50}, {kSpacing, 70});
    Ui::AddText(caption, "", 36, engine::Color::Hex(0x2B2B3A));
    engine::Object& overlay = Ui::MakeRect(button.object(), "Overlay", {1, 1}, {-30, -30}, {100, 100});
    // No sprite yet: the button's set-up methods assign one. It lies over a corner of the button
    // and so must let taps through.
    Ui::AddImage(overlay, nullptr, engine::Color::White()).raycastTarget = false;
    auto& b = slot.AddComponent<DailyPathGameButtonHandler>();
    b.button = &button;
    b.overlayImage = overlay.GetComponent<engine::Image>();
    b.indicatorImage = &pulse;
    handler.buttonsList.push_back(&b);
  }
  auto& back = Ui::MakeButton(canvas, "BackButton", {0, 1}, {110, -110}, {150, 150},
                              UiSprite("UI/Buttons/Back"), engine::Color::White());
  back.onClick.Add(handler, &DailyPathHandler::OnBackPressed);
  handler.backBtn = back.object().handle();
  // Made last so that it covers everything else on the canvas. Start hides it, and it comes back
  // when a finished path hands over to the main scene.
  engine::Object& hide = Ui::MakeStretched(canvas, "HideScenePanel");
  Ui::AddImage(hide, nullptr, engine::Color::Hex(0xEAF6FD));
  handler.hideScenePanel = hide.handle();
}

void RegisterDailyPathScene(engine::Engine& engine) {
  engine.RegisterScene(static_cast<int>(SceneManagement::ZentalyScenes::DailyPathScene), "DailyPathScene",
                       BuildDailyPathScene);
}

}  // namespace Zentaly::Screens
