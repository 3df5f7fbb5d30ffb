/*
 * Runs the game list screen from loading its content to leaving it. Start asks the catalogue for
 * the JSON list, and each finished step starts the next: locate, load, parse and sort, load
 * pictures, build buttons, size the row, open the scene. Failures to find, load or parse the list
 * join the same chain through OpenEmpty. `_onSceneLoaded` marks the end of the chain; before it,
 * scrolling is not recorded and back presses are ignored. The scroll position is static, so it
 * outlives the screen.
 */
#include "screens/game_list/game_selection_handler.h"

#include "core/audio/audio_handler.h"
#include "core/catalogue/addressable_asset_loader.h"
#include "core/pictures/data_provider.h"
#include "core/prefs/app_constants.h"
#include "core/scenes/scene_handler.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "screens/categories/category_manager.h"
#include "screens/common/list_layout.h"
#include "screens/common/screen_helpers.h"
#include "screens/game_list/game_button_handler.h"

namespace Zentaly::MainApp::GameSelection {

using AddressableAssets::AddressableAssetLoader;
using CategorySelection::CategoryManager;
using PlayerPreferences::AppConstants;
using SceneManagement::ZentalyScenes;
namespace tw = engine::tween;

namespace {
// The size delay counts from the end of BuildButtons, the other two from SetScrollContentSize. The
// back button therefore appears about 0.25 + 0.5 = 0.75 s after the buttons are built, and the
// category sound starts at about 0.92 s.
constexpr float kSizeDelay = 0.25f;
constexpr float kEntryDelay = 0.5f;
constexpr float kCategorySoundDelay = 0.6666667f;
constexpr float kLastButtonShare = 0.95f;
}  // namespace

void GameSelectionHandler::Start() {
  engine::Input::SetMultiTouchEnabled(false);
  // Stays at this scale until SceneEntryAnim grows it to 1.
  if (engine::Object* b = backBtn.Get()) b->transform().SetLocalScale(AppConstants::ZeroScale);
  if (engine::Text* t = titleText.Get()) t->SetText(CategoryManager::CategoryTitle);
  // The pictures of the game played last are no longer needed.
  CommonData::DataProvider::GetInstance().ReleaseAddressablesAssets();
  // These two lists go back to the main scene, all others to the category list. OnBackPressed
  // reads the answer later.
  _isFromMainScene = CategoryManager::CurrentJsonFile == AppConstants::SocialGamesJsonFileName ||
                     CategoryManager::CurrentJsonFile == AppConstants::SocialVideosJsonFileName;
  if (engine::ScrollRect* s = scrollRect.Get()) s->onValueChanged.Add(*this, &GameSelectionHandler::OnScroll);
  AddressableAssetLoader::Instance().GetJsonIResourcesLocation(
      JsonPrefix + CategoryManager::CurrentJsonFile, this, Bind(&GameSelectionHandler::OnJsonLocated));
}

// The screen can go away before either load has begun, so each operation is released only if it is
// valid. Clearing the flag keeps the category sound silent on the next visit unless the category
// list sets it again.
void GameSelectionHandler::OnDestroy() {
  FromCategoryScene = false;
  engine::Catalogue& catalogue = engine::Catalogue::Get();
  if (_loadJsonOperation.IsValid()) catalogue.Release(_loadJsonOperation);
  if (_loadSpritesOperation.IsValid()) catalogue.Release(_loadSpritesOperation);
}

void GameSelectionHandler::OnJsonLocated(const engine::ResourceLocation* location) {
  if (!location) {
    OpenEmpty("the list " + std::string(JsonPrefix) + CategoryManager::CurrentJsonFile +
              " is not in the catalogue");
    return;
  }
  // Kept in a member so that OnDestroy can release it.
  _loadJsonOperation = engine::Catalogue::Get().LoadTextAsync(location->address);
  _loadJsonOperation.Completed(*this, &GameSelectionHandler::OnJsonLoaded);
}

void GameSelectionHandler::OnJsonLoaded(engine::AsyncOperation<std::string> op) {
  if (!op.succeeded()) {
    OpenEmpty("the list could not be loaded: " + op.error());
    return;
  }
  std::string error;
  auto list = GameButtons::Parse(op.result(), error);
  if (!list) {
    OpenEmpty("the list is broken: " + error);
    return;
  }
  _gameButtons = std::move(*list);
  // Buttons are created in list order, so sorting has to come before BuildButtons. Pictures are
  // matched by name and do not depend on this order.
  OrderByGameType(_gameButtons.buttons);
  engine::log::Info("Sorted buttons = " + std::to_string(_gameButtons.buttons.size()));
  std::vector<std::string> images;
  // An imageName of "sort_toys" becomes "GameButtons/sort_toys.png".
  for (const auto& b : _gameButtons.buttons) images.push_back(ImageLocation + b.imageName + ImageExtension);
  Screens::LoadButtonSprites(*this, images, _loadSpritesOperation, "Game pictures",
                             [this](engine::SpriteList sprites) {
                               _buttonSprites = std::move(sprites);
                               BuildButtons();
                             });
}

// Creates one button per entry, then schedules the sizing step. An empty list skips the loop but
// still schedules it, and that is how OpenEmpty gets the scene opened.
void GameSelectionHandler::BuildButtons() {
  engine::Object* content = scrollContent.Get();
  if (!content) return;
  for (size_t i = 0; i < _gameButtons.buttons.size(); ++i) {
    const GameButtonInfo& entry = _gameButtons.buttons[i];
    engine::Object* obj = buttonPrefab.Instantiate(std::nullopt, content);
    if (!obj) continue;
    obj->SetName("Set" + std::to_string(i));
    std::shared_ptr<engine::Sprite> picture;
    // The first sprite with the entry's name wins. Without a match the picture stays null and the
    // button is still set up.
    for (const auto& s : _buttonSprites)
      if (s && s->name == entry.imageName) {
        picture = s;
        break;
      }
    auto overlay = entry.gameType == AppConstants::ComingSoon ? comingSoonOverlayImage : nullptr;
    GameData data(entry, picture, overlay, _gameButtons.categorySettings.bgSound,
                  ZentalyScenes::GameSelectionScene, GameMode::NormalGame, false, false);
    if (auto* handler = obj->GetComponent<GameButtonHandler>()) handler->SetUpButton(data);
  }
  Invoke("SetScrollContentSize", kSizeDelay, &GameSelectionHandler::SetScrollContentSize);
}

// Sizes the filled row, slides it to the saved position and only then opens the scene.
// `_onSceneLoaded` is set after the slide has been requested, so scroll events raised up to that
// point cannot replace the saved position.
void GameSelectionHandler::SetScrollContentSize() {
  engine::Object* content = scrollContent.Get();
  if (!content) return;
  float width = Zentaly::Screens::SizeListContent(*content, ScrollLrPadding, kLastButtonShare, 0.0f);
  // Falls back to a reference width of 1920 when no canvas scaler is set.
  float reference = canvasScaler ? canvasScaler->referenceResolution.x : 1920.0f;
  _scrollNormalizedOffsetPos = Zentaly::Screens::SlideLength(reference, width);
  Zentaly::Screens::SlideList(*this, scrollRect, _scrollNormalizedPos, _scrollNormalizedOffsetPos, Duration);
  if (auto* s = SceneManagement::SceneHandler::Instance()) s->OpenScene();
  _onSceneLoaded = true;
  Invoke("SceneEntryAnim", kEntryDelay, &GameSelectionHandler::SceneEntryAnim);
  Invoke("PlayCategorySound", kCategorySoundDelay, &GameSelectionHandler::PlayCategorySound);
}

// A list that cannot be read still opens, empty, with its back button.
void GameSelectionHandler::OpenEmpty(const std::string& why) {
  engine::log::Error("Game list: " + why);
  // With no buttons left, BuildButtons follows its normal path without creating any.
  _gameButtons.buttons.clear();
  BuildButtons();
}

void GameSelectionHandler::SceneEntryAnim() {
  if (backBtn) tw::Scale(*this, backBtn, 1.0f, 0.25f).SetEase(tw::Ease::OutBack);
}

// Plays only on arrival from the category list, so coming back from a game does not repeat it. A
// categorySound of "Sorting" plays "CategorySounds/Sorting".
void GameSelectionHandler::PlayCategorySound() {
  const std::string& sound = _gameButtons.categorySettings.categorySound;
  if (sound.empty() || !FromCategoryScene) return;
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(CategorySoundPath + sound);
}

void GameSelectionHandler::OnScroll(engine::Vec2) {
  // Changes while the row is being filled and sized are not the child's scrolling: they
  // would overwrite the position the row is about to return to.
  if (_onBackPressed || !_onSceneLoaded) return;
  if (engine::ScrollRect* s = scrollRect.Get()) _scrollNormalizedPos = s->horizontalNormalizedPosition();
}

// Reached from both the back button and the back key. The first accepted press sets
// `_onBackPressed`, so a second one cannot switch scenes again.
void GameSelectionHandler::OnBackPressed() {
  if (!_onSceneLoaded || _onBackPressed) return;
  _onBackPressed = true;
  // Going back forgets the position, so the next list opens from position 0. The flag set above
  // makes OnScroll ignore later events that would overwrite this zero.
  _scrollNormalizedPos = 0;
  Zentaly::Screens::PlayClickSound();
  if (_isFromMainScene)
    Zentaly::Screens::SwitchScene(ZentalyScenes::MainScene, true);
  else
    Zentaly::Screens::SwitchScene(ZentalyScenes::CategorySelectionScene, false);
}

void GameSelectionHandler::Update() {
  if (Zentaly::Screens::BackKeyPressed()) OnBackPressed();
}

}  // namespace Zentaly::MainApp::GameSelection
