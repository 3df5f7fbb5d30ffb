/*
 * Starts the home screen's music, decides what the daily-path button shows and does, and opens the
 * other scenes. At Start the stored path is compared with the completed games; the result picks an
 * icon and an action, which are then applied to the button. A finished path leads to a dialog that
 * offers the other games, an unfinished one to the daily path itself. The scene openers share the
 * same steps: check that the scene is available, block touch, click, switch.
 */
#include "screens/main/main_screen_handler.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "core/dialog/dialog_handler.h"
#include "core/prefs/app_constants.h"
#include "core/prefs/player_prefs_handler.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "screens/categories/category_manager.h"
#include "screens/common/screen_helpers.h"
#include "screens/daily_path/daily_path_generated_data.h"

namespace Zentaly::MainApp::MainScreen {

using PlayerPreferences::AppConstants;
using PlayerPreferences::PlayerPrefsHandler;
using SceneManagement::ZentalyScenes;

void MainScreenHandler::Awake() { instance_ = this; }

void MainScreenHandler::OnDestroy() {
  // Clears the shared handle only if it is still this object's, so a newer screen that has already
  // registered itself is kept.
  if (instance_.Get() == this) instance_.Reset();
}

void MainScreenHandler::Start() {
  engine::Input::SetMultiTouchEnabled(false);
  if (auto* audio = AudioHandler::Instance()) audio->PlayBg("zentaly_app_bg");
  // This has to come before InitScene, which only applies the sprite, icon and action chosen here.
  SetDailyPathButtonAction();
  InitScene();
}

bool MainScreenHandler::IsTodaysPathFinished(const std::optional<std::string>& stored,
                                             const std::vector<std::string>& completed,
                                             const std::string& today, std::string* error) {
  // Having no stored path is normal and leaves the error text untouched.
  if (!stored) return false;
  std::string why;
  auto data = DailyPath::JsonClass::DailyPathGeneratedData::Parse(*stored, why);
  if (!data) {
    if (error) *error = why;
    return false;
  }
  // The dates are compared as text, so both must have the same form, such as "03/09/2026
  // 00:00:00".
  if (data->date != today) return false;
  std::vector<std::string> left = data->gameIds;
  // Strikes out each game found in the completed list, whatever the order. With gid1 and gid2 on
  // the path and gid2 and gid9 completed, gid1 is left and the path is unfinished. A path without
  // games leaves nothing and counts as finished.
  std::erase_if(left, [&](const std::string& id) {
    return std::find(completed.begin(), completed.end(), id) != completed.end();
  });
  return left.empty();
}

void MainScreenHandler::SetDailyPathButtonAction() {
  _dailyPathSprite = dailyActivitiesUnlocked;
  std::string error;
  dailyPathFinished_ = IsTodaysPathFinished(PlayerPrefsHandler::GetDailyPathGeneratedData(),
                                            PlayerPrefsHandler::GetDailyPathCompletedGames(),
                                            DailyPath::JsonClass::DailyPathGeneratedData::Today(), &error);
  // An unreadable path is logged, and the button still opens the daily path as for an unfinished
  // day.
  if (!error.empty()) engine::log::Error(error);
  if (dailyPathFinished_) {
    _dailyPathStatusIcon = completedIcon;
    _onDailyPathClicked = Bind(&MainScreenHandler::ShowFinishedDialog);
  } else {
    _dailyPathStatusIcon = playableIcon;
    _onDailyPathClicked = Bind(&MainScreenHandler::OpenDailyPath);
  }
}

void MainScreenHandler::InitScene() {
  engine::Button* button = dailyActivitiesButton.Get();
  if (!button) return;
  // Without this, a second call would leave two actions on one tap.
  button->onClick.Clear();
  if (auto* image = button->GetComponent<engine::Image>()) image->sprite = _dailyPathSprite;
  if (auto* icon = dailyActivitiesStatusIcon.Get()) {
    icon->sprite = _dailyPathStatusIcon;
    // With no icon set, zero alpha keeps the image invisible.
    icon->color = _dailyPathStatusIcon ? engine::Color::White() : engine::Color{1, 1, 1, 0};
  }
  button->onClick.Add(*this, _onDailyPathClicked);
}

void MainScreenHandler::OpenDailyPath() { OpenScene(ZentalyScenes::DailyPathScene, false); }

void MainScreenHandler::ShowFinishedDialog() {
  auto* dialog = Dialog::DialogHandler::Instance();
  if (!dialog) return;
  // The answer outlives this screen only for the moment of the tap; it needs nothing of it.
  dialog->ShowDialog(FinishedTitle, FinishedMessage, FinishedButton, true, [] {
    if (!Screens::SceneAvailable(ZentalyScenes::CategorySelectionScene)) return;
    Screens::BlockTouch(true);
    Screens::PlayClickSound();
    Screens::SwitchScene(ZentalyScenes::CategorySelectionScene, false);
  });
}

void MainScreenHandler::OpenCategoryScene() { OpenScene(ZentalyScenes::CategorySelectionScene, false); }

void MainScreenHandler::OpenSocialGamesScene() {
  OpenGameSelectionScene(AppConstants::SocialGamesCategoryTitle, AppConstants::SocialGamesJsonFileName);
}

void MainScreenHandler::OpenSocialVideosScene() {
  OpenGameSelectionScene(AppConstants::SocialVideosCategoryTitle, AppConstants::SocialVideosJsonFileName);
}

void MainScreenHandler::DeleteDailyPathGeneratedData() { PlayerPrefsHandler::DeleteDailyPathGeneratedData(); }

void MainScreenHandler::OpenScene(ZentalyScenes scene, bool activateOnLoad) {
  // Checked before touch is blocked; otherwise an unavailable scene would leave this screen
  // blocked with no switch to follow.
  if (!Screens::SceneAvailable(scene)) return;
  Screens::BlockTouch(true);
  Screens::PlayClickSound();
  Screens::SwitchScene(scene, activateOnLoad);
}

void MainScreenHandler::OpenGameSelectionScene(const std::string& title, const std::string& jsonFile) {
  // The choice is handed over in static fields, so it is set before the switch begins. It stays
  // set even if the scene turns out to be unavailable.
  CategorySelection::CategoryManager::CategoryTitle = title;
  CategorySelection::CategoryManager::CurrentJsonFile = jsonFile;
  OpenScene(ZentalyScenes::GameSelectionScene, false);
}

}  // namespace Zentaly::MainApp::MainScreen
