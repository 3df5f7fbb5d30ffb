#include "screens/common/screen_helpers.h"

#include "core/audio/audio_handler.h"
#include "core/scenes/scene_handler.h"
#include "core/scenes/touch_block_handler.h"
#include "engine/assets/catalogue.h"
#include "engine/core/log.h"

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
  return !t || t->IsTouchEnabled();
}

void PlayClickSound() {
  if (auto* audio = AudioHandler::Instance()) audio->PlayButtonClickSound();
}

void SwitchScene(ZentalyScenes scene, bool activateOnLoad) {
  if (auto* s = SceneManagement::SceneHandler::Instance())
    s->SwitchScene(scene, activateOnLoad);
  else
    engine::Engine::Current().LoadSceneAsync(static_cast<int>(scene));
}

std::shared_ptr<engine::Sprite> UiSprite(const std::string& address) {
  return engine::Catalogue::Get().TemplateSprite(address);
}

}  // namespace Zentaly::Screens
