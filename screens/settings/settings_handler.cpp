/*
 * Runs the settings panel: it shows the stored preferences, writes changes back and leads on to
 * mail, store, login and log-out. ShowSettings refreshes the controls from the stored preferences
 * and then slides the panel in. The toggle handlers store first and refresh afterwards, so the
 * preferences stay the one source of what the panel shows. The log-out steps only switch objects
 * inside the panel on and off, apart from deleting the login details once confirmed.
 */
#include "screens/settings/settings_handler.h"

#include "core/audio/audio_handler.h"
#include "core/dialog/common_canvas_handler.h"
#include "core/prefs/player_prefs_handler.h"
#include "core/scenes/scene_handler.h"
#include "engine/core/log.h"
#include "engine/platform/system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/account/network_handler.h"
#include "screens/feedback/email_handler.h"

namespace Zentaly::MainApp::Settings {

using CommonCanvas::CommonCanvasHandler;
using PlayerPreferences::PlayerPrefsHandler;
using PlayerPreferences::PrefsAttribute;
using SceneManagement::SceneHandler;
using SceneManagement::ZentalyScenes;

namespace {

void PlayClick() {
  if (auto* audio = AudioHandler::Instance()) audio->PlayButtonClickSound();
}

// A handle that is unset or whose object is gone is passed over, so callers need no checks of
// their own.
void SetActive(engine::Handle<engine::Object>& obj, bool active) {
  if (auto* o = obj.Get()) o->SetActive(active);
}

// A scene the build does not have yet logs instead of starting a transition that never
// uncovers the screen.
void SwitchScene(ZentalyScenes scene, bool activateOnLoad) {
  if (!engine::Engine::Current().HasScene(static_cast<int>(scene))) {
    engine::log::Warning(std::string("Scene not available: ") + SceneManagement::SceneName(scene));
    return;
  }
  // Without a scene handler the scene is loaded directly, with no transition.
  if (auto* scenes = SceneHandler::Instance())
    scenes->SwitchScene(scene, activateOnLoad);
  else
    engine::Engine::Current().LoadScene(static_cast<int>(scene));
}

}  // namespace

void SettingsHandler::Start() {
  instance_ = this;
  if (auto* panel = settingsPanel.Get()) {
    if (auto* panels = CommonCanvasHandler::Instance()) panels->InitPanel(*panel);
    // Hidden from the start, whatever state the panel was built in; ShowSettings brings it up.
    panel->SetActive(false);
  } else {
    engine::log::Error("Settings has no panel");
  }
  if (auto* v = versionInfo.Get()) v->SetText("Version " + engine::system::Version());
}

void SettingsHandler::OnDestroy() {
  // Clears the shared handle only if it still points here. If another handler has started in the
  // meantime, it stays registered.
  if (instance_.Get() == this) instance_.Reset();
}

// Closes a log-out dialog left from the last visit and updates the controls before the panel
// appears, so no old state is seen sliding in.
void SettingsHandler::ShowSettings() {
  SetActive(mainLogoutPanel, false);
  RefreshSettings();
  SetPanelVisible(true);
}

void SettingsHandler::HideSettings() {
  PlayClick();
  SetPanelVisible(false);
}

void SettingsHandler::RefreshSettings() {
  // Without notifying: the switches show the stored state, they do not store it again.
  if (auto* t = soundsToggleBtn.Get())
    t->SetIsOnWithoutNotify(PlayerPrefsHandler::GetStatus(PrefsAttribute::SoundsStatus));
  if (auto* t = musicToggleBtn.Get())
    t->SetIsOnWithoutNotify(PlayerPrefsHandler::GetStatus(PrefsAttribute::MusicStatus));
  auto* button = authBtn.Get();
  if (!button) return;
  // This runs on each opening and each toggle, so the old action has to go first. Otherwise
  // opening the panel and flipping one switch would bind two actions, and one click would run
  // both. Clearing also swaps login for log-out when the login state has changed.
  button->onClick.Clear();
  bool loggedIn = PlayerPrefsHandler::GetLoginStatus();
  if (auto* label = authBtnLabel.Get()) label->SetText(loggedIn ? LogOut : LogIn);
  if (loggedIn)
    button->onClick.Add(*this, &SettingsHandler::OnLogOutClicked);
  else
    button->onClick.Add(*this, &SettingsHandler::OpenLoginScene);
}

void SettingsHandler::OnMusicToggled(bool status) {
  // Has to come before RefreshSettings, which reads the preference back and would otherwise flip
  // the switch to its old position.
  PlayerPrefsHandler::SetPrefValue(PrefsAttribute::MusicStatus, status ? 1 : 0);
  if (auto* audio = AudioHandler::Instance()) {
    if (status)
      audio->PlayBg(AppBgMusic);
    else
      audio->PauseBgSound();
  }
  RefreshSettings();
  PlayClick();
}

void SettingsHandler::OnSoundsToggled(bool status) {
  PlayerPrefsHandler::SetPrefValue(PrefsAttribute::SoundsStatus, status ? 1 : 0);
  RefreshSettings();
  PlayClick();
}

void SettingsHandler::OnSupportClicked() {
  PlayClick();
  FeedBack::EmailHandler::SendEmail("");
}

void SettingsHandler::OnRateUsClicked() {
  PlayClick();
  // The store's page of this app; on the desktop there is no store, so it is only recorded.
  engine::system::OpenStorePage();
}

void SettingsHandler::OpenLoginScene() {
  SetActive(mainLogoutPanel, false);
  if (auto* network = Network::NetworkHandler::Instance()) network->LoadNonce(nullptr);
  PlayClick();
  HideSettings();
  // The switch waits for LoginSceneDelay, 0.5 seconds, so the panel can slide out before the scene
  // changes.
  Invoke("SwitchToLoginScene", LoginSceneDelay, &SettingsHandler::SwitchToLoginScene);
}

void SettingsHandler::SwitchToLoginScene() { SwitchScene(ZentalyScenes::LoginScene, true); }

// Sets both dialogs each time, because closing the success message hides only the panel around
// them. After an earlier log-out the success box would otherwise still be active inside it.
void SettingsHandler::OnLogOutClicked() {
  PlayClick();
  SetActive(mainLogoutPanel, true);
  SetActive(confirmLogOutDialog, true);
  SetActive(logOutSuccessDialog, false);
}

void SettingsHandler::OnLogOutDenied() {
  PlayClick();
  SetActive(mainLogoutPanel, false);
}

void SettingsHandler::OnLogOutConfirmed() {
  PlayerPrefsHandler::DeleteLoginDetails();
  // The account button keeps its label until the panel is shown again.
  SetActive(mainLogoutPanel, true);
  SetActive(confirmLogOutDialog, false);
  SetActive(logOutSuccessDialog, true);
}

void SettingsHandler::OnLogOutSuccessClosed() {
  PlayClick();
  SetActive(mainLogoutPanel, false);
}

void SettingsHandler::OnBackPressed() {
  PlayClick();
  SwitchScene(ZentalyScenes::MainScene, true);
}

// The common canvas slides the panel in or out; without one the panel is simply switched on or off
// at once. A missing panel makes this do nothing.
void SettingsHandler::SetPanelVisible(bool show) {
  auto* panel = settingsPanel.Get();
  if (!panel) return;
  if (auto* panels = CommonCanvasHandler::Instance()) {
    panels->SetVisibility(
        show ? CommonCanvasHandler::PanelVisibility::Show : CommonCanvasHandler::PanelVisibility::Hide,
        *panel);
  } else {
    panel->SetActive(show);
  }
}

}  // namespace Zentaly::MainApp::Settings
