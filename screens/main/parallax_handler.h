#pragma once

#include <vector>

#include "core/scenes/zentaly_scenes.h"
#include "engine/core/engine.h"
#include "engine/tween/tween.h"

namespace engine {
class RectTransform;
}

namespace Zentaly::MainApp::MainScreen {

// The two pages of the main screen: layers slide sideways at their own pace, the menu
// buttons rise into place, and the small buttons of the menu page scale in and out.
class ParallaxHandler : public engine::Component {
 public:
  enum class Screens { HomeScreen = 0, MainScreen = 1 };
  // A layer and its world x on each page.
  struct AnimDetail {
    engine::Handle<engine::Object> obj;
    std::vector<float> points;
  };
  // A menu button and its anchored y on each page.
  struct ButtonAnimDetail {
    engine::Handle<engine::RectTransform> rectTransform;
    std::vector<float> points;
  };
  static constexpr float Duration = 1.0f;
  static constexpr const char* ExitTitle = "Exit";
  static constexpr const char* ExitMessage = "Are you sure want to exit?";

  // The page shown when a move last completed; kept for the whole run.
  static inline int _saveCurrentScreenIndex = 0;

  // Template fields.
  engine::Handle<engine::Object> backBtn, settingsBtn, worksheetsBtn;
  std::vector<AnimDetail> animObjs;
  std::vector<ButtonAnimDetail> animButtons;

  // Bound to the screen's controls.
  void GoToMainScreen();
  void GoToHomeScreen();
  void OpenSettingsScene();
  void OpenWorkSheetsScene();

  static void OpenScene(SceneManagement::ZentalyScenes scene, bool activateOnLoad);

  Screens currentScreen() const { return _currentScreen; }
  static bool exitAlertShowing() { return exitAlertShowing_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void ParallaxTo(int index);
  void ShowSmallButtons();
  void ShowExitAlert();
  void OnParallaxComplete(int index);

  Screens _currentScreen = Screens::HomeScreen;
  engine::tween::Sequence _btnEntrySequence{0};
  static inline bool exitAlertShowing_ = false;
};

}  // namespace Zentaly::MainApp::MainScreen
