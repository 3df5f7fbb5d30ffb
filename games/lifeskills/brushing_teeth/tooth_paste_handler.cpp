/*
 * Recolours the tube's sprites to hide it, show it as a shadow or show it solid, and turns cap
 * taps and leftward drags into one-shot callbacks. SetTouchCap and SetTouch store the callback for
 * a step and switch the collider that lets the child act on it. OnCapClicked and OnEndDrag take
 * that callback out and run it once. While the tube is dragged, the mask's x follows it in a paste
 * step, and the mask's position alone decides when the squeeze is complete.
 */
#include "games/lifeskills/brushing_teeth/tooth_paste_handler.h"

#include "core/touch/click_handler.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"
#include "games/lifeskills/brushing_teeth/game_consts.h"
#include "games/lifeskills/brushing_teeth/instruction_handler.h"

namespace Zentaly::Games::SocialGames::BrushingTeeth {

namespace tween = engine::tween;

namespace {
void Collider(const engine::Handle<engine::Object>& o, bool on) {
  if (auto* c = o ? o->GetComponent<engine::Collider2D>() : nullptr) c->SetEnabled(on);
}
}  // namespace

void ToothPasteHandler::Start() {
  _camera = engine::Camera::main();
  ChangeSpriteColor(hideColor, false);
  SetTouchCap(false, nullptr);
  // The tap action is set once and stays; SetTouchCap then only switches the cap's collider and
  // swaps the stored callback.
  if (auto* click = toothPasteCap ? toothPasteCap->GetComponent<ClickHandler>() : nullptr)
    click->SetAction(BindFn([this](engine::Object&) { OnCapClicked(); }));
}

void ToothPasteHandler::ChangeSpriteColor(engine::Color colour, bool anim) {
  for (auto& r : allSpriteRenderers) {
    if (!r) continue;
    if (anim)
      tween::Color(*this, r, colour, 0.5f);
    else
      r->color = colour;
  }
}

void ToothPasteHandler::ShowShadow() { ChangeSpriteColor(hintColor, true); }
void ToothPasteHandler::ShowObj() { ChangeSpriteColor(normalColor, false); }
void ToothPasteHandler::HideObj() { ChangeSpriteColor(hideColor, false); }

void ToothPasteHandler::SetTouch(bool status, std::function<void()> onComplete, bool takePaste) {
  if (auto* c = GetComponent<engine::Collider2D>()) c->SetEnabled(status);
  _onComplete = std::move(onComplete);
  _takePaste = takePaste;
}

void ToothPasteHandler::SetTouchCap(bool status, std::function<void()> onCapOpened) {
  Collider(toothPasteCap, status);
  _onCapOpened = std::move(onCapOpened);
}

void ToothPasteHandler::OnCapClicked() {
  if (toothPasteAnimator) toothPasteAnimator->Play(GameConsts::OpenCap);
  auto cb = std::move(_onCapOpened);
  // A moved-from std::function has an unspecified value, so it is emptied by hand; a further tap
  // then finds nothing to call.
  _onCapOpened = nullptr;
  if (cb) cb();
  Collider(toothPasteCap, false);
}

void ToothPasteHandler::OnDrag(const engine::PointerEvent& e) {
  engine::Camera* cam = _camera.Get();
  if (!cam) cam = engine::Camera::main();
  if (!cam) return;
  float x = cam->ScreenToWorldPoint(e.position).x;
  engine::Vec3 at = transform().position();
  // Only a squeeze to the left moves the tube along the brush.
  if (x >= at.x) return;
  if (auto* clips = InstructionHandler::Instance()) InstructionHandler::Play(clips->toothpasteSquish);
  // Only x follows the pointer, so the tube slides on a level line. With the tube at 2.0, a
  // pointer at 2.3 is ignored and one at 1.8 moves it to 1.8.
  transform().SetPosition({x, at.y, at.z});
  if (_takePaste && pasteMask) {
    engine::Vec3 m = pasteMask->transform().position();
    pasteMask->transform().SetPosition({x, m.y, m.z});
  }
}

void ToothPasteHandler::OnEndDrag(const engine::PointerEvent&) {
  // This reads the mask's local x, while OnDrag writes its world x, so the limit depends on where
  // the mask's parent stands. A local x of 1.75 is not enough, 1.74 is. An early release keeps the
  // callback, so the child can drag on.
  if (!pasteMask || pasteMask->transform().localPosition().x >= PasteTakenBelow) return;
  auto cb = std::move(_onComplete);
  _onComplete = nullptr;
  _takePaste = false;
  if (cb) cb();
}

}  // namespace Zentaly::Games::SocialGames::BrushingTeeth
