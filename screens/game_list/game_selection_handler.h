#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "engine/assets/async_operation.h"
#include "engine/assets/catalogue.h"
#include "engine/core/engine.h"
#include "screens/game_list/game_buttons.h"

namespace engine {
class CanvasScaler;
class ScrollRect;
class Sprite;
class Text;
}  // namespace engine

namespace Zentaly::MainApp::GameSelection {

// The games of one content list as a scrolling row of picture buttons; a tap opens the game
// in the game scene, which comes back here at the same scroll position.
class GameSelectionHandler : public engine::Component {
 public:
  static constexpr int ScrollLrPadding = 50;
  static constexpr float Duration = 1.0f;
  static constexpr const char* JsonPrefix = "GameButtons_";
  static constexpr const char* ImageLocation = "GameButtons/";
  static constexpr const char* ImageExtension = ".png";
  static constexpr const char* CategorySoundPath = "CategorySounds/";

  // Set by the category list; cleared when this screen is destroyed.
  static inline bool FromCategoryScene = false;
  // One saved position for every game list, kept for the whole run.
  static inline float _scrollNormalizedPos = 0;

  // Template fields.
  engine::Handle<engine::CanvasScaler> canvasScaler;
  engine::Handle<engine::ScrollRect> scrollRect;
  Prefab buttonPrefab;  // carries a GameButtonHandler
  engine::Handle<engine::Object> scrollContent;
  engine::Handle<engine::Object> backBtn;
  engine::Handle<engine::Text> titleText;
  std::shared_ptr<engine::Sprite> comingSoonOverlayImage;

  void OnScroll(engine::Vec2 position);
  void OnBackPressed();

  bool sceneLoaded() const { return _onSceneLoaded; }
  const GameButtons& gameButtons() const { return _gameButtons; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnJsonLocated(const engine::ResourceLocation* location);
  void OnJsonLoaded(engine::AsyncOperation<std::string> op);
  void BuildButtons();
  void SetScrollContentSize();
  void SceneEntryAnim();
  void PlayCategorySound();
  void OpenEmpty(const std::string& why);

  engine::AsyncOperation<std::string> _loadJsonOperation;
  engine::AsyncOperation<engine::SpriteList> _loadSpritesOperation;
  GameButtons _gameButtons;
  std::vector<std::shared_ptr<engine::Sprite>> _buttonSprites;
  float _scrollNormalizedOffsetPos = 0;
  bool _onBackPressed = false;
  bool _onSceneLoaded = false;
  bool _isFromMainScene = false;
};

}  // namespace Zentaly::MainApp::GameSelection
