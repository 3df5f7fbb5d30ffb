/*
 * Makes the tap a switch that takes a click only after SetTapActive() has enabled its collider. A
 * click toggles the tap, runs the callback given for it and disables the collider again.
 */
#include "games/lifeskills/brushing_teeth/basin_handler.h"

#include "core/touch/click_handler.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_emitter.h"
#include "games/lifeskills/brushing_teeth/game_consts.h"

namespace Zentaly::Games::SocialGames::BrushingTeeth {

namespace {
void Collider(const engine::Handle<engine::Object>& o, bool on) {
  if (auto* c = o ? o->GetComponent<engine::Collider2D>() : nullptr) c->SetEnabled(on);
}
}  // namespace

// Leaves the tap disabled with no callback, so SetTapActive() has to come after this to have an
// effect.
void BasinHandler::Start() {
  Collider(tap, false);
  _callBack = nullptr;
  if (auto* click = tap ? tap->GetComponent<ClickHandler>() : nullptr)
    click->SetAction(BindFn([this](engine::Object&) { OnTapClicked(); }));
}

void BasinHandler::SetTapActive(bool status, std::function<void()> callBack) {
  Collider(tap, status);
  _callBack = std::move(callBack);
}

void BasinHandler::OnTapClicked() {
  if (_isTapOpen)
    CloseTap();
  else
    OpenTap();
  CallBack();
  Collider(tap, false);
}

void BasinHandler::OpenTap() {
  if (tapAnimator) tapAnimator->Play(GameConsts::TapON);
  _isTapOpen = true;
}

void BasinHandler::CloseTap() {
  if (tapAnimator) tapAnimator->Play(GameConsts::TapOff);
  _isTapOpen = false;
}

void BasinHandler::CallBack() {
  // Moved out and cleared before the call, so it runs at most once, and a new callback set from
  // inside it is not wiped.
  auto cb = std::move(_callBack);
  _callBack = nullptr;
  if (cb) cb();
}

}  // namespace Zentaly::Games::SocialGames::BrushingTeeth
