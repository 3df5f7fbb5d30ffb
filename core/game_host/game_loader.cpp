/*
 * Brings one game up and takes it down. Init stores the entry in static _gameData and has to run
 * before Awake, which copies the name from it. Start then looks the template up, and two callbacks
 * carry the work on to the built game, while a video entry only shows its panel. Failures meet in
 * ReturnWithoutGame, which ends in ReturnToSourceScene just as the back button does.
 * _onSceneLoaded opens the way for back presses and _isBackButtonClicked closes it again once
 * leaving has begun.
 */
#include "core/game_host/game_loader.h"

#include "core/audio/audio_handler.h"
#include "core/catalogue/addressable_asset_loader.h"
#include "core/prefs/app_constants.h"
#include "core/prefs/player_prefs_handler.h"
#include "core/scenes/scene_handler.h"
#include "engine/assets/catalogue.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"

namespace Zentaly::MainApp::GamePlay {

using PlayerPreferences::AppConstants;

void GameLoader::Awake() {
  instance_ = this;
  // Copied per host, so a later Init does not change GameName() here, whereas the other uses read
  // _gameData at the time they run.
  gameName_ = _gameData.GameName;
  engine::Input::SetMultiTouchEnabled(false);
  // A game's kill-all must not leave the back button half-scaled.
  engine::tween::SetKillAllImmune(*this);
  if (auto* v = videoPanel.Get()) v->SetActive(false);
  if (auto* c = victoryConfetti.Get()) c->SetActive(false);
  BlockTouch(false);
}

void GameLoader::Start() {
  // The button waits at ZeroScale until SceneEntryAnim grows it to 1.
  if (auto* b = backBtn.Get()) b->transform().SetLocalScale(AppConstants::ZeroScale);
  if (auto* c = victoryConfetti.Get()) c->SetActive(false);
  if (gameName_.empty()) {
    ReturnWithoutGame("the entry names no game");
    return;
  }
  // A video has no template to build, so loadHandle_ stays invalid and OnDestroy has nothing to
  // release.
  if (_gameData.PrefabName == AppConstants::Video) {
    if (auto* v = videoPanel.Get()) v->SetActive(true);
    if (auto* s = SceneManagement::SceneHandler::Instance()) s->OpenScene();
    _onSceneLoaded = true;
    Invoke("SceneEntryAnim", 0.5f, &GameLoader::SceneEntryAnim);
    return;
  }
  AddressableAssets::AddressableAssetLoader::Instance().GetGamePrefabIResourcesLocation(
      _gameData.PrefabName, this, Bind(&GameLoader::OnTemplateLocated));
}

void GameLoader::OnTemplateLocated(const engine::ResourceLocation* location) {
  if (!location) {
    ReturnWithoutGame("no game template is named " + _gameData.PrefabName);
    return;
  }
  auto op = engine::Catalogue::Get().InstantiateAsync(location->id, &object());
  // Kept before the result is in, so OnDestroy can release a load that is still under way.
  loadHandle_ = op;
  op.Completed(*this, &GameLoader::OnTemplateLoaded);
}

void GameLoader::OnTemplateLoaded(engine::AsyncOperation<engine::Handle<engine::Object>> op) {
  if (!op.succeeded() || !op.result()) {
    engine::log::Error("Error loading game prefab: " + op.error());
    ReturnWithoutGame("its template could not be built");
    return;
  }
  game_ = op.result();
  // The game's music waits for the game (a frame or two, under the transition): a child
  // whose game cannot start goes back to the app's music without hearing the game's.
  if (auto* audio = AudioHandler::Instance()) audio->PlayGameBgSound(_gameData.BgSound);
  game_->transform().SetPosition({0, 0, 0});
  if (auto* s = SceneManagement::SceneHandler::Instance()) s->OpenScene();
  // Until this is set OnBackButtonClicked returns at once, so a press during loading cannot start
  // a second way out.
  _onSceneLoaded = true;
  Invoke("SceneEntryAnim", 0.5f, &GameLoader::SceneEntryAnim);
  engine::log::Info("Game prefab loaded: " + game_->name());
}

// A game that cannot start must not strand the child in an empty game scene: the host
// goes back where the child came from by itself, under the transition that still covers
// the screen, with the app's music. Back does nothing meanwhile: leaving has begun.
void GameLoader::ReturnWithoutGame(const std::string& why) {
  engine::log::Error("The game could not be started: " + why);
  // Set directly rather than through OnBackButtonClicked, so listeners of OnBackButtonClickHandler
  // are not called when no game came up.
  _isBackButtonClicked = true;
  ReturnToSourceScene(false);
}

void GameLoader::SceneEntryAnim() {
  // The call comes half a second after it was scheduled, and the button may be gone by then.
  if (!backBtn) return;
  engine::tween::Scale(*this, backBtn, 1.0f, 0.25f).SetEase(engine::tween::Ease::OutBack);
}

void GameLoader::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Back)) OnBackButtonClicked(false);
}

