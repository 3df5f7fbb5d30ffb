/*
 * Builds the worksheet scene from two levels of JSON: a category list that becomes a strip of
 * tabs, and one list per category that becomes a row of worksheet buttons. CategoriesHandler
 * starts a chain in which each step begins the next by callback or Invoke: locate the JSON, load
 * it, load its pictures, build the objects, size the content. It then hands a list path to
 * WorksheetsHandler, which slides the old row away, runs the same chain for the new one and slides
 * it in. The first slide-in opens the scene.
 */
#include "screens/worksheets/worksheets_handler.h"

#include "core/audio/audio_handler.h"
#include "core/catalogue/addressable_asset_loader.h"
#include "core/pictures/data_provider.h"
#include "core/prefs/app_constants.h"
#include "core/scenes/scene_handler.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "screens/common/list_layout.h"
#include "screens/common/screen_helpers.h"
#include "screens/worksheets/worksheet_preview_handler.h"

namespace Zentaly::MainApp::Worksheets {

using AddressableAssets::AddressableAssetLoader;
using PlayerPreferences::AppConstants;
using SceneManagement::ZentalyScenes;
namespace tw = engine::tween;

namespace {

constexpr float kSizeDelay = 0.25f;
constexpr float kEntryDelay = 0.5f;
constexpr float kTabMargin = 200;

// Gives the first sprite whose name equals `name`. Null entries are skipped, and a name that is
// not found gives null, which the callers assign as an empty picture.
std::shared_ptr<engine::Sprite> Named(const engine::SpriteList& sprites, const std::string& name) {
  for (const auto& s : sprites)
    if (s && s->name == name) return s;
  return nullptr;
}

// Hands both operations back to the catalogue. One that was never started is not valid and is
// passed over, so this can run before the first load. A refused release is logged and nothing
// more.
void ReleaseAll(engine::AsyncOperation<std::string>& json,
                engine::AsyncOperation<engine::SpriteList>& sprites) {
  engine::Catalogue& catalogue = engine::Catalogue::Get();
  if (json.IsValid() && !catalogue.Release(json)) engine::log::Warning("Worksheets: list release failed");
  if (sprites.IsValid() && !catalogue.Release(sprites))
    engine::log::Warning("Worksheets: picture release failed");
}

}  // namespace

// --- one worksheet ---

void WorksheetButtonHandler::SetUpButtons(const WorksheetInfo* info,
                                          std::shared_ptr<engine::Sprite> overlaySprite) {
  // Without a record there is nothing to show, so the whole panel is hidden and no tap handler is
  // attached.
  if (!info) {
    if (auto* m = mainPanel.Get()) m->SetActive(false);
    return;
  }
  // Copied because `info` points into the list's own vector, which is replaced when another
  // category loads, while OnTap needs the data later.
  info_ = *info;
  auto* b = button.Get();
  if (!b) return;
  // The picture comes from the list instance, so its sprites must be stored before the buttons are
  // built. OnJsonLoaded keeps that order.
  if (auto* image = b->GetComponent<engine::Image>())
    if (auto* list = WorksheetsHandler::Instance())
      image->sprite = list->GetWorksheetThumbnail(info->thumbnailImage);
  if (auto* label = b->object().Find("Text"))
    if (auto* t = label->GetComponent<engine::Text>()) t->SetText("");
  auto* overlay = overlayImage.Get();
  // A coming-soon entry leaves this method before onClick is filled, so it has no tap action at
  // all, besides not being interactable.
  if (info->type == AppConstants::ComingSoon) {
    if (overlay) {
      overlay->sprite = std::move(overlaySprite);
      overlay->SetEnabled(true);
    }
    b->interactable = false;
    return;
  }
  if (overlay) overlay->SetEnabled(false);
  b->onClick.Add(*this, &WorksheetButtonHandler::OnTap);
}

void WorksheetButtonHandler::OnTap() {
  Screens::BlockTouch(true);
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound("MainApp/PlayGame");
  if (auto* preview = WorksheetPreviewHandler::Instance()) preview->ShowWorksheetPreviewPanel(info_);
}

// --- one tab ---

void WorksheetCategoryButtonHandler::SetTitle(const std::string& titleStr) {
  if (auto* t = title.Get()) t->SetText(titleStr);
}

void WorksheetCategoryButtonHandler::SetButtonSprite(std::shared_ptr<engine::Sprite> sprite) {
  if (auto* b = ctaButton.Get())
    if (auto* image = b->GetComponent<engine::Image>()) {
      image->sprite = std::move(sprite);
      // Decided from image->sprite because the parameter has just been moved from. White at alpha
      // 0 keeps an image without a sprite invisible.
      image->color = image->sprite ? engine::Color::White() : engine::Color{1, 1, 1, 0};
    }
}

void WorksheetCategoryButtonHandler::OnClick(std::function<void()> action) {
  if (auto* b = ctaButton.Get()) {
    // Clearing first makes this a replacement: setting an action twice leaves one, not two per
    // tap.
    b->onClick.Clear();
    b->onClick.Add(*this, std::move(action));
  }
}

void WorksheetCategoryButtonHandler::SetSelected(bool isSelected) {
  if (auto* bg = buttonBackground.Get()) bg->color = isSelected ? selectedColor : normalColor;
  if (auto* t = title.Get()) t->color = isSelected ? engine::Color::Black() : engine::Color::White();
}

// --- the list ---

void WorksheetsHandler::Awake() { instance_ = this; }

void WorksheetsHandler::OnDestroy() {
  // Just the current holder empties the slot. If another handler's Awake has claimed it meanwhile,
  // that one stays reachable.
  if (instance_.Get() == this) instance_.Reset();
  ReleaseAll(_loadJsonOperation, _loadSpritesOperation);
}

// Starts the swap of lists. With Duration at 0.5 the old row slides to BottomMargin for 0.5 s,
// ClearContent then empties it, and LoadJson follows at 0.6 s, so the old buttons are dealt with
// before the new list is requested. Touch is blocked here and given back in OnSlidIn.
void WorksheetsHandler::LoadCategoryWorksheets(const std::string& jsonPath,
                                               std::function<void()> onComplete) {
  // A repeated path returns before anything is stored, so touch is not blocked and the
  // `onComplete` passed with it does not run.
  if (jsonPath == _jsonPath) return;
  Screens::BlockTouch(true);
  _onComplete = std::move(onComplete);
  _jsonPath = jsonPath;
  if (auto* content = scrollContent.Get())
    tw::AnchorPosY(*this, &engine::RectTransform::Of(*content), BottomMargin, Duration)
        .SetEase(tw::Ease::OutCubic)
        .OnComplete(&WorksheetsHandler::ClearContent);
  Invoke("LoadJson", Duration + 0.1f, &WorksheetsHandler::LoadJson);
}

void WorksheetsHandler::ClearContent() {
  if (auto* content = scrollContent.Get())
    for (engine::Object* child : content->children()) engine::Destroy(child);
}

void WorksheetsHandler::LoadJson() {
  // Leftover scroll movement would shift the content again, so it is stopped before the position
  // is set.
  if (auto* s = scrollRect.Get()) s->StopMovement();
  if (auto* content = scrollContent.Get())
    engine::RectTransform::Of(*content).SetAnchoredPosition({0, BottomMargin});
  AddressableAssetLoader::Instance().GetJsonIResourcesLocation(_jsonPath, this,
                                                               Bind(&WorksheetsHandler::OnJsonLocated));
}

void WorksheetsHandler::OnJsonLocated(const engine::ResourceLocation* location) {
  if (!location) {
    ShowEmpty("the list " + _jsonPath + " is not in the catalogue");
    return;
  }
  // The previous list's operations are released here, after its buttons were cleared, because both
  // members are about to be overwritten by the new load.
  ReleaseAll(_loadJsonOperation, _loadSpritesOperation);
  _loadJsonOperation = engine::Catalogue::Get().LoadTextAsync(location->address);
  _loadJsonOperation.Completed(*this, &WorksheetsHandler::OnJsonLoaded);
}

void WorksheetsHandler::OnJsonLoaded(engine::AsyncOperation<std::string> op) {
  // Parsed into a local, so a list that fails halfway does not end up in _worksheets.
  Worksheets list;
  std::string error;
  if (!op.succeeded() || !engine::json::ParseRecord(op.result(), list, &error)) {
    ShowEmpty("the list " + _jsonPath + " cannot be read " + (op.succeeded() ? error : op.error()));
    return;
  }
  _worksheets = std::move(list);
  // Full addresses are joined here: a thumbnailsPath of "A/" and a thumbnailImage of "cat" give
  // "A/cat.jpg".
  std::vector<std::string> images;
  for (const auto& w : _worksheets.worksheetButtons)
    images.push_back(_worksheets.thumbnailsPath + w.thumbnailImage + ImageExtension);
  // The buttons wait for the pictures, because each one looks up its thumbnail in
  // _thumbnailSprites while it is being set up.
  Screens::LoadButtonSprites(*this, images, _loadSpritesOperation, "Worksheet pictures",
                             [this](engine::SpriteList sprites) {
                               _thumbnailSprites = std::move(sprites);
                               BuildButtons();
                             });
}

void WorksheetsHandler::BuildButtons() {
  engine::Object* content = scrollContent.Get();
  if (!content) return;
  for (size_t i = 0; i < _worksheets.worksheetButtons.size(); ++i) {
    const WorksheetInfo& entry = _worksheets.worksheetButtons[i];
    engine::Object* obj = buttonPrefab.Instantiate(std::nullopt, content);
    if (!obj) continue;
    obj->SetName("Set" + std::to_string(i));
    if (auto* handler = obj->GetComponent<WorksheetButtonHandler>())
      handler->SetUpButtons(&entry, GetOverlayImage(entry.type));
  }
  // Scheduled for an empty list too: the loop is skipped, but the slide still runs. ShowEmpty
  // relies on this to get touch released and the callback run.
  Invoke("SetScrollContentSize", kSizeDelay, &WorksheetsHandler::SetScrollContentSize);
}

void WorksheetsHandler::SetScrollContentSize() {
  engine::Object* content = scrollContent.Get();
  if (!content) return;
  Screens::SizeListContent(*content, ScrollLrPadding, 1.0f, ScrollLrPadding);
  auto& rect = engine::RectTransform::Of(*content);
  // Starts the slide from BottomMargin whatever the sizing did to the position. OutBack overshoots
  // 0 slightly before it settles.
  rect.SetAnchoredPosition({0, BottomMargin});
  tw::AnchorPosY(*this, &rect, 0, Duration)
      .SetEase(tw::Ease::OutBack)
      .OnComplete(&WorksheetsHandler::OnSlidIn);
}

void WorksheetsHandler::OnSlidIn() {
  Screens::BlockTouch(false);
  // The callback is taken out and the member emptied before the call, so it runs once and may
  // itself start a load that stores a new one. Tab changes store null, which skips this block.
  if (auto done = std::move(_onComplete)) {
    _onComplete = nullptr;
    done();
  }
}

void WorksheetsHandler::ShowEmpty(const std::string& why) {
  engine::log::Error("Worksheets: " + why);
  _worksheets = {};
  _thumbnailSprites.clear();
  BuildButtons();
}

std::shared_ptr<engine::Sprite> WorksheetsHandler::GetWorksheetThumbnail(
    const std::string& spriteName) const {
  // Matches the bare thumbnailImage, without the folder and extension of the load request, so the
  // sprites have to carry that bare name.
  return Named(_thumbnailSprites, spriteName);
}

std::shared_ptr<engine::Sprite> WorksheetsHandler::GetOverlayImage(const std::string& gameType) const {
  // Other types get null, which SetUpButtons accepts because it uses the sprite for coming-soon
  // entries alone.
  return gameType == AppConstants::ComingSoon ? comingSoonOverlayImage : nullptr;
}

// --- the tabs and the scene ---

void CategoriesHandler::Start() {
  engine::Input::SetMultiTouchEnabled(false);
  // Kept at ZeroScale until SceneEntryAnim grows the button to full size, after the scene has
  // opened.
  if (auto* b = backBtn.Get()) b->transform().SetLocalScale(AppConstants::ZeroScale);
  CommonData::DataProvider::GetInstance().ReleaseAddressablesAssets();
  AddressableAssetLoader::Instance().GetJsonIResourcesLocation(std::string(JsonFolder) + "/" + JsonFileName,
                                                               this, Bind(&CategoriesHandler::OnJsonLocated));
}

void CategoriesHandler::OnDestroy() { ReleaseAll(_loadJsonOperation, _loadSpritesOperation); }

void CategoriesHandler::OnJsonLocated(const engine::ResourceLocation* location) {
  if (!location) {
    OpenEmpty("the category list is not in the catalogue");
    return;
  }
  _loadJsonOperation = engine::Catalogue::Get().LoadTextAsync(location->address);
  _loadJsonOperation.Completed(*this, &CategoriesHandler::OnJsonLoaded);
}

void CategoriesHandler::OnJsonLoaded(engine::AsyncOperation<std::string> op) {
  std::string error;
  if (!op.succeeded() || !engine::json::ParseRecord(op.result(), _categories, &error)) {
    OpenEmpty("the category list cannot be read " + (op.succeeded() ? error : op.error()));
    return;
  }
  // Later steps index the list at _lastSelectedCategory, so an empty one must not reach BuildTabs.
  if (_categories.categoryList.empty()) {
    OpenEmpty("the category list is empty");
    return;
  }
  std::vector<std::string> images;
  for (const auto& c : _categories.categoryList)
    images.push_back(ImageLocation + c.thumbnailImage + ImageExtension);
  Screens::LoadButtonSprites(*this, images, _loadSpritesOperation, "Worksheet tab pictures",
                             [this](engine::SpriteList sprites) {
                               _thumbnailSprites = std::move(sprites);
                               engine::log::Info("Worksheet tab pictures = " +
                                                 std::to_string(_thumbnailSprites.size()));
                               BuildTabs();
                             });
}

void CategoriesHandler::BuildTabs() {
  engine::Object* content = scrollContent.Get();
  if (!content) return;
  int count = static_cast<int>(_categories.categoryList.size());
  // A stored choice beyond a list that has since grown shorter starts at the first tab.
  if (_lastSelectedCategory < 0 || _lastSelectedCategory >= count) _lastSelectedCategory = 0;
  for (int i = 0; i < count; ++i) {
    const Category& c = _categories.categoryList[static_cast<size_t>(i)];
    engine::Object* obj = tabPrefab.Instantiate(std::nullopt, content);
    auto* tab = obj ? obj->GetComponent<WorksheetCategoryButtonHandler>() : nullptr;
    if (!tab) continue;
    obj->SetName("Set" + std::to_string(i));
    tab->SetTitle(c.title);
    tab->SetButtonSprite(Named(_thumbnailSprites, c.thumbnailImage));
    // `i` is captured by value, so each tab keeps its own number after the loop has moved on.
    tab->OnClick(BindFn([this, i] { OnTab(i); }));
    tab->SetSelected(i == _lastSelectedCategory);
    tabs_.push_back(tab);
  }
  Invoke("SetScrollContentSize", kSizeDelay, &CategoriesHandler::SetScrollContentSize);
}

void CategoriesHandler::SetScrollContentSize() {
  if (auto* content = scrollContent.Get()) Screens::SizeListContent(*content, 10, 1.0f, kTabMargin);
  // The first list is requested after the tabs are built and sized. Its callback opens the scene,
  // which therefore happens once the first row has slid in.
  if (auto* list = WorksheetsHandler::Instance())
    list->LoadCategoryWorksheets(ListPath(_lastSelectedCategory),
                                 Bind(&CategoriesHandler::OnWorksheetsLoaded));
}

// A jsonFileName of "Animals" gives "Worksheets/Worksheets_Animals.json". The index is not checked
// here, so callers must pass one inside categoryList.
std::string CategoriesHandler::ListPath(int index) const {
  return std::string(JsonFolder) + "/" + JsonFilePrefix +
         _categories.categoryList[static_cast<size_t>(index)].jsonFileName + JsonExtension;
}

void CategoriesHandler::OnWorksheetsLoaded() {
  if (auto* s = SceneManagement::SceneHandler::Instance()) s->OpenScene();
  // From here on the back button responds; OnBackPressed ignores presses while this is false.
  _onSceneLoaded = true;
  Invoke("SceneEntryAnim", kEntryDelay, &CategoriesHandler::SceneEntryAnim);
}

void CategoriesHandler::SceneEntryAnim() {
  if (auto* b = backBtn.Get()) tw::Scale(*this, b->handle(), 1.0f, 0.25f).SetEase(tw::Ease::OutBack);
}

void CategoriesHandler::OnTab(int index) {
  Screens::PlayClickSound();
  // Being static, the choice outlives this component, so a later visit starts on the same tab
  // unless OnBackPressed has reset it.
  _lastSelectedCategory = index;
  for (size_t i = 0; i < tabs_.size(); ++i)
    if (auto* tab = tabs_[i].Get()) tab->SetSelected(static_cast<int>(i) == index);
  // Tapping the tab already shown ends inside LoadCategoryWorksheets, which recognises the path.
  // No callback is passed, as the scene is open by now.
  if (auto* list = WorksheetsHandler::Instance()) list->LoadCategoryWorksheets(ListPath(index), nullptr);
}

// The list cannot be shown: the scene still opens, with its back button, so the adult is
// never left behind a transition that does not lift.
void CategoriesHandler::OpenEmpty(const std::string& why) {
  engine::log::Error("Worksheets: " + why);
  OnWorksheetsLoaded();
}

void CategoriesHandler::OnBackPressed() {
  // Refuses presses before the scene has opened and after the first accepted one, so the switch is
  // requested once.
  if (_onBackPressed || !_onSceneLoaded) return;
  _onBackPressed = true;
  _lastSelectedCategory = 0;
  Screens::PlayClickSound();
  Screens::SwitchScene(ZentalyScenes::MainScene, true);
}

}  // namespace Zentaly::MainApp::Worksheets
