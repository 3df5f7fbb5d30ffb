/*
 * Runs the category list from loading to leaving. Start looks up the JSON, and callbacks carry on
 * from there: parse it, load the pictures, build the buttons, size the row, slide it in, open the
 * scene and pop up the corner buttons. A list that cannot be found, loaded or parsed joins the
 * same path at BuildButtons with no entries. _onSceneLoaded holds back scrolling and the back
 * action until the row is in place, and a tap passes its choice to the game list through static
 * fields.
 */
#include "screens/categories/category_selection_handler.h"

#include "core/catalogue/addressable_asset_loader.h"
#include "core/prefs/app_constants.h"
#include "core/prefs/player_prefs_handler.h"
#include "core/scenes/scene_handler.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/system.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "screens/categories/category_button_handler.h"
#include "screens/categories/category_manager.h"
#include "screens/common/list_layout.h"
#include "screens/common/screen_helpers.h"
#include "screens/game_list/game_selection_handler.h"
#include "screens/gate/parental_gate_handler.h"

namespace Zentaly::MainApp::CategorySelection {

using AddressableAssets::AddressableAssetLoader;
using PlayerPreferences::AppConstants;
using SceneManagement::ZentalyScenes;
namespace tw = engine::tween;

namespace {
constexpr float kSizeDelay = 0.25f;
constexpr float kEntryDelay = 0.5f;
constexpr float kLastButtonMargin = 62.5f;
}  // namespace

void CategorySelectionHandler::Start() {
  // Hidden by zero scale until SceneEntryAnim grows them back.
  for (auto* b : {&backBtn, &feedbackBtn})
    if (engine::Object* o = b->Get()) o->transform().SetLocalScale(AppConstants::ZeroScale);
  engine::Input::SetMultiTouchEnabled(false);
  if (engine::ScrollRect* s = scrollRect.Get())
    s->onValueChanged.Add(*this, &CategorySelectionHandler::OnScroll);
  AddressableAssetLoader::Instance().GetJsonIResourcesLocation(
      JsonFileName, this, Bind(&CategorySelectionHandler::OnJsonLocated));
}

void CategorySelectionHandler::OnDestroy() {
  engine::Catalogue& catalogue = engine::Catalogue::Get();
  if (_loadJsonOperation.IsValid()) catalogue.Release(_loadJsonOperation);
  if (_loadSpritesOperation.IsValid()) catalogue.Release(_loadSpritesOperation);
}

void CategorySelectionHandler::OnJsonLocated(const engine::ResourceLocation* location) {
  if (!location) {
    OpenEmpty("the list " + std::string(JsonFileName) + " is not in the catalogue");
    return;
  }
  _loadJsonOperation = engine::Catalogue::Get().LoadTextAsync(location->address);
  _loadJsonOperation.Completed(*this, &CategorySelectionHandler::OnJsonLoaded);
}

void CategorySelectionHandler::OnJsonLoaded(engine::AsyncOperation<std::string> op) {
  if (!op.succeeded()) {
    OpenEmpty("the list could not be loaded: " + op.error());
    return;
  }
  std::string error;
  auto list = CategoryButtons::Parse(op.result(), error);
  if (!list) {
    OpenEmpty("the list is broken: " + error);
    return;
  }
  _categoryButtons = std::move(*list);
  // The first entry is the list's own heading.
  if (!_categoryButtons.buttons.empty()) _categoryButtons.buttons.erase(_categoryButtons.buttons.begin());
  std::vector<std::string> images;
  for (const auto& b : _categoryButtons.buttons)
    images.push_back(ImageLocation + b.imageName + ImageExtension);
  Screens::LoadButtonSprites(*this, images, _loadSpritesOperation, "Category pictures",
                             [this](engine::SpriteList sprites) {
                               _buttonSprites = std::move(sprites);
                               BuildButtons();
                             });
}

void CategorySelectionHandler::BuildButtons() {
  engine::Object* content = scrollContent.Get();
  if (!content) return;
  for (const auto& entry : _categoryButtons.buttons) {
    engine::Object* obj = buttonPrefab.Instantiate(std::nullopt, content);
    if (!obj) continue;
    obj->SetName(entry.title);
    auto* handler = obj->GetComponent<CategoryButtonHandler>();
    if (!handler) continue;
    std::shared_ptr<engine::Sprite> picture;
    // Searched by name because there may be fewer sprites than entries; with no match the picture
    // stays null and the button gets no sprite.
    for (const auto& s : _buttonSprites)
      if (s && s->name == entry.imageName) {
        picture = s;
        break;
      }
    handler->SetImage(picture);
    handler->SetTitle(entry.title);
    // The click captures a handle and copies of the strings, so it depends neither on `entry` nor
    // on the object still existing.
    engine::Handle<engine::Object> button = obj->handle();
    handler->OnButtonClick([title = entry.title, file = entry.jsonFile, button] {
      engine::Vec2 at = button ? engine::RectTransform::Of(*button.Get()).anchoredPosition() : engine::Vec2{};
      OpenGameSelectionScene(title, file, at.x, at.y);
    });
  }
  // Scheduled for an empty list too, since SetScrollContentSize is also the step that opens the
  // scene.
  Invoke("SetScrollContentSize", kSizeDelay, &CategorySelectionHandler::SetScrollContentSize);
}

void CategorySelectionHandler::SetScrollContentSize() {
  engine::Object* content = scrollContent.Get();
  if (!content) return;
  // For a last button at x 3000 and 440 wide the width is 3000 + 440 + 62.5 = 3502.5, and the
  // slide below is 1920 x 1.5 / 3502.5, about 0.82.
  float width = Screens::SizeListContent(*content, ScrollLrPadding, 1.0f, kLastButtonMargin);
  float reference = canvasScaler ? canvasScaler->referenceResolution.x : 1920.0f;
  _scrollNormalizedOffsetPos = Screens::SlideLength(reference, width);
  // The target goes in by value, so scrolling that changes _scrollNormalizedPos later does not
  // move the end of the slide.
  Screens::SlideList(*this, scrollRect, _scrollNormalizedPos, _scrollNormalizedOffsetPos, Duration);
  if (auto* s = SceneManagement::SceneHandler::Instance()) s->OpenScene();
  // Set after SlideList, so a change raised by its jump to the starting point is not stored as the
  // remembered position.
  _onSceneLoaded = true;
  Invoke("SceneEntryAnim", kEntryDelay, &CategorySelectionHandler::SceneEntryAnim);
}

// A list that cannot be read still opens, empty, so the child is not left behind the
// transition: the back button leads home.
void CategorySelectionHandler::OpenEmpty(const std::string& why) {
  engine::log::Error("Category list: " + why);
  _categoryButtons.buttons.clear();
  BuildButtons();
}

void CategorySelectionHandler::SceneEntryAnim() {
  // Launch counts 3 and 6 ask for a rating, 4 and 5 do not; the static flag then stops a second
  // request when this screen is opened again in the same run.
  if (PlayerPreferences::PlayerPrefsHandler::GetAppLaunchCount() % 3 == 0 && _canShowRateUs) {
    engine::log::Info("Showing rate us pop up!");
    engine::system::RequestStoreReview();
    _canShowRateUs = false;
  }
  for (auto* b : {&backBtn, &feedbackBtn})
    if (*b) tw::Scale(*this, *b, 1.0f, 0.25f).SetEase(tw::Ease::OutBack);
}

void CategorySelectionHandler::OnScroll(engine::Vec2) {
  // Changes while the row is being filled and sized are not the child's scrolling: they
  // would overwrite the position the row is about to return to.
  if (_onBackPressed || !_onSceneLoaded) return;
  if (engine::ScrollRect* s = scrollRect.Get()) _scrollNormalizedPos = s->horizontalNormalizedPosition();
}

void CategorySelectionHandler::OnBackPressed() {
  if (!_onSceneLoaded || _onBackPressed) return;
  // Going home forgets the position, so the next visit starts from 0; opening a category leaves it
  // stored. The flag that follows stops OnScroll from writing it again and a second press from
  // switching twice.
  _scrollNormalizedPos = 0;
  _onBackPressed = true;
  Screens::PlayClickSound();
  Screens::SwitchScene(ZentalyScenes::MainScene, true);
}

void CategorySelectionHandler::OnFeedbackButtonClicked() {
  Screens::PlayClickSound();
  auto* gate = ParentalGate::ParentalGateHandler::Instance();
  if (!gate) return;
  // The press alone only shows the gate; leaving is up to the callback, which tests for the scene
  // first so that a missing one is just logged.
  gate->ShowParentalGate(BindFn([] {
    if (Screens::SceneAvailable(ZentalyScenes::FeedBackScene))
      Screens::SwitchScene(ZentalyScenes::FeedBackScene, true);
  }));
}

void CategorySelectionHandler::OpenGameSelectionScene(const std::string& title, const std::string& jsonFile,
                                                      float, float) {
  // Touch is blocked first so that a second tap cannot pick another category during the switch.
  // The static fields must be filled before SwitchScene, because the game list reads them when it
  // starts.
  Screens::BlockTouch(true);
  GameSelection::GameSelectionHandler::FromCategoryScene = true;
  CategoryManager::CategoryTitle = title;
  CategoryManager::CurrentJsonFile = jsonFile;
  Screens::PlayClickSound();
  Screens::SwitchScene(ZentalyScenes::GameSelectionScene, false);
}

void CategorySelectionHandler::Update() {
  // The key can arrive before the list is open or after the button was pressed; OnBackPressed
  // ignores both.
  if (Screens::BackKeyPressed()) OnBackPressed();
}

}  // namespace Zentaly::MainApp::CategorySelection
