#pragma once

#include <string>

#include "core/scenes/zentaly_scenes.h"
#include "engine/core/engine.h"

namespace Zentaly::SceneManagement {

// Every scene change after the splash: an exit animation covers the screen, the next
// scene loads a second later, and an entry animation uncovers it once the scene has
// loaded (or when the scene says it is ready). Also counts app launches.
class SceneHandler : public engine::Component {
 public:
  static SceneHandler* Instance() { return instance_.Get(); }

  engine::Handle<engine::Object> sceneTransitionObj;  // template field: animator + SceneChangeAnimHandler

  static constexpr const char* SceneEntryAnim = "SceneEntry";
  static constexpr const char* SceneExitAnim = "SceneExit";
  static constexpr const char* SceneExitIdle = "SceneIdle";
  static constexpr float SceneLoadDelay = 1.0f;

  void SwitchScene(ZentalyScenes scene, bool activateOnLoad = false);
  void OpenScene();

  ZentalyScenes targetScene() const { return _targetScene; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool PlayState(const char* state);
  bool Covered() const;
  void LoadScene();
  void OnLoaded();

  static inline engine::Handle<SceneHandler> instance_;
  ZentalyScenes _targetScene = ZentalyScenes::SplashScreenScene;
  bool _activateOnLoad = true;
};

}  // namespace Zentaly::SceneManagement
