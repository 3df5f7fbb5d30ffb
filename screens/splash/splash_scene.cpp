#include "screens/splash/splash_scene.h"

#include <nlohmann/json.hpp>

#include "core/app_services.h"
#include "core/ui/ui_builder.h"
#include "engine/animator/animator.h"
#include "engine/assets/catalogue.h"
#include "engine/animator/animator_controller.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/account/network_handler.h"
#include "screens/common/screen_helpers.h"
#include "screens/main/main_scene.h"
#include "screens/splash/download_obb.h"
#include "screens/splash/splash_screen_handler.h"

namespace Zentaly::Screens {
namespace {

using MainApp::SplashScreen::SplashScreenHandler;

// The logo grows in with a little overshoot and settles; the splash sound starts as it
// lands and the end event comes after a short hold, 2.4 s in all.
constexpr const char* kLogoAnimation = R"({
  "default": "Idle",
  "states": [
    { "name": "Idle", "length": 0.1, "loop": true,
      "tracks": [ { "path": "Logo", "property": "scale", "keys": [[0, [0.2, 0.2, 1]]] },
                  { "path": "Logo", "property": "color", "keys": [[0, [1, 1, 1, 0]]] } ] },
    { "name": "Velomi_logo_animation", "length": 2.4,
      "tracks": [ { "path": "Logo", "property": "scale",
                    "keys": [[0, [0.2, 0.2, 1]], [0.7, [1.08, 1.08, 1]], [0.95, [1, 1, 1]], [2.4, [1, 1, 1]]] },
                  { "path": "Logo", "property": "color",
                    "keys": [[0, [1, 1, 1, 0]], [0.5, [1, 1, 1, 1]], [2.4, [1, 1, 1, 1]]] } ],
      "events": [ { "time": 0.6, "name": "PlaySplashScreenSound" }, { "time": 2.4, "name": "OnAnimComplete" } ] }
  ]
})";

std::shared_ptr<const engine::AnimatorController> LogoController() {
  static const auto controller = [] {
    auto result = engine::AnimatorController::FromJson(nlohmann::json::parse(kLogoAnimation));
    if (!result) engine::log::Error("Splash animation: " + result.error);
    return result.controller;
  }();
  return controller;
}

const engine::Color kInk = engine::Color::Hex(0x2B2B3A);
const engine::Color kRetryGreen = engine::Color::Hex(0x4CAF50);

}  // namespace

const std::vector<std::string>& SplashScreenPictures() {
  static const std::vector<std::string> pictures = {"UI/Splash/Logo",           "UI/Panels/Panel",
                                                    "UI/Buttons/Rounded_Green", "UI/Panels/Dim",
                                                    "UI/Panels/Dialog",         "UI/Buttons/Rounded_Orange"};
  return pictures;
}

void BuildSplashScreenScene(engine::Scene&) {
  engine::Engine& e = engine::Engine::Current();
  // The services are made once per run; a reload of this scene finds them kept.
  engine::Object* services = e.persistentScene().Find("AppServices");
  if (!services) {
    services = &BuildAppServices();
    // The account client lives as long as the app: a request started in one scene
    // reports in the next.
    services->AddComponent<MainApp::Network::NetworkHandler>();
  }

  engine::Object& camObj = engine::NewObject("Main Camera");
  camObj.transform().SetPosition({0, 0, -10});
  camObj.AddComponent<engine::Camera>().backgroundColor = engine::Color::Hex(0xEAF6FD);
  // Once the first frame is out, the main screen's pictures are decoded beside the splash,
  // which then hands over to a main screen that is ready at once.
  e.PostNextFrame([] { engine::Catalogue::Get().DecodeAhead(MainScreenPictures()); });

  engine::Object& canvas = Ui::MakeCanvas(nullptr, "SplashScreen", 0);
  engine::Object& logo = Ui::MakeRect(canvas, "Logo", {0.5f, 0.5f}, {0, 60}, {1024, 512});
  Ui::AddImage(logo, UiSprite("UI/Splash/Logo"), {1, 1, 1, 0}).raycastTarget = false;
  logo.transform().SetLocalScale({0.2f, 0.2f, 1});

  engine::Object& loading = Ui::MakeRect(canvas, "LoadingPanel", {0.5f, 0}, {0, 150}, {900, 110});
  engine::Object& loadingLabel = Ui::MakeStretched(loading, "LoadingText");
  auto& loadingText = Ui::AddText(loadingLabel, "Please wait... 0%", 52, kInk);

  engine::Object& retry = Ui::MakeRect(canvas, "RetryPanel", {0.5f, 0}, {0, 210}, {1300, 380});
  Ui::AddImage(retry, UiSprite("UI/Panels/Panel"), engine::Color::White());
  // Two lines: the longest message says what is damaged.
  engine::Object& retryMessage = Ui::MakeRect(retry, "Message", {0.5f, 1}, {0, -110}, {1200, 180});
  auto& retryText = Ui::AddText(retryMessage, SplashScreenHandler::DamagedClipListMessage, 44, kInk);
  // The panel shows when the app's files are damaged, and then the button's own picture may be
  // missing too: a plain green keeps the button visible on the white panel.
  auto retrySprite = UiSprite("UI/Buttons/Rounded_Green");
  auto& retryButton =
      Ui::MakeButton(retry, "RetryButton", {0.5f, 0}, {0, 85}, {420, 120}, retrySprite,
                     retrySprite ? engine::Color::White() : kRetryGreen, "Try again");

  engine::Object& obbPanel = Ui::MakeStretched(canvas, "ObbDownloadPanel");
  Ui::AddImage(obbPanel, UiSprite("UI/Panels/Dim"), engine::Color::White());
  engine::Object& obbMessage = Ui::MakeRect(obbPanel, "Message", {0.5f, 0.5f}, {0, 120}, {1400, 160});
  Ui::AddText(obbMessage, "The app needs to download its pictures and sounds.", 52, engine::Color::White());
  auto& obbButton = Ui::MakeButton(obbPanel, "DownloadButton", {0.5f, 0.5f}, {0, -120}, {460, 140},
                                   UiSprite("UI/Buttons/Rounded_Green"), engine::Color::White(), "Download");
  // The notice of a device that cannot fetch the file: one line at the top left.
  engine::Object& status = Ui::MakeRect(canvas, "ObbStatus", {0, 1}, {960, -25}, {1900, 40});
  auto& statusText = Ui::AddText(status, "", 30, kInk);
  statusText.alignment = engine::TextAnchor::MiddleLeft;

  // The panels start hidden: the first frame is drawn before any Start runs.
  loading.SetActive(false);
  retry.SetActive(false);
  obbPanel.SetActive(false);

  canvas.AddComponent<engine::Animator>().controller = LogoController();
  auto& splash = canvas.AddComponent<SplashScreenHandler>();
  splash.loadingPanel = loading.handle();
  splash.doNotDestroyObject = services->handle();
  splash.loadingText = &loadingText;
  splash.retryPanel = retry.handle();
  splash.retryButton = &retryButton;
  splash.retryMessage = &retryText;
  auto& obb = canvas.AddComponent<DownloadObb>();
  obb.obbDownloadPanel = obbPanel.handle();
  obb.obbDownloadButton = obbButton.object().handle();
  obb.statusLabel = &statusText;
}

}  // namespace Zentaly::Screens
