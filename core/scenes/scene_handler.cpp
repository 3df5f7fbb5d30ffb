/*
 * Covers the screen, loads a scene and uncovers it again, while one registered instance serves the
 * callers. SwitchScene stores the request and plays the exit animation, then a delayed LoadScene
 * starts the asynchronous load, and OnLoaded plays the entry animation if the stored flag asks for
 * it. With the flag off, the screen stays covered until OpenScene is called.
 */
#include "core/scenes/scene_handler.h"

#include "core/prefs/player_prefs_handler.h"
#include "engine/animator/animator.h"
#include "engine/input/input.h"

namespace Zentaly::SceneManagement {

const char* SceneName(ZentalyScenes scene) {
  switch (scene) {
    case ZentalyScenes::SplashScreenScene:
      return "SplashScreenScene";
    case ZentalyScenes::MainScene:
      return "MainScene";
    case ZentalyScenes::CategorySelectionScene:
      return "CategorySelectionScene";
    case ZentalyScenes::GameSelectionScene:
      return "GameSelectionScene";
    case ZentalyScenes::GameScene:
      return "GameScene";
    case ZentalyScenes::LoginScene:
      return "LoginScene";
    case ZentalyScenes::FeedBackScene:
      return "FeedBackScene";
    case ZentalyScenes::WorksheetScene:
      return "WorksheetScene";
    case ZentalyScenes::DailyPathScene:
      return "DailyPathScene";
  }
  // Reached by a value with no enumerator, such as 5, which the enum skips.
  return "";
}

void SceneHandler::Start() {
  instance_ = this;
  engine::Input::SetMultiTouchEnabled(false);
  if (engine::Object* t = sceneTransitionObj.Get()) t->SetActive(true);
  PlayState(SceneExitIdle);
  MainApp::PlayerPreferences::PlayerPrefsHandler::IncrementAppLaunchCounter();
}

void SceneHandler::OnDestroy() {
  // Clears the pointer only if it still names this object, so an old handler destroyed late does
  // not unregister its successor.
  if (instance_.Get() == this) instance_.Reset();
}

// False means there is no transition object, and SwitchScene then loads at once. An object without
// an animator still gives true, so the delay is kept.
bool SceneHandler::PlayState(const char* state) {
  engine::Object* t = sceneTransitionObj.Get();
  if (!t) return false;
  t->transform().SetPosition({0, 0, 0});
  if (auto* animator = t->GetComponent<engine::Animator>()) animator->Play(state);
  return true;
}

void SceneHandler::SwitchScene(ZentalyScenes scene, bool activateOnLoad) {
  // LoadScene reads the target when it runs, so a second request made during the delay changes
  // where the first one leads.
  _targetScene = scene;
  _activateOnLoad = activateOnLoad;
  // A scene that never opened (a game that could not start) leaves the screen covered:
  // playing the exit again would uncover the empty scene for a moment.
  if (Covered() || PlayState(SceneExitAnim))
    Invoke("LoadScene", SceneLoadDelay, &SceneHandler::LoadScene);
  else
    LoadScene();
}

void SceneHandler::LoadScene() {
  // The load finishes later, when this handler may be gone; the handle then yields null and the
  // callback does nothing.
  engine::Handle<SceneHandler> self(this);
  engine::Engine::Current().LoadSceneAsync(static_cast<int>(_targetScene), [self] {
    if (SceneHandler* h = self.Get()) h->OnLoaded();
  });
}

void SceneHandler::OnLoaded() {
  // The flag read now, not at the request: a later request may have changed it.
  if (_activateOnLoad) PlayState(SceneEntryAnim);
}

bool SceneHandler::Covered() const {
  engine::Object* t = sceneTransitionObj.Get();
  auto* animator = t ? t->GetComponent<engine::Animator>() : nullptr;
  return animator && animator->IsInState(SceneExitAnim);
}

void SceneHandler::OpenScene() { PlayState(SceneEntryAnim); }

}  // namespace Zentaly::SceneManagement
