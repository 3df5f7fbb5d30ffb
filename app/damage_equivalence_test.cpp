// The window draws only what changed since the last frame. Here the app is played with
// every frame drawn both ways, with damage tracking and whole, through the shell's screens
// and every game of the lists; the two must agree on every pixel of every frame.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "core/game_host/game_loader.h"
#include "core/pictures/data_provider.h"
#include "core/scenes/scene_handler.h"
#include "core/scenes/touch_block_handler.h"
#include "engine/backend/sdl/video/desktop.h"
#include "engine/core/screen.h"
#include "engine/render/damage_check_device.h"
#include "engine/render/renderer.h"
#include "engine/testing/headless_app.h"

namespace {

using Zentaly::SceneManagement::ZentalyScenes;
namespace fs = std::filesystem;

// A quarter of the pixels of the app's size keeps the double drawing quick; the layout is
// the same at 16:9.
constexpr int kWidth = 960, kHeight = 540;

class DamageEquivalenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(engine::testing::BuiltCatalogueDir() / "manifest.json"))
      GTEST_SKIP() << "no built catalogue";
    engine::testing::HeadlessOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.strictAssets = false;
    app_ = std::make_unique<engine::testing::HeadlessApp>(options);
    zentaly::BuildApp(app_->engine());
    device_ = std::make_shared<engine::DamageCheckDevice>(kWidth, kHeight);
    engine::Renderer& renderer = *engine::Renderer::Get();
    renderer.SetDevice(device_);
    renderer.drawEveryFrame = true;
    device_->onMismatch = [this](int frame) {
      if (saved_++ > 0) return;
      const char* build = std::getenv("ZENTALY_BUILD_DIR");
      fs::path dir = fs::path(build ? build : ".") / "screenshots";
      fs::create_directories(dir);
      engine::SaveScreenshotPng((dir / ("damage_mismatch_frame_" + std::to_string(frame) + ".png")).string());
    };
    app_->engine().LoadScene(0);
    app_->Step();
  }

  engine::testing::HeadlessApp& app() { return *app_; }

  bool Ready(ZentalyScenes scene, float seconds = 20) {
    const char* name = Zentaly::SceneManagement::SceneName(scene);
    return app().RunUntil(
        [&] {
          auto* blocker = Zentaly::TouchBlockHandler::Instance();
          return app().activeSceneName() == name && blocker && blocker->IsTouchEnabled();
        },
        seconds);
  }

  // Taps and drags over the whole view, clear of the back button's corner, as a child
  // trying things would.
  void Play(int gestures) {
    for (int i = 0; i < gestures; ++i) {
      float x = engine::Random::Range(0.15f, 0.95f) * kWidth,
            y = engine::Random::Range(0.05f, 0.8f) * kHeight;
      if (i % 3 == 2)
        app().Drag({{x, y}, {kWidth - x, kHeight * 0.5f}}, 0.4f);
      else
        app().Tap({x, y});
      app().StepSeconds(0.3f);
    }
  }

  void ExpectSamePixels(const std::string& where) {
    EXPECT_EQ(device_->mismatches(), 0) << where << ": " << device_->firstMismatch();
  }

  std::unique_ptr<engine::testing::HeadlessApp> app_;
  std::shared_ptr<engine::DamageCheckDevice> device_;
  int saved_ = 0;
};

TEST_F(DamageEquivalenceTest, ShellScreensDrawTheSameWithDamageTracking) {
  ASSERT_TRUE(Ready(ZentalyScenes::MainScene)) << "the splash leads to the main screen";
  ExpectSamePixels("splash");
  // A still main screen draws nothing.
  app().StepSeconds(3);
  const int still = device_->stillFrames();
  app().Step(10);
  EXPECT_EQ(device_->stillFrames() - still, 10) << "the main screen changes while nothing happens";

  for (ZentalyScenes screen : {ZentalyScenes::CategorySelectionScene, ZentalyScenes::GameSelectionScene,
                               ZentalyScenes::DailyPathScene, ZentalyScenes::MainScene}) {
    Zentaly::SceneManagement::SceneHandler::Instance()->SwitchScene(screen);
    if (!Ready(screen)) continue;
    Play(4);
    app().PressBack();
    app().StepSeconds(1);
    ExpectSamePixels(Zentaly::SceneManagement::SceneName(screen));
  }
}

// The games are played in a few groups at once: one after another they take long under the
// sanitizers.
constexpr int kGameGroups = 4;

class DamageEquivalenceGamesTest : public DamageEquivalenceTest, public ::testing::WithParamInterface<int> {};

TEST_P(DamageEquivalenceGamesTest, EveryListedGameDrawsTheSameWithDamageTracking) {
  ASSERT_TRUE(Ready(ZentalyScenes::MainScene)) << "the splash leads to the main screen";
  // One game of each kind the lists name: templates that differ only in their pictures
  // ("DragToSpot_Fish", "DragToSpot_Toys") count as one kind. Every group takes every
  // kGameGroups-th kind.
  std::set<std::string> seen;
  std::vector<Zentaly::GameButtonInfo> games;
  for (auto& g : zentaly::ListedGames(1000)) {
    std::string kind = g.prefabName.substr(g.prefabName.rfind('/') + 1);
    if (seen.insert(kind.substr(0, kind.find('_'))).second && static_cast<int>(seen.size()) % kGameGroups == GetParam())
      games.push_back(g);
  }
  ASSERT_FALSE(games.empty());
  using namespace Zentaly;
  for (auto& g : games) {
    if (!Ready(ZentalyScenes::MainScene, 15)) {
      SceneManagement::SceneHandler::Instance()->SwitchScene(ZentalyScenes::MainScene);
      ASSERT_TRUE(Ready(ZentalyScenes::MainScene)) << "back from " << g.prefabName;
    }
    zentaly::OpenListedGame(g);
    ASSERT_TRUE(app().RunUntil(
        [] {
          auto* host = MainApp::GamePlay::GameLoader::Instance();
          return host && host->sceneOpened();
        },
        15))
        << g.prefabName;
    app().StepSeconds(2);
    Play(6);
    ExpectSamePixels(g.prefabName);
    if (auto* host = MainApp::GamePlay::GameLoader::Instance()) host->OnBackButtonClicked(false);
    app().StepSeconds(1);
    CommonData::DataProvider::GetInstance().ReleaseAddressablesAssets();
  }
  EXPECT_GT(device_->partialFrames(), device_->frames() / 4) << "most frames change only a part of the view";
  RecordProperty("frames", device_->frames());
  RecordProperty("partial", device_->partialFrames());
  RecordProperty("still", device_->stillFrames());
}

INSTANTIATE_TEST_SUITE_P(Groups, DamageEquivalenceGamesTest, ::testing::Range(0, kGameGroups));

}  // namespace
