/*
 * Fills one path button from a game's data and answers its taps. The set-up methods record whether
 * the game is playable and then run the shared dressing step, which stores the data and connects
 * the matching tap listener. A tap on a playable game hands the stored data to the loader and
 * opens the game scene after a short delay. A tap on a completed or locked game leads to a dialog
 * instead.
 */
#include "screens/daily_path/daily_path_game_button_handler.h"

#include "core/audio/audio_handler.h"
#include "core/dialog/dialog_handler.h"
#include "core/game_host/game_loader.h"
#include "core/scenes/scene_handler.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/common/screen_helpers.h"

namespace Zentaly::MainApp::DailyPath {

void DailyPathGameButtonHandler::Dress(const GameSelection::GameData& gameData) {
  data_ = gameData;
  engine::Button* b = button.Get();
  if (!b) return;
  if (auto* image = b->GetComponent<engine::Image>()) image->sprite = gameData.ButtonSprite;
  if (b->object().childCount() > 0)
    if (auto* label = b->object().GetChild(0)->GetComponentInChildren<engine::Text>(true))
      label->SetText(gameData.Title);
  // A button can be set up again, so the earlier listener goes first; otherwise one tap would run
  // two handlers. An id of 0 means nothing was added yet.
  if (clickListener_) b->onClick.Remove(clickListener_);
  clickListener_ = b->onClick.Add(*this, playable_ ? &DailyPathGameButtonHandler::OnPlayableTapped
                                                   : &DailyPathGameButtonHandler::OnClosedTapped);
}

void DailyPathGameButtonHandler::SetUpPlayableGameButton(const GameSelection::GameData& gameData) {
  // Must be set before Dress, which picks the tap listener from it.
  playable_ = true;
  Dress(gameData);
  if (auto* overlay = overlayImage.Get()) {
    overlay->sprite = gameData.OverlaySprite;
    overlay->color = engine::Color::White();
    overlay->object().SetActive(true);
  }
  if (auto* indicator = indicatorImage.Get()) {
    indicator->object().SetActive(true);
    // The tween holds a handle instead of the raw pointer, so a step that runs after the image is
    // gone reads a default colour and writes nothing.
    engine::Handle<engine::Image> h = indicatorImage;
    engine::tween::To(
        *this, [h] { return h ? h->color : engine::Color{}; },
        [h](engine::Color c) {
          if (h) h->color = c;
        },
        indicatorColor, 1.0f)
        .SetTarget(*indicator)
        .SetLoops(-1, engine::tween::LoopType::Yoyo);
  }
}

void DailyPathGameButtonHandler::SetUpCompletedOrLockedGameButton(const GameSelection::GameData& gameData) {
  playable_ = false;
  Dress(gameData);
  // A locked game is greyed to half brightness, a completed one keeps its full colours.
  if (auto* image = button ? button->GetComponent<engine::Image>() : nullptr)
    image->color = gameData.IsGameCompleted ? engine::Color::White() : engine::Color{0.5f, 0.5f, 0.5f, 1};
  if (auto* overlay = overlayImage.Get()) {
    overlay->sprite = gameData.OverlaySprite;
    overlay->color = gameData.IsGameCompleted ? engine::Color::White() : engine::Color{1, 1, 1, 0};
    overlay->object().SetActive(gameData.IsGameCompleted);
  }
  if (auto* indicator = indicatorImage.Get()) indicator->object().SetActive(false);
}

void DailyPathGameButtonHandler::OnPlayableTapped() {
  Screens::BlockTouch(true);
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound("MainApp/PlayGame");
  GamePlay::GameLoader::Init(data_);
  // Without a prefab there is no scene to open, so the touch block set above is lifted here.
  // Otherwise it stays on through the quarter second before the switch, which keeps a second tap
  // out.
  if (data_.PrefabName.empty()) {
    Screens::BlockTouch(false);
    engine::log::Error("Invalid prefab name = " + data_.PrefabName);
    return;
  }
  Invoke("OpenGameScene", 0.25f, &DailyPathGameButtonHandler::OpenGameScene);
}

void DailyPathGameButtonHandler::OnClosedTapped() {
  Screens::BlockTouch(true);
  if (auto* dialog = Dialog::DialogHandler::Instance())
    dialog->ShowDialog("Complete Previous Games", "Please solve previous games to unlock this game.", "OK");
  else
    Screens::BlockTouch(false);
}

void DailyPathGameButtonHandler::OpenGameScene() {
  Screens::SwitchScene(SceneManagement::ZentalyScenes::GameScene, false);
}

}  // namespace Zentaly::MainApp::DailyPath
