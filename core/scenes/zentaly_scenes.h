#pragma once

namespace Zentaly::SceneManagement {

// Each member's value is its scene's build index.
enum class ZentalyScenes {
  SplashScreenScene = 0,
  MainScene = 1,
  CategorySelectionScene = 2,
  GameSelectionScene = 3,
  GameScene = 4,
  LoginScene = 6,
  FeedBackScene = 7,
  WorksheetScene = 8,
  DailyPathScene = 9,
};

const char* SceneName(ZentalyScenes scene);

}  // namespace Zentaly::SceneManagement
