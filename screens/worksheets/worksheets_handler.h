#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "engine/assets/async_operation.h"
#include "engine/assets/catalogue.h"
#include "engine/core/engine.h"
#include "screens/worksheets/worksheet_records.h"

namespace engine {
class Button;
class Image;
class ScrollRect;
class Sprite;
class Text;
}  // namespace engine

namespace Zentaly::MainApp::Worksheets {

// One worksheet of the list: its thumbnail, and the coming-soon overlay when it cannot
// be opened yet.
class WorksheetButtonHandler : public engine::Component {
 public:
  engine::Handle<engine::Object> mainPanel;
  engine::Handle<engine::Button> button;
  engine::Handle<engine::Image> overlayImage;

  void SetUpButtons(const WorksheetInfo* info, std::shared_ptr<engine::Sprite> overlaySprite);

 private:
  void OnTap();
  WorksheetInfo info_;
};

// One tab of the category strip.
class WorksheetCategoryButtonHandler : public engine::Component {
 public:
  engine::Handle<engine::Image> buttonBackground;
  engine::Handle<engine::Button> ctaButton;
  engine::Handle<engine::Text> title;
  engine::Color normalColor = engine::Color::Hex(0x4A90D9);
  engine::Color selectedColor = engine::Color::Hex(0xFFD54F);

  void SetTitle(const std::string& titleStr);
  void SetButtonSprite(std::shared_ptr<engine::Sprite> sprite);
  void OnClick(std::function<void()> action);
  void SetSelected(bool isSelected);
};

// The horizontally scrolling list of the selected category's worksheets.
class WorksheetsHandler : public engine::Component {
 public:
  static constexpr int ScrollLrPadding = 100;
  static constexpr float Duration = 0.5f;
  static constexpr float BottomMargin = -1200;
  static constexpr const char* ImageExtension = ".jpg";

  static WorksheetsHandler* Instance() { return instance_.Get(); }

  // Template fields.
  Prefab buttonPrefab;  // carries a WorksheetButtonHandler
  engine::Handle<engine::Object> scrollContent;
  engine::Handle<engine::ScrollRect> scrollRect;
  std::shared_ptr<engine::Sprite> comingSoonOverlayImage;

  // Replaces the list by the one at `jsonPath`; `onComplete` runs once it has slid in.
  // The path on screen already is ignored.
  void LoadCategoryWorksheets(const std::string& jsonPath, std::function<void()> onComplete);
  std::shared_ptr<engine::Sprite> GetWorksheetThumbnail(const std::string& spriteName) const;
  std::shared_ptr<engine::Sprite> GetOverlayImage(const std::string& gameType) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ClearContent();
  void LoadJson();
  void OnJsonLocated(const engine::ResourceLocation* location);
  void OnJsonLoaded(engine::AsyncOperation<std::string> op);
  void BuildButtons();
  void SetScrollContentSize();
  void OnSlidIn();
  // A list that cannot be read leaves the strip usable: the slide ends with no buttons.
  void ShowEmpty(const std::string& why);

  static inline engine::Handle<WorksheetsHandler> instance_;
  engine::AsyncOperation<std::string> _loadJsonOperation;
  engine::AsyncOperation<engine::SpriteList> _loadSpritesOperation;
  Worksheets _worksheets;
  engine::SpriteList _thumbnailSprites;
  std::function<void()> _onComplete;
  std::string _jsonPath;
};

// The tab strip, the scene's start and its back button.
class CategoriesHandler : public engine::Component {
 public:
  static constexpr const char* JsonFolder = "Worksheets";
  static constexpr const char* JsonFileName = "Categories_Worksheets.json";
  static constexpr const char* JsonFilePrefix = "Worksheets_";
  static constexpr const char* ImageLocation = "Worksheets/CategoryButtons/";
  static constexpr const char* ImageExtension = ".png";
  static constexpr const char* JsonExtension = ".json";

  // Template fields.
  Prefab tabPrefab;  // carries a WorksheetCategoryButtonHandler
  engine::Handle<engine::Object> scrollContent;
  engine::Handle<engine::Object> backBtn;

  static inline int _lastSelectedCategory = 0;

  void OnBackPressed();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnJsonLocated(const engine::ResourceLocation* location);
  void OnJsonLoaded(engine::AsyncOperation<std::string> op);
  void BuildTabs();
  void SetScrollContentSize();
  void OnWorksheetsLoaded();
  void SceneEntryAnim();
  void OnTab(int index);
  void OpenEmpty(const std::string& why);
  std::string ListPath(int index) const;

  engine::AsyncOperation<std::string> _loadJsonOperation;
  engine::AsyncOperation<engine::SpriteList> _loadSpritesOperation;
  Categories _categories;
  engine::SpriteList _thumbnailSprites;
  std::vector<engine::Handle<WorksheetCategoryButtonHandler>> tabs_;
  bool _onBackPressed = false;
  bool _onSceneLoaded = false;
};

}  // namespace Zentaly::MainApp::Worksheets