void GameLoader::SetPanelColor(engine::Color c) {
  if (engine::Object* p = touchBlockPanel.Get())
    if (auto* image = p->GetComponent<engine::Image>()) image->SetColor(c);
}

// The colour goes back to transparent on both values of status, so a plain block does not dim the
// game and the 0.4 tint of a victory does not linger.
void GameLoader::BlockTouch(bool status) {
  SetPanelColor({0, 0, 0, 0});
  if (engine::Object* p = touchBlockPanel.Get()) p->SetActive(status);
}

void GameLoader::SetBgColor(engine::Color bgColor) {
  if (engine::Camera* cam = engine::Camera::main()) cam->backgroundColor = bgColor;
}

void GameLoader::SpawnStar(engine::Vec3 starPos) { spawnStar.Instantiate(starPos); }

void GameLoader::SpawnStarWithSound(engine::Vec3 starPos) {
  SpawnStar(starPos);
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCorrectSound();
}

// Hiding takes 0.25 s, during which the button is still active and backHiding_ tells the two
// states apart. A show 0.1 s into a hide therefore passes the first test, kills the shrink and
// grows the button from its present scale. Asking for the state already reached or under way does
// nothing.
void GameLoader::SetBackButtonVisibility(bool status) {
  engine::Object* b = backBtn.Get();
  if (!b) return;
  if (status) {
    if (b->activeSelf() && !backHiding_) return;
    backHiding_ = false;
    b->SetActive(true);
    engine::tween::KillTweensOf(backBtn);
    engine::tween::Scale(*this, backBtn, 1.0f, 0.25f);
  } else {
    if (!b->activeSelf() || backHiding_) return;
    backHiding_ = true;
    engine::tween::KillTweensOf(backBtn);
    // The handle is resolved again when the shrink ends, as the button may have been destroyed
    // meanwhile.
    engine::Handle<engine::Object> button = backBtn;
    engine::tween::Scale(*this, backBtn, AppConstants::ZeroScale, 0.25f).OnComplete([this, button] {
      backHiding_ = false;
      if (auto* o = button.Get()) o->SetActive(false);
    });
  }
}

void GameLoader::PlayVictoryConfetti() {
  SetPanelColor({0, 0, 0, 0.4f});
  // The panel is switched on here and not through BlockTouch, which would wipe the tint just set.
  if (engine::Object* p = touchBlockPanel.Get()) p->SetActive(true);
  if (auto* c = victoryConfetti.Get()) c->SetActive(true);
  if (auto* audio = AudioHandler::Instance()) audio->PlaySpecialSound("Completion/completion_clap");
  if (_gameData.GameMode == GameMode::DailyPathGame)
    PlayerPreferences::PlayerPrefsHandler::AddDailyPathCompletedGame(_gameData.GameId);
}

void GameLoader::OnBackButtonClicked(bool) {
  if (_isBackButtonClicked || !_onSceneLoaded) return;
  // Set before the event, so a listener that calls back into this method returns at once. The bool
  // argument is ignored.
  _isBackButtonClicked = true;
  OnBackButtonClickHandler.Invoke();
  ReturnToSourceScene(true);
}

void GameLoader::ReturnToSourceScene(bool withClick) {
  if (auto* audio = AudioHandler::Instance()) {
    // The reset comes before the click and the app's music, so that it does not act on sounds
    // started for the way back.
    audio->ResetSounds();
    if (withClick) audio->PlayButtonClickSound();
    audio->PlayBg("zentaly_app_bg");
  }
  if (auto* s = SceneManagement::SceneHandler::Instance())
    s->SwitchScene(_gameData.SourceScene, false);
  else
    engine::Engine::Current().LoadSceneAsync(static_cast<int>(_gameData.SourceScene));
}

void GameLoader::OnDestroy() {
  // A newer host may already have registered itself in Awake, and its entry must survive the end
  // of this one.
  if (instance_.Get() == this) instance_.Reset();
  if (loadHandle_.IsValid()) {
    if (!engine::Catalogue::Get().Release(loadHandle_)) engine::log::Warning("Game prefab release failed");
  }
}

}  // namespace Zentaly::MainApp::GamePlay
