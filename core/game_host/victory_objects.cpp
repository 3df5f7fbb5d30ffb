/*
 * Pops confetti pieces, whether the press reaches a piece itself or reaches the touch-block panel,
 * which looks for a piece under the finger and hands the press on.
 */
#include "core/game_host/victory_objects.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"

namespace Zentaly {

void VictoryObjTapHandler::Start() {
  // With no sprites to choose from, the renderer keeps the one it has.
  if (objSprites.empty()) return;
  if (auto* r = targetSpriteRenderer.Get())
    r->sprite = objSprites[engine::Random::Range(0, static_cast<int>(objSprites.size()))];
}

void VictoryObjTapHandler::OnPointerDown(const engine::PointerEvent&) {
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(tapSound);
  tapEffect.Instantiate(transform().position());
  engine::Destroy(&object());
}

void VictoryPanelTapHandler::OnPointerDown(const engine::PointerEvent& e) {
  engine::PhysicsWorld* world = engine::PhysicsWorld::TryGet();
  if (!world) return;
  std::vector<engine::RaycastHit> hits;
  world->Raycast(e.position, hits);
  // The ascending order is walked from its end. Parents are climbed too, because the object hit
  // may be a child of the piece.
  std::sort(hits.begin(), hits.end());
  // The nearest piece under the finger, whatever game objects lie beneath it.
  for (auto it = hits.rbegin(); it != hits.rend(); ++it)
    for (engine::Object* o = it->object; o; o = o->parent())
      if (auto* piece = o->GetComponent<VictoryObjTapHandler>()) {
        // Returning here limits one press to one piece.
        piece->OnPointerDown(e);
        return;
      }
}

}  // namespace Zentaly
