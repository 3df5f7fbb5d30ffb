/*
 * Holds the state of the category row and the steps that fill it. The static members outlast a
 * visit, so the scroll position and the rating flag carry over to the next handler, while the load
 * operations, sprites and other flags start afresh with each one. The handles must be filled
 * before Start, which already reads some of them; the private methods then follow one another as
 * callbacks and delayed calls.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "engine/assets/async_operation.h"
#include "engine/assets/catalogue.h"
#include "engine/core/engine.h"
#include "screens/categories/category_buttons.h"

namespace engine {
class CanvasScaler;
class ScrollRect;
class Sprite;
}  // namespace engine

namespace Zentaly::MainApp::CategorySelection {

// The category list: one scrolling row of picture buttons from "CategoryButtons"; a tap
// opens that category's game list. The row returns to where it was left.
class CategorySelectionHandler : public engine::Component {
 public:
  static constexpr int ScrollLrPadding = 50;
  static constexpr float Duration = 1.0f;
  static constexpr const char* JsonFileName = "CategoryButtons";
  // Wrapped around an entry's imageName: "Farm" becomes "CategoryButtons/Farm.png".
  static constexpr const char* ImageLocation = "CategoryButtons/";
  static constexpr const char* ImageExtension = ".png";

  // Kept for the whole run.
  static inline float _scrollNormalizedPos = 0;
  static inline bool _canShowRateUs = true;

  // Template fields.
  engine::Handle<engine::CanvasScaler> canvasScaler;
  engine::Handle<engine::ScrollRect> scrollRect;
  Prefab buttonPrefab;  // carries a CategoryButtonHandler
  engine::Handle<engine::Object> scrollContent;
  engine::Handle<engine::Object> backBtn, feedbackBtn;

  void OnScroll(engine::Vec2 position);
  void OnBackPressed();
  void OnFeedbackButtonClicked();
  static void OpenGameSelectionScene(const std::string& title, const std::string& jsonFile, float x, float y);

  bool sceneLoaded() const { return _onSceneLoaded; }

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
  void OpenEmpty(const std::string& why);

  // Both operations are members so that OnDestroy can release them, even when the scene is left in
  // mid-load.
  engine::AsyncOperation<std::string> _loadJsonOperation;
  engine::AsyncOperation<engine::SpriteList> _loadSpritesOperation;
  CategoryButtons _categoryButtons;
  std::vector<std::shared_ptr<engine::Sprite>> _buttonSprites;
  float _scrollNormalizedOffsetPos = 0;
  bool _onBackPressed = false;
  // Turns true once the row is sized and sliding in; until then OnScroll and OnBackPressed do
  // nothing.
  bool _onSceneLoaded = false;
};

}  // namespace Zentaly::MainApp::CategorySelection
