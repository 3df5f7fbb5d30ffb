/*
 * Parks, shows and stops a hint hand for pattern games, fading its picture through a renderer
 * looked up afresh on each call, so a hand without that nested picture can still be placed and
 * toggled.
 */
#include "games/patterns/common/pattern_hand.h"

#include "engine/render/sprite_renderer.h"

namespace Zentaly::Games::Patterns {

namespace {
constexpr int HandOrder = 100;
}

engine::SpriteRenderer* HandRenderer(const engine::Handle<engine::Object>& hand) {
  if (!hand || hand->childCount() == 0 || hand->GetChild(0)->childCount() == 0) return nullptr;
  return hand->GetChild(0)->GetChild(0)->GetComponent<engine::SpriteRenderer>();
}

void PrepareHand(const engine::Handle<engine::Object>& hand, float scale) {
  if (!hand) return;
  hand->transform().SetLocalScale({scale, scale, scale});
  if (auto* r = HandRenderer(hand)) {
    r->color = {1, 1, 1, 0};
    r->SetSortingOrder(HandOrder);
  }
  hand->SetActive(false);
}

void ShowHandAt(const engine::Handle<engine::Object>& hand, engine::Vec3 at) {
  if (!hand) return;
  hand->transform().SetPosition(at);
  hand->SetActive(true);
  if (auto* r = HandRenderer(hand)) r->color = {1, 1, 1, 1};
}

void StopHand(engine::tween::Tween& move, const engine::Handle<engine::Object>& hand) {
  if (!move) return;
  move.Kill(false);
  // The emptied tween makes a second StopHand return at the top, so a hand shown again without a
  // move stays visible.
  move = {};
  if (hand) hand->SetActive(false);
}

}  // namespace Zentaly::Games::Patterns
