#pragma once

#include <memory>
#include <string>

#include "core/scenes/zentaly_scenes.h"

namespace engine {
class Sprite;
}

namespace Zentaly::Screens {

// Whether the app has this scene yet. A button whose screen is not part of the build logs
// and does nothing, rather than covering the screen with a transition that never ends.
bool SceneAvailable(SceneManagement::ZentalyScenes scene);

// The full-screen blocker of the app services (absent in tests that build a scene alone).
void BlockTouch(bool status);
bool TouchEnabled();
void PlayClickSound();
void SwitchScene(SceneManagement::ZentalyScenes scene, bool activateOnLoad);

// A UI sprite of the catalogue by address (null and logged when missing).
std::shared_ptr<engine::Sprite> UiSprite(const std::string& address);

}  // namespace Zentaly::Screens
