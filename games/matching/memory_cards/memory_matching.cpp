#include "games/matching/memory_cards/memory_matching.h"

#include "core/touch/drag_drop_handler.h"
#include "engine/physics/collider2d.h"
#include "games/matching/memory_cards/mm_game_handler.h"

namespace Zentaly::Games::Matching {

void MemoryMatching::Start() {
  restRotation_ = transform().localRotation();
  if (auto* touch = GetComponent<DragDropHandler>()) {
    if (MMGameHandler* game = MMGameHandler::Instance())
      touch->OnClick.Add(*game, &MMGameHandler::OnClickAction);
    // A drag must not carry the card along: the handler does nothing.
    touch->OnDrag.Add(*this, &MemoryMatching::OnDrag);
    // A release after a long press counts as a tap.
    touch->OnCompleteDrag.Add(*this, &MemoryMatching::OnCompleteDrag);
  }
  cardImgIsActive = false;
  if (auto* img = cardImg.Get()) img->SetActive(false);
}

void MemoryMatching::OnDrag(engine::Object&, engine::Vec3) {}

void MemoryMatching::OnCompleteDrag(engine::Object& obj, engine::Vec3) {
  if (MMGameHandler* game = MMGameHandler::Instance()) game->OnClickAction(obj);
}

void MemoryMatching::FlipImage() {
  cardImgIsActive = !cardImgIsActive;
  if (auto* img = cardImg.Get()) img->SetActive(cardImgIsActive);
}

void MemoryMatching::ToggleCollider(bool status) {
  if (auto* col = GetComponent<engine::Collider2D>()) col->SetEnabled(status);
}

void MemoryMatching::ResetFaceDown() {
  turning_ = false;
  transform().SetLocalRotation(restRotation_);
  cardImgIsActive = false;
  if (auto* img = cardImg.Get()) img->SetActive(false);
}

engine::Routine MemoryMatching::CardFlipping(int speed, bool colliderStatus) {
  // The routine runs on the game component, so it reaches the card only through a handle.
  engine::Handle<MemoryMatching> self(this);
  int turned = 0;
  engine::Quat start = transform().localRotation();
  turning_ = true;
  ToggleCollider(false);
  for (;;) {
    co_await engine::Wait(FlipStepSeconds);
    MemoryMatching* card = self.Get();
    if (!card) co_return;
    turned += speed;
    // From the rotation at the start, so that many flips never drift off the grid.
    card->transform().SetLocalRotation(start *
                                       engine::Quat::AxisAngle({0, 1, 0}, static_cast<float>(turned)));
    if (turned == 90 || turned == -90) card->FlipImage();
    if (turned >= 180) {
      card->turning_ = false;
      card->ToggleCollider(colliderStatus);
      co_return;
    }
  }
}

}  // namespace Zentaly::Games::Matching
