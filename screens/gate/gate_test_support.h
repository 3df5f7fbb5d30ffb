#pragma once

// Test helpers of the gate, settings and feedback tests: the app services on a scene of
// their own, as the splash leaves them, and the screenshot folder.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/app_services.h"
#include "core/audio/main_app_database.h"
#include "core/pictures/data_provider.h"
#include "core/scenes/scene_handler.h"
#include "engine/assets/catalogue.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/camera.h"
#include "engine/testing/headless_app.h"
#include "screens/gate/parental_gate.h"
#include "screens/settings/settings_panel.h"

namespace Zentaly::Screens::PanelsTesting {

inline void EnsureAppServices() {
  engine::Engine& e = engine::Engine::Current();
  if (SceneManagement::SceneHandler::Instance() || e.persistentScene().Find("AppServices")) return;
  CommonData::DataProvider::SetMainAppDatabase(MainAppDatabase::LoadNow(engine::Catalogue::Get()));
  e.DontDestroyOnLoad(BuildAppServices());
}

inline void AddCamera() {
  engine::Object& camObj = engine::NewObject("Main Camera");
  camObj.transform().SetPosition({0, 0, -10});
  camObj.AddComponent<engine::Camera>().backgroundColor = engine::Color::Hex(0xBFE0F7);
}

// The main screen's share of this folder: the gate and the settings panel.
inline void BuildPanelsScene(engine::Scene&) {
  EnsureAppServices();
  AddCamera();
  BuildParentalGate(nullptr);
  BuildSettingsPanel(nullptr);
}

inline bool Heard(engine::testing::HeadlessApp& app, const std::string& clip) {
  auto played = app.audio().PlayedClips();
  return std::find(played.begin(), played.end(), clip) != played.end();
}

// $ZENTALY_BUILD_DIR/screenshots/<name>.png
inline std::string ScreenshotPath(const std::string& name) {
  const char* build = std::getenv("ZENTALY_BUILD_DIR");
  std::filesystem::path dir = std::filesystem::path(build ? build : ".") / "screenshots";
  std::filesystem::create_directories(dir);
  return (dir / (name + ".png")).string();
}

}  // namespace Zentaly::Screens::PanelsTesting
