/*
 * Gives the screens touch blocking, the back key, sounds, scene switching, keyboard avoidance and
 * picture loading. Several of these wrap an app-wide handler that may be absent, and then do
 * nothing or fall back to a plain answer. LoadButtonSprites works in steps: it finds the
 * locations, loads them as one batch, then hands the sprites to the caller's callback.
 */
#include "screens/common/screen_helpers.h"

#include <cmath>

#include "core/audio/audio_handler.h"
#include "core/catalogue/addressable_asset_loader.h"
#include "core/dialog/common_canvas_handler.h"
#include "core/scenes/scene_handler.h"
#include "core/scenes/touch_block_handler.h"
#include "engine/assets/catalogue.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/tweens.h"

namespace Zentaly::Screens {

using SceneManagement::ZentalyScenes;

bool SceneAvailable(ZentalyScenes scene) {
  if (engine::Engine::Current().HasScene(static_cast<int>(scene))) return true;
  engine::log::Warning(std::string("Scene not available yet: ") + SceneManagement::SceneName(scene));
  return false;
}

void BlockTouch(bool status) {
  if (auto* t = TouchBlockHandler::Instance()) t->BlockTouch(status);
}

bool TouchEnabled() {
  auto* t = TouchBlockHandler::Instance();
  // Without a handler nothing can block, so touch counts as enabled.
  return !t || t->IsTouchEnabled();
}

bool BackKeyPressed() {
  if (!engine::Input::GetKeyDown(engine::Key::Back)) return false;
  auto* panels = MainApp::CommonCanvas::CommonCanvasHandler::Instance();
  return !panels || !panels->IsPanelShown();
}

void PlayClickSound() {
  if (auto* audio = AudioHandler::Instance()) audio->PlayButtonClickSound();
}

void SwitchScene(ZentalyScenes scene, bool activateOnLoad) {
  // Without the handler the scene is loaded directly and activateOnLoad has no effect.
  if (auto* s = SceneManagement::SceneHandler::Instance())
    s->SwitchScene(scene, activateOnLoad);
  else
    engine::Engine::Current().LoadSceneAsync(static_cast<int>(scene));
}

void FollowKeyboard(engine::Component& owner, engine::RectTransform& panel, int keyboardHeight,
                    float& targetY) {
  constexpr float kMoveDuration = 0.25f;
  // Halved as an integer: 601 gives 300.
  float h = static_cast<float>(keyboardHeight / 2);
  // The first test skips a panel already in place, the second one that is still on its way. With a
  // height of 600 and a panel at 0, the first call stores 300 and starts the tween; later calls
  // find 300 in targetY and leave it running.
  if (std::abs(panel.anchoredPosition().y - h) >= 0.1f && std::abs(targetY - h) >= 0.1f) {
    targetY = h;
    // An older move would otherwise compete with the new one for the same position.
    engine::tween::KillTweensOf(panel);
    engine::tween::AnchorPosY(owner, &panel, h, kMoveDuration);
  }
}

std::shared_ptr<engine::Sprite> UiSprite(const std::string& address) {
  return engine::Catalogue::Get().TemplateSprite(address);
}

void LoadButtonSprites(engine::Component& owner, const std::vector<std::string>& images,
                       engine::AsyncOperation<engine::SpriteList>& batch, const std::string& what,
                       std::function<void(engine::SpriteList)> done) {
  // With no names `done` runs right here, before the function returns.
  if (images.empty()) {
    done({});
    return;
  }
  // The locations arrive only while the owner lives, so `batch`, its member, is still there.
  auto* batchSlot = &batch;
  AddressableAssets::AddressableAssetLoader::Instance().GetButtonSpritesIResources(
      images, &owner, [&owner, batchSlot, what, done](std::vector<engine::ResourceLocation> locations) {
        if (locations.empty()) {
          done({});
          return;
        }
        // There may be fewer locations than names, so callers have to match the sprites by name,
        // not by index.
        std::vector<std::string> addresses;
        for (const auto& l : locations) addresses.push_back(l.address);
        *batchSlot = engine::Catalogue::Get().LoadSpritesAsync(addresses);
        batchSlot->Completed(owner, [what, done](engine::AsyncOperation<engine::SpriteList> op) {
          if (!op.succeeded()) engine::log::Error(what + ": " + op.error());
          // Called after a failure too, so the caller still gets to build its list.
          done(op.result());
        });
      });
}

}  // namespace Zentaly::Screens
