#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/async_operation.h"
#include "engine/assets/catalogue.h"

#include "core/scenes/zentaly_scenes.h"

namespace engine {
class Component;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Zentaly::Screens {

// Whether the app has this scene yet. A button whose screen is not part of the build logs
// and does nothing, rather than covering the screen with a transition that never ends.
bool SceneAvailable(SceneManagement::ZentalyScenes scene);

// The full-screen blocker of the app services (absent in tests that build a scene alone).
void BlockTouch(bool status);
bool TouchEnabled();
void PlayClickSound();
// The back key this frame, unless a panel (settings, the parental gate) is up: back never
// acts on the screen behind a panel.
bool BackKeyPressed();
void SwitchScene(SceneManagement::ZentalyScenes scene, bool activateOnLoad);

// Raises `panel` by half the on-screen keyboard's height (`keyboardHeight` in canvas units),
// with one tween per change of the keyboard: restarting it every frame would keep it from
// ever arriving. `targetY` remembers where the last move went.
void FollowKeyboard(engine::Component& owner, engine::RectTransform& panel, int keyboardHeight,
                    float& targetY);

// A UI sprite of the catalogue by address (null and logged when missing).
std::shared_ptr<engine::Sprite> UiSprite(const std::string& address);

// The pictures of a list's buttons: those of `images` that the catalogue holds are loaded
// into `batch` (which the owner releases), then `done` gets what loaded, on a later frame
// and only while `owner` lives. No name listed or found gives an empty list; a batch with
// failures still gives the pictures that loaded, and the rest is logged under `what`.
void LoadButtonSprites(engine::Component& owner, const std::vector<std::string>& images,
                       engine::AsyncOperation<engine::SpriteList>& batch, const std::string& what,
                       std::function<void(engine::SpriteList)> done);

}  // namespace Zentaly::Screens
