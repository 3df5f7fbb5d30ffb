/*
 * Declares the component that shows the day's path and lets the player leave it. The games and the
 * buttons are matched by index: game i is shown by button i. The private methods run as one chain,
 * from OnDataGenerated through the picture steps to CreateGameButtons.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/game_host/game_data.h"
#include "engine/assets/async_operation.h"
#include "engine/core/engine.h"
#include "screens/daily_path/daily_path_game_button_handler.h"

namespace engine {
class Sprite;
struct ResourceLocation;
}  // namespace engine

// The day's five games as a row of buttons played in order.
class DailyPathHandler : public engine::Component {
 public:
  using GameData = Zentaly::MainApp::GameSelection::GameData;
  static constexpr const char* ImageLocation = "GameButtons/";
  static constexpr const char* ImageExtension = ".png";

  // Template fields.
  engine::Handle<engine::Object> backBtn;
  engine::Handle<engine::Object> hideScenePanel;
  std::shared_ptr<engine::Sprite> completedOverlay, playableOverlay, lockedOverlay;
  // In row order, since the position in this list decides which game a button shows.
  std::vector<engine::Handle<Zentaly::MainApp::DailyPath::DailyPathGameButtonHandler>> buttonsList;

  void OnBackPressed();
  void MarkAllGamesAsCompleted();

  // -1 before the buttons are made, and afterwards when no game is left to play.
  int currentPlayableGameIndex() const { return _currentPlayableGameIndex; }
  const std::vector<GameData>& games() const { return _gameDataList; }
  // Also true when the pictures failed to load, but never for a path that was already finished,
  // since that one leaves without opening.
  bool opened() const { return _onSceneLoaded; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnDataGenerated(std::vector<GameData> path);
  void OnLocations(std::vector<engine::ResourceLocation> locations);
  void OnSpritesLoaded(engine::AsyncOperation<std::vector<std::shared_ptr<engine::Sprite>>> op);
  void CreateGameButtons();
  void ShowBackButton();

  // Kept so that OnDestroy can release the pictures.
  engine::AsyncHandle _loadSpritesOperation;
  std::vector<GameData> _gameDataList;
  int _currentPlayableGameIndex = -1;
  bool _onBackPressed = false;
  bool _onSceneLoaded = false;
};
