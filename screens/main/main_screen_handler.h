#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scenes/zentaly_scenes.h"
#include "engine/core/engine.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace Zentaly::MainApp::MainScreen {

// The home screen's music, its daily-path button and the openers of the other screens.
class MainScreenHandler : public engine::Component {
 public:
  static MainScreenHandler* Instance() { return instance_.Get(); }

  // Template fields.
  engine::Handle<engine::Button> dailyActivitiesButton;
  engine::Handle<engine::Image> dailyActivitiesStatusIcon;
  std::shared_ptr<engine::Sprite> playableIcon;
  std::shared_ptr<engine::Sprite> completedIcon;
  std::shared_ptr<engine::Sprite> dailyActivitiesUnlocked;

  static constexpr const char* FinishedTitle = "Hurray!";
  static constexpr const char* FinishedMessage =
      "You have completed today's games. Come back tomorrow again.";
  static constexpr const char* FinishedButton = "Play Other Games";

  // Bound to the screen's buttons.
  void OpenCategoryScene();
  void OpenSocialGamesScene();
  void OpenSocialVideosScene();
  void DeleteDailyPathGeneratedData();

  static void OpenScene(SceneManagement::ZentalyScenes scene, bool activateOnLoad);
  static void OpenGameSelectionScene(const std::string& title, const std::string& jsonFile);

  // Whether the stored path is today's and every game of it is in the completed list.
  // Unreadable text counts as not finished (its reason goes to `error`).
  static bool IsTodaysPathFinished(const std::optional<std::string>& stored,
                                   const std::vector<std::string>& completed, const std::string& today,
                                   std::string* error = nullptr);
  bool dailyPathFinished() const { return dailyPathFinished_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetDailyPathButtonAction();
  void InitScene();
  void OpenDailyPath();
  void ShowFinishedDialog();

  static inline engine::Handle<MainScreenHandler> instance_;
  std::shared_ptr<engine::Sprite> _dailyPathSprite;
  std::shared_ptr<engine::Sprite> _dailyPathStatusIcon;
  std::function<void()> _onDailyPathClicked;
  bool dailyPathFinished_ = false;
};

}  // namespace Zentaly::MainApp::MainScreen
