/*
 * Switches the shared shoe room between its pictures by activating and deactivating objects, for
 * both stories. The ShoeRoom methods build on the ShoeScene helpers, which skip empty handles.
 * They keep no record of the current picture, so callers must run them in story order.
 */
#include "games/lifeskills/wearing_shoes/shoe_scene.h"

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"

namespace Zentaly::Games::SocialGames::WearingShoes {

void ShoeRoom::CloseAll() const {
  for (const auto* obj :
       {&ShoePickHit, &Chair, &GirlShoesPickDrop, &LeftShoe, &RightShoe, &EndHit, &Bag, &GirlSitting})
    if (auto* c = *obj ? (*obj)->GetComponent<engine::Collider2D>() : nullptr) c->SetEnabled(false);
}

void ShoeRoom::ShowCloseUp() const {
  ShoeScene::Show({&MainBG, &GirlSitting, &Frame, &Window, &Table, &Bag, &Chair, &ShoeRack2}, false);
  ShoeScene::Show({&CloseInBG, &WearingShoes, &CloseInChair}, true);
}

void ShoeRoom::ShowRoom() const {
  ShoeScene::Show({&CloseInBG, &WearingShoes, &CloseInChair}, false);
  // The seated girl is activated before her animator is told to play, so the state starts on an
  // active object.
  ShoeScene::Show({&MainBG, &GirlSitting}, true);
  if (GirlSittingAnim) GirlSittingAnim->Play("Sitting_Idle_02");
  ShoeScene::Show({&Frame, &Window, &Table, &Bag, &Chair, &ShoeRack2}, true);
}

void ShoeRoom::SitDown() const {
  ShoeScene::Show({&GirlShoesPickDrop, &Shoes}, false);
  ShoeScene::Show(GirlSitting, true);
}

void ShoeRoom::WalkOutWithBag() const {
  ShoeScene::Show({&Bag, &GirlSitting}, false);
  ShoeScene::Show(GirlShoesPickDrop, true);
  // Undoes the half turn made after the shoes were picked up. Her position is reset as well, since
  // the drag to the chair left her elsewhere.
  ShoeScene::TurnAround(GirlShoesPickDrop, -180);
  GirlShoesPickDrop->transform().SetPosition(WalkOutFrom);
  if (GirlShoesPickDropAnim) GirlShoesPickDropAnim->Play("wearing_shoes_side_walking_with_bag");
}

}  // namespace Zentaly::Games::SocialGames::WearingShoes

namespace Zentaly::Games::SocialGames::WearingShoes::ShoeScene {

void Show(const engine::Handle<engine::Object>& obj, bool active) {
  if (obj) obj->SetActive(active);
}

void Show(std::initializer_list<const engine::Handle<engine::Object>*> objs, bool active) {
  for (const auto* obj : objs) Show(*obj, active);
}

void TurnAround(const engine::Handle<engine::Object>& obj, float degrees) {
  if (!obj) return;
  auto& t = obj->transform();
  t.SetLocalRotation(t.localRotation() * engine::Quat::Euler({0, degrees, 0}));
}

// Destroys only the sprite renderers, so the hand objects stay but their shoes cannot simply be
// shown again. A hand without a child is skipped and the other is still handled.
void DropShoesFromHands(const engine::Handle<engine::Object>& girl) {
  if (!girl || girl->childCount() == 0) return;
  engine::Object* figure = girl->GetChild(0);
  for (int i = 0; i < 2 && i < figure->childCount(); ++i) {
    engine::Object* hand = figure->GetChild(i);
    if (hand->childCount() == 0) continue;
    if (auto* sprite = hand->GetChild(0)->GetComponent<engine::SpriteRenderer>())
      engine::Engine::Current().Destroy(sprite);
  }
}

}  // namespace Zentaly::Games::SocialGames::WearingShoes::ShoeScene
