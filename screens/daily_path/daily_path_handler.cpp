/*
 * Runs the daily path screen from the first request to the way out. Start asks the generator for
 * the path; its callback looks up the picture locations, then loads the sprites, then gives each
 * game its state and dresses the buttons. If all games of the path are completed, the screen goes
 * to the main scene without opening. Otherwise it opens and the back button grows in half a second
 * later. _onSceneLoaded marks that point, and back taps before it are ignored.
 */
#include "screens/daily_path/daily_path_handler.h"

#include "core/audio/audio_handler.h"
#include "core/catalogue/addressable_asset_loader.h"
#include "core/prefs/app_constants.h"
#include "core/prefs/player_prefs_handler.h"
#include "core/scenes/scene_handler.h"
#include "engine/assets/catalogue.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "screens/common/screen_helpers.h"
#include "screens/daily_path/daily_path_generator.h"

using Zentaly::MainApp::DailyPath::DailyPathGenerator;
using Zentaly::MainApp::PlayerPreferences::AppConstants;
using Zentaly::MainApp::PlayerPreferences::PlayerPrefsHandler;
using Zentaly::SceneManagement::ZentalyScenes;

void DailyPathHandler::Start() {
  if (auto* p = hideScenePanel.Get()) p->SetActive(false);
  // Starts at zero size; ShowBackButton scales it up to 1 after the scene has opened.
  if (auto* b = backBtn.Get()) b->transform().SetLocalScale(AppConstants::ZeroScale);
  if (auto* generator = DailyPathGenerator::Instance())
    generator->LoadJson(Bind(&DailyPathHandler::OnDataGenerated));
}

void DailyPathHandler::OnDestroy() {
  if (_loadSpritesOperation.IsValid() && !engine::Catalogue::Get().Release(_loadSpritesOperation))
    engine::log::Info("Daily path picture release failed");
}

void DailyPathHandler::OnDataGenerated(std::vector<GameData> path) {
  engine::log::Info("Called OnJsonDataLoaded");
  // The path is appended, not assigned, so a caller that wants a fresh path has to clear the list
  // first, as MarkAllGamesAsCompleted does.
  _gameDataList.insert(_gameDataList.end(), path.begin(), path.end());
  std::vector<std::string> images;
  // An image name of "demo_gid901" gives "GameButtons/demo_gid901.png".
  for (auto& g : _gameDataList) images.push_back(std::string(ImageLocation) + g.ImageName + ImageExtension);
  Zentaly::AddressableAssets::AddressableAssetLoader::Instance().GetButtonSpritesIResources(
      images, this, Bind(&DailyPathHandler::OnLocations));
}

void DailyPathHandler::OnLocations(std::vector<engine::ResourceLocation> locations) {
  std::vector<std::string> addresses;
  for (auto& l : locations) addresses.push_back(l.address);
  auto op = engine::Catalogue::Get().LoadSpritesAsync(addresses);
  _loadSpritesOperation = op;
  op.Completed(*this, &DailyPathHandler::OnSpritesLoaded);
}

void DailyPathHandler::OnSpritesLoaded(
    engine::AsyncOperation<std::vector<std::shared_ptr<engine::Sprite>>> op) {
  // Counts as a failure only when no picture came at all. A partial result goes on, and a game
  // without its picture keeps the sprite it had. An empty path goes on too.
  if (!op.succeeded() && op.result().empty() && !_gameDataList.empty()) {
    engine::log::Error("Something went wrong: " + op.error());
    // The screen opens anyway with its back button, so the child is never left covered.
    if (auto* s = Zentaly::SceneManagement::SceneHandler::Instance()) s->OpenScene();
    _onSceneLoaded = true;
    Invoke("ShowBackButton", 0.5f, &DailyPathHandler::ShowBackButton);
    return;
  }
  // Becomes true at the first game not completed. That one is playable and later unfinished ones
  // are locked: completed, open, open turns into completed, playable, locked.
  bool chosen = false;
  for (auto& g : _gameDataList) {
    // Matched by name, so neither the order of the loaded sprites nor a gap among them matters.
    for (auto& s : op.result())
      if (s && s->name == g.ImageName) g.ButtonSprite = s;
    if (g.IsGameCompleted) {
      g.OverlaySprite = completedOverlay;
    } else if (chosen) {
      g.OverlaySprite = lockedOverlay;
      g.IsGameLocked = true;
    } else {
      g.OverlaySprite = playableOverlay;
      g.IsGameLocked = false;
      g.IsGameCompleted = false;
      chosen = true;
    }
  }
  CreateGameButtons();
}

void DailyPathHandler::CreateGameButtons() {
  // Stays -1 when the path is empty or all its games are completed.
  _currentPlayableGameIndex = -1;
  for (size_t i = 0; i < _gameDataList.size(); ++i)
    if (!_gameDataList[i].IsGameCompleted && !_gameDataList[i].IsGameLocked) {
      _currentPlayableGameIndex = static_cast<int>(i);
      break;
    }
  engine::log::Info("Playable game index: " + std::to_string(_currentPlayableGameIndex));
  // The day is finished: the cover panel hides the undressed buttons while the scene changes. An
  // empty path does not count as finished; the screen opens with its buttons hidden and the back
  // button as the way out.
  if (_currentPlayableGameIndex < 0 && !_gameDataList.empty()) {
    if (auto* p = hideScenePanel.Get()) p->SetActive(true);
    Zentaly::Screens::SwitchScene(ZentalyScenes::MainScene, true);
    return;
  }
  // A path shorter than the row leaves its last buttons hidden; a longer one shows only
  // as many games as there are buttons.
  for (size_t i = 0; i < buttonsList.size(); ++i) {
    auto* handler = buttonsList[i].Get();
    if (!handler) continue;
    bool has = i < _gameDataList.size();
    handler->object().SetActive(has);
    if (!has) continue;
    if (static_cast<int>(i) == _currentPlayableGameIndex) {
      engine::log::Info(handler->object().name());
      handler->SetUpPlayableGameButton(_gameDataList[i]);
    } else {
      handler->SetUpCompletedOrLockedGameButton(_gameDataList[i]);
    }
  }
  if (auto* s = Zentaly::SceneManagement::SceneHandler::Instance()) s->OpenScene();
  _onSceneLoaded = true;
  Invoke("ShowBackButton", 0.5f, &DailyPathHandler::ShowBackButton);
}

void DailyPathHandler::ShowBackButton() {
  if (backBtn) engine::tween::Scale(*this, backBtn, 1.0f, 0.25f).SetEase(engine::tween::Ease::OutBack);
}

void DailyPathHandler::OnBackPressed() {
  // The second flag keeps a repeated tap from starting another scene change.
  if (!_onSceneLoaded || _onBackPressed) return;
  _onBackPressed = true;
  Zentaly::Screens::PlayClickSound();
  Zentaly::Screens::SwitchScene(ZentalyScenes::MainScene, true);
}

void DailyPathHandler::MarkAllGamesAsCompleted() {
  Zentaly::Screens::BlockTouch(true);
  for (auto& g : _gameDataList) PlayerPrefsHandler::AddDailyPathCompletedGame(g.GameId);
  // Cleared after the ids are recorded and before the generator runs, because OnDataGenerated adds
  // to this list.
  _gameDataList.clear();
  // Without this the generator would find today's record and deliver the same path again.
  PlayerPrefsHandler::DeleteDailyPathGeneratedData();
  if (auto* generator = DailyPathGenerator::Instance())
    generator->LoadJson(Bind(&DailyPathHandler::OnDataGenerated));
  Zentaly::Screens::BlockTouch(false);
}
