#include "core/game_host/victory_objects.h"

#include "core/audio/audio_handler.h"
#include "engine/render/sprite_renderer.h"

namespace Zentaly {

void VictoryObjTapHandler::Start() {
  if (objSprites.empty()) return;
  if (auto* r = targetSpriteRenderer.Get())
    r->sprite = objSprites[engine::Random::Range(0, static_cast<int>(objSprites.size()))];
}

void VictoryObjTapHandler::OnPointerDown(const engine::PointerEvent&) {
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(tapSound);
  tapEffect.Instantiate(transform().position());
  engine::Destroy(&object());
}

}  // namespace Zentaly
