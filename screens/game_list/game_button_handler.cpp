/*
 * Fills one game button from its entry and starts the game when it is tapped. SetUpButton stores a
 * copy of the entry, which the tap later hands to GameLoader before the game scene opens. Entries
 * marked as coming soon get an overlay and no click handler.
 */
#include "screens/game_list/game_button_handler.h"

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/prefs/app_constants.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/common/screen_helpers.h"

namespace Zentaly::MainApp::GameSelection {

using PlayerPreferences::AppConstants;
using SceneManagement::ZentalyScenes;

void GameButtonHandler::SetUpButton(const GameData& gameData) {
  gameData_ = gameData;
  engine::Button* b = button.Get();
  if (!b) return;
  if (auto* image = b->GetComponent<engine::Image>()) image->sprite = gameData.ButtonSprite;
  // The caption is looked up under the first child, and the count is checked first because a
  // button may have none.
  if (b->object().childCount() > 0)
    if (auto* caption = b->object().GetChild(0)->GetComponentInChildren<engine::Text>(true))
      caption->SetText(gameData.Title);
  engine::Image* overlay = overlayImage.Get();
  if (gameData.GameType == AppConstants::ComingSoon) {
    if (overlay) {
      overlay->sprite = gameData.OverlaySprite;
      overlay->color = engine::Color::White();
      overlay->object().SetActive(true);
    }
    b->interactable = false;
    return;
  }
  if (overlay) overlay->object().SetActive(false);
  b->onClick.Add(*this, &GameButtonHandler::OnClick);
}

void GameButtonHandler::OnClick() {
  // Touches are blocked through the delay so that a second tap cannot start another game; an entry
  // without a prefab lifts the block again, since no scene change follows.
  Zentaly::Screens::BlockTouch(true);
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound("MainApp/PlayGame");
  GamePlay::GameLoader::Init(gameData_);
  if (gameData_.PrefabName.empty()) {
    Zentaly::Screens::BlockTouch(false);
    engine::log::Error("Invalid prefab name = " + gameData_.PrefabName);
    return;
  }
  // The short wait leaves the click sound time to be heard before the scene changes.
  Invoke("OpenGameScene", OpenDelay, &GameButtonHandler::OpenGameScene);
}

void GameButtonHandler::OpenGameScene() { Zentaly::Screens::SwitchScene(ZentalyScenes::GameScene, false); }

}  // namespace Zentaly::MainApp::GameSelection
