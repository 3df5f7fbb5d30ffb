#pragma once

#include "engine/core/engine.h"

namespace engine {
class Text;
class Toggle;
class Button;
}  // namespace engine

namespace Zentaly::MainApp::Settings {

// The main screen's settings panel, opened through the parental gate: the app version,
// switches for music and sounds, the support mail, the store page and the account button.
class SettingsHandler : public engine::Component {
 public:
  static constexpr const char* LogIn = "Log In";
  static constexpr const char* LogOut = "Log Out";
  static constexpr const char* AppBgMusic = "zentaly_app_bg";
  // The panel's slide-out, before the login screen is asked for.
  static constexpr float LoginSceneDelay = 0.5f;

  static SettingsHandler* Instance() { return instance_.Get(); }

  // Template fields.
  engine::Handle<engine::Object> settingsPanel;
  engine::Handle<engine::Text> versionInfo;
  engine::Handle<engine::Toggle> musicToggleBtn, soundsToggleBtn;
  engine::Handle<engine::Button> authBtn;
  engine::Handle<engine::Text> authBtnLabel;
  engine::Handle<engine::Object> mainLogoutPanel, confirmLogOutDialog, logOutSuccessDialog;

  // The gate's action.
  void ShowSettings();
  // Bound to the panel's controls.
  void HideSettings();
  void OnMusicToggled(bool status);
  void OnSoundsToggled(bool status);
  void OnSupportClicked();
  void OnRateUsClicked();
  void OnLogOutDenied();
  void OnLogOutConfirmed();
  void OnBackPressed();
  // The log-out success message's close control.
  void OnLogOutSuccessClosed();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void RefreshSettings();
  void OpenLoginScene();
  void OnLogOutClicked();
  void SwitchToLoginScene();
  void SetPanelVisible(bool show);

  static inline engine::Handle<SettingsHandler> instance_;
};

}  // namespace Zentaly::MainApp::Settings
