#pragma once

// Shared by the end-to-end tests of the matching games: the app on a headless engine with
// the built catalogue, opened on the matching game list, a game opened from its list entry
// by tapping its button, and back to the list.

#include <gtest/gtest.h>

#include <algorithm>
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
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "games/matching/matching.h"
#include "screens/categories/category_manager.h"
#include "screens/game_list/game_button_handler.h"
#include "screens/game_list/game_selection_handler.h"

namespace Zentaly::Games::Matching::Testing {

namespace fs = std::filesystem;
using MainApp::GamePlay::GameLoader;

class MatchingGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::path built = engine::testing::BuiltCatalogueDir();
    if (built.empty() || !fs::exists(built / "manifest.json")) GTEST_SKIP() << "no built catalogue";
    MainApp::GameSelection::GameSelectionHandler::_scrollNormalizedPos = 0;
    std::string dir = CatalogueDir();
    if (dir.empty()) GTEST_SKIP() << "no catalogue for this test";
    engine::testing::HeadlessOptions options;
    options.catalogueDir = dir;
    app_ = std::make_unique<engine::testing::HeadlessApp>(options);
    zentaly::BuildApp(app_->engine());
    app_->engine().LoadScene(0);
    app_->Step();
    ASSERT_TRUE(ReachScene("MainScene", 20)) << "the splash leads to the main screen";
  }

  // The list remembers where it was scrolled for the next visit; a test that scrolled
  // must not hand that to the next test.
  void TearDown() override { MainApp::GameSelection::GameSelectionHandler::_scrollNormalizedPos = 0; }

  engine::testing::HeadlessApp& app() { return *app_; }
  // The catalogue the app opens: the built one unless a test gives its own.
  virtual std::string CatalogueDir() { return engine::testing::BuiltCatalogueDir().string(); }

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

  // The matching list, as the category list would open it.
  void OpenMatchingList() {
    MainApp::CategorySelection::CategoryManager::CurrentJsonFile = "Matching";
    MainApp::CategorySelection::CategoryManager::CategoryTitle = "Matching";
    SceneManagement::SceneHandler::Instance()->SwitchScene(
        SceneManagement::ZentalyScenes::GameSelectionScene);
    ASSERT_TRUE(ReachScene("GameSelectionScene"));
  }

  // Scrolls the list with the finger until the entry's button is in view, then taps it;
  // true once the game scene has opened with the game's template in it.
  bool OpenFromList(const std::string& gameName) {
    using MainApp::GameSelection::GameButtonHandler;
    auto find = [&]() -> GameButtonHandler* {
      for (auto* b : app().engine().FindComponents<GameButtonHandler>())
        if (b->gameData().GameName == gameName) return b;
      return nullptr;
    };
    GameButtonHandler* button = find();
    if (!button) {
      ADD_FAILURE() << "no list entry " << gameName;
      return false;
    }
    for (int i = 0; i < 60; ++i) {  // a long list takes many swipes
      float x = app().ScreenPointOf(button->button->object()).x;
      if (x > 250 && x < 1670) break;
      float dx = x < 250 ? 700.0f : -700.0f;
      app().Drag({{960, 540}, {960 + dx, 540}}, 0.5f);
      app().StepSeconds(1.5f);
    }
    app().Tap(button->button->object());
    bool in = app().RunUntil(
        [&] {
          return app().activeSceneName() == "GameScene" && GameLoader::Instance() &&
                 GameLoader::Instance()->game();
        },
        8);
    app().StepSeconds(0.5f);
    return in;
  }

  bool Heard(const std::string& clip) {
    auto played = app().audio().PlayedClips();
    return std::find(played.begin(), played.end(), clip) != played.end();
  }
  int TimesHeard(const std::string& clip) {
    auto played = app().audio().PlayedClips();
    return static_cast<int>(std::count(played.begin(), played.end(), clip));
  }
  bool HeardAnyOf(std::initializer_list<const char*> clips) {
    for (const char* c : clips)
      if (Heard(c)) return true;
    return false;
  }
  bool HeardWrong() { return HeardAnyOf({"good try!_Nubo", "keep going!_Nubo", "try again!_Nubo"}); }
  bool HeardCompletion() { return HeardAnyOf({"marvelous!_Nubo", "perfect!_Nubo", "very good!_Nubo"}); }

  // The victory overlay: the host's touch blocker dimmed over the stage.
  bool VictoryShown() {
    GameLoader* host = GameLoader::Instance();
    if (!host || !host->touchBlockPanel) return false;
    auto* panel = host->touchBlockPanel.Get();
    auto* image = panel->GetComponent<engine::Image>();
    return panel->activeSelf() && image && image->color.a > 0.3f;
  }

  static std::string ScreenshotPath(const std::string& name) {
    const char* build = std::getenv("ZENTALY_BUILD_DIR");
    fs::path dir = fs::path(build ? build : ".") / "screenshots";
    fs::create_directories(dir);
    return (dir / (name + ".png")).string();
  }

  std::unique_ptr<engine::testing::HeadlessApp> app_;
};

}  // namespace Zentaly::Games::Matching::Testing
