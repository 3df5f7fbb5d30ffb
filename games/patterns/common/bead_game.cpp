#include "games/patterns/common/bead_game.h"

#include "core/game_host/game_loader.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace Zentaly::Games::Patterns {

namespace tween = engine::tween;
using MainApp::GamePlay::GameLoader;

namespace {
constexpr float HandMoveTime = 1.5f;
constexpr int HandOrder = 100;
}  // namespace

engine::SpriteRenderer* BeadGame::Renderer(const engine::Handle<engine::Object>& obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}

std::string BeadGame::SpriteName(const engine::Handle<engine::Object>& obj) {
  auto* r = Renderer(obj);
  return r && r->sprite ? r->sprite->name : std::string();
}

bool BeadGame::HandShown() const { return TutorialHand && TutorialHand->activeSelf(); }

void BeadGame::PrepareHand(float scale) {
  if (!TutorialHand) return;
  TutorialHand->transform().SetLocalScale({scale, scale, scale});
  if (TutorialHand->childCount() > 0 && TutorialHand->GetChild(0)->childCount() > 0)
    if (auto* r = TutorialHand->GetChild(0)->GetChild(0)->GetComponent<engine::SpriteRenderer>()) {
      r->color = {1, 1, 1, 0};
      r->SetSortingOrder(HandOrder);
    }
  TutorialHand->SetActive(false);
}

void BeadGame::ToggleCollider(bool status) {
  for (auto& option : optionTrayArray_)
    if (auto* col = option ? option->GetComponent<engine::Collider2D>() : nullptr) col->SetEnabled(status);
}

void BeadGame::ActivateCollider() { ToggleCollider(true); }

void BeadGame::checkAnsForTut() {
  if (!tweenOptionObj && !displayTrayArray_.empty() && !targetTrayArray_.empty()) {
    const std::string first = SpriteName(displayTrayArray_.front());
    for (auto& option : optionTrayArray_)
      if (!first.empty() && SpriteName(option) == first) {
        tweenOptionObj = option;
        rightOption = targetTrayArray_.front();
        break;
      }
  }
  if (tweenOptionObj && rightOption)
    Tutorial(tweenOptionObj->transform().position(), rightOption->transform().position());
}

void BeadGame::Tutorial(engine::Vec3 startPos, engine::Vec3 endPos) {
  if (!TutorialHand) return;
  TutorialHand->transform().SetPosition(startPos);
  TutorialHand->SetActive(true);
  if (TutorialHand->childCount() > 0 && TutorialHand->GetChild(0)->childCount() > 0)
    if (auto* r = TutorialHand->GetChild(0)->GetChild(0)->GetComponent<engine::SpriteRenderer>())
      r->color = {1, 1, 1, 1};
  handTween = tween::Move(*this, TutorialHand, endPos, HandMoveTime).OnComplete(&BeadGame::checkAnsForTut);
}

void BeadGame::killTweens() {
  if (!handTween) return;
  handTween.Kill(false);
  handTween = {};
  if (TutorialHand) TutorialHand->SetActive(false);
}

void BeadGame::endGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

}  // namespace Zentaly::Games::Patterns
