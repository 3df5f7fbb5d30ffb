#pragma once

#include <string>

#include "core/catalogue/prefab.h"
#include "core/game_host/game_data.h"
#include "engine/assets/async_operation.h"
#include "engine/assets/location.h"
#include "engine/core/engine.h"
#include "engine/core/event.h"

namespace Zentaly::MainApp::GamePlay {

// Hosts one game in GameScene: finds its template by the entry's PrefabName, builds it
// under itself, and offers every game the same services (variant key, touch block,
// star, back button, victory overlay, clean-up list), then returns to the source scene.
class GameLoader : public engine::Component {
 public:
  using GameMode = GameSelection::GameMode;
  static constexpr float VictoryDuration = 5.0f;

  static GameLoader* Instance() { return instance_.Get(); }
  static void Init(GameSelection::GameData gameData) { _gameData = std::move(gameData); }
  static const GameSelection::GameData& gameData() { return _gameData; }

  // Template fields.
  engine::Handle<engine::Object> victoryConfetti;
  Prefab spawnStar;
  engine::Handle<engine::Object> backBtn;
  engine::Handle<engine::Object> videoPanel;
  engine::Handle<engine::Object> touchBlockPanel;

  const std::string& GameName() const { return gameName_; }
  engine::Event<> OnBackButtonClickHandler;

  void BlockTouch(bool status);
  static void SetBgColor(engine::Color bgColor);
  void SpawnStar(engine::Vec3 starPos);
  void SpawnStarWithSound(engine::Vec3 starPos);
  void SetBackButtonVisibility(bool status);
  void PlayVictoryConfetti();
  void OnBackButtonClicked(bool forceClose = false);

  // The instantiated template, once loaded.
  engine::Object* game() const { return game_.Get(); }
  bool sceneOpened() const { return _onSceneLoaded; }
  bool leaving() const { return _isBackButtonClicked; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnTemplateLocated(const engine::ResourceLocation* location);
  void OnTemplateLoaded(engine::AsyncOperation<engine::Handle<engine::Object>> op);
  void ReturnWithoutGame(const std::string& why);
  void ReturnToSourceScene(bool withClick);
  void SceneEntryAnim();
  void SetPanelColor(engine::Color c);

  static inline engine::Handle<GameLoader> instance_;
  static inline GameSelection::GameData _gameData;
  std::string gameName_;
  engine::AsyncHandle loadHandle_;
  engine::Handle<engine::Object> game_;
  bool _onSceneLoaded = false;
  bool _isBackButtonClicked = false;
  bool backHiding_ = false;
};

}  // namespace Zentaly::MainApp::GamePlay
