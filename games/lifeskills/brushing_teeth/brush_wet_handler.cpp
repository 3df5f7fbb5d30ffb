/*
 * Counts water particles that hit the brush and passes the result to BrushHandler, which acts on
 * it at release.
 */
#include "games/lifeskills/brushing_teeth/brush_wet_handler.h"

#include "engine/physics/collider2d.h"
#include "games/lifeskills/brushing_teeth/brush_handler.h"

namespace Zentaly::Games::SocialGames::BrushingTeeth {

BrushWetHandler* BrushWetHandler::Find() {
  auto found = engine::Engine::Current().FindComponents<BrushWetHandler>();
  return found.empty() ? nullptr : found.front();
}

void BrushWetHandler::SetEnabled(bool status) {
  if (auto* c = GetComponent<engine::Collider2D>()) c->SetEnabled(status);
}

void BrushWetHandler::OnParticleCollision(engine::Object&) {
  ++_dropsCount;
  // Hits add up across drags: 100 now and 51 later reach 151. The sensor then switches itself off
  // until SetEnabled(true).
  if (_dropsCount < DropsToWet) return;
  SetEnabled(false);
  if (BrushHandler* brush = BrushHandler::Find()) brush->SetWet();
  _dropsCount = 0;
}

}  // namespace Zentaly::Games::SocialGames::BrushingTeeth
