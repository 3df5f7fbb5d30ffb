#pragma once

// Shared by the memory card and flash card end-to-end tests: the app as main() builds it,
// headless, and a game opened from its entry in a game list as a child would open it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/app.h"
#include "core/game_host/game_loader.h"
#include "core/scenes/scene_handler.h"
#include "core/scenes/touch_block_handler.h"
#include "engine/assets/catalogue.h"
#include "engine/audio/null_audio_device.h"
#include "engine/testing/headless_app.h"
#include "engine/ui/selectable.h"
#include "screens/categories/category_manager.h"
#include "screens/game_list/game_button_handler.h"

namespace Zentaly::Games::Matching::Testing {

class ListedGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(engine::testing::BuiltCatalogueDir() / "manifest.json"))
      GTEST_SKIP() << "no built catalogue";
    app_ = std::make_unique<engine::testing::HeadlessApp>();
    zentaly::BuildApp(app_->engine());
    app_->engine().LoadScene(0);
    app_->Step();
    ASSERT_TRUE(ReachScene("MainScene", 20)) << "the splash leads to the main screen";
  }

  engine::testing::HeadlessApp& app() { return *app_; }

  // Waits for a scene to be in and its transition lifted.
  bool ReachScene(const std::string& name, float seconds = 10) {
    bool in = app().RunUntil(
        [&] {
          return app().activeSceneName() == name && TouchBlockHandler::Instance() &&
                 TouchBlockHandler::Instance()->IsTouchEnabled();
        },
        seconds);
    app().StepSeconds(0.7f);
    return in;
  }

  // Opens the game list `list`, scrolls its row until the entry that plays `gameName` is
  // in view and taps it; true once the game scene is in.
  bool OpenFromList(const std::string& list, const std::string& gameName) {
    MainApp::CategorySelection::CategoryManager::CurrentJsonFile = list;
    SceneManagement::SceneHandler::Instance()->SwitchScene(
        SceneManagement::ZentalyScenes::GameSelectionScene);
    if (!ReachScene("GameSelectionScene")) return false;
    engine::Object* button = nullptr;
    for (int drags = 0; drags < 60 && !button; ++drags) {  // a long list takes many swipes
      for (auto* b : app().engine().FindComponents<MainApp::GameSelection::GameButtonHandler>()) {
        if (b->gameData().GameName != gameName || !b->button) continue;
        engine::Vec2 at = app().ScreenPointOf(b->button->object());
        if (at.x > 250 && at.x < 1670) button = &b->button->object();
      }
      if (!button) {
        app().Drag({{1400, 500}, {900, 500}}, 0.5f);
        app().StepSeconds(1.0f);
      }
    }
    if (!button) return false;
    app().Tap(*button);
    return app().RunUntil(
        [&] {
          return MainApp::GamePlay::GameLoader::Instance() &&
                 MainApp::GamePlay::GameLoader::Instance()->sceneOpened();
        },
        8);
  }

  bool Heard(const std::string& clip) {
    auto played = app().audio().PlayedClips();
    return std::find(played.begin(), played.end(), clip) != played.end();
  }
  int TimesHeard(const std::string& clip) {
    auto played = app().audio().PlayedClips();
    return static_cast<int>(std::count(played.begin(), played.end(), clip));
  }
  bool HeardPrefix(const std::string& prefix) {
    for (auto& c : app().audio().PlayedClips())
      if (c.rfind(prefix, 0) == 0) return true;
    return false;
  }

  // $ZENTALY_BUILD_DIR/screenshots/<name>.png
  static std::string ScreenshotPath(const std::string& name) {
    const char* build = std::getenv("ZENTALY_BUILD_DIR");
    std::filesystem::path dir = std::filesystem::path(build ? build : ".") / "screenshots";
    std::filesystem::create_directories(dir);
    return (dir / (name + ".png")).string();
  }

  std::unique_ptr<engine::testing::HeadlessApp> app_;
};

}  // namespace Zentaly::Games::Matching::Testing
