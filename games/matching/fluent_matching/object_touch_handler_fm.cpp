/*
 * Turns a press, drag and release on one card into a line and an answer. The press remembers where
 * the line begins and creates a probe with a collider; Update pulls the line's end and the probe
 * along with the pointer; the release looks for a card in play that the probe touches and asks
 * GameHandlerFm whether the two belong together. _onTap links the three steps: it is set at the
 * end of a press, and without it Update and OnPointerUp do nothing.
 */
#include "games/matching/fluent_matching/object_touch_handler_fm.h"

#include "core/audio/audio_handler.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/matching/fluent_matching/game_handler_fm.h"

namespace Zentaly::Games::B5::FluentMatching {

namespace {

engine::SpriteRenderer* RendererOf(const engine::Handle<engine::Object>& obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

void ObjectTouchHandlerFm::Start() { FindParts(); }

// Looks up just what is still missing, so repeated calls are cheap. ResetLineRender and
// OnPointerDown call it too, and so do not depend on Start having run. The match point is sought
// from the parent first, then from the card itself.
void ObjectTouchHandlerFm::FindParts() {
  if (!_lineRenderer)
    if (auto* line = GetComponent<engine::LineRenderer>())
      _lineRenderer = engine::Handle<engine::LineRenderer>(line);
  if (ObjMatchPoint) return;
  engine::Object* parent = object().parent();
  engine::Object* point = parent ? parent->Find(ObjectMatchPoint) : nullptr;
  if (!point) point = object().Find(ObjectMatchPoint);
  ObjMatchPoint = engine::Handle<engine::Object>(point);
}

void ObjectTouchHandlerFm::OnDestroy() { DestroyCollisionObject(); }

void ObjectTouchHandlerFm::OnPointerDown(const engine::PointerEvent&) {
  GameHandlerFm* game = GameHandlerFm::Instance();
  if (!game) return;
  FindParts();
  game->HideTutorial();
  auto* picture = GetComponent<engine::SpriteRenderer>();
  engine::log::Info("OnDown = " + (picture && picture->sprite ? picture->sprite->name : std::string()));
  if (auto* point = RendererOf(ObjMatchPoint)) {
    // Saved before the white point replaces it, so that ResetLineRender can restore it after a
    // wrong or empty release.
    _currentMatchPoint = point->sprite;
    point->sprite = game->whiteMatchPoint;
  }
  _originPos = ObjMatchPoint ? ObjMatchPoint->transform().position() : transform().position();
  CreateCollisionObject();
  _onTap = true;
}

void ObjectTouchHandlerFm::Update() {
  if (!_onTap) return;
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  engine::Vec3 world = cam->ScreenToWorldPoint(engine::Input::mousePosition());
  // The pointer supplies x and y, while z comes from the card, which keeps the line's end and the
  // probe at the card's depth.
  engine::Vec3 p{world.x, world.y, transform().position().z};
  if (auto* line = _lineRenderer.Get()) {
    line->SetPosition(0, _originPos);
    line->SetPosition(1, p);
  }
  if (auto* probe = _collisionObj.Get()) probe->transform().SetPosition(p);
}

void ObjectTouchHandlerFm::OnPointerUp(const engine::PointerEvent& e) {
  if (!_onTap) return;
  _onTap = false;
  // The release is judged where the finger let go, even if no frame has moved the probe there.
  if (auto* probe = _collisionObj.Get()) {
    engine::Camera* cam = engine::Camera::main();
    engine::Vec3 world = cam ? cam->ScreenToWorldPoint(e.position) : e.worldPosition;
    probe->transform().SetPosition({world.x, world.y, transform().position().z});
  }
  GameHandlerFm* game = GameHandlerFm::Instance();
  engine::Object* target = FindMatchedObject();
  // A right match returns without ResetLineRender, because PairMatched has just fixed the line
  // between the cards and resetting would wipe it.
  if (game && target && game->CheckForRightMatch(&object(), target)) {
    engine::log::Info("Objects Matched!!!!!");
    game->PairMatched(object(), *target);
    DestroyCollisionObject();
    return;
  }
  // A release over no card is not counted as a mistake: there is no sound and no shake, and the
  // line just disappears.
  if (game && target) {
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
    game->PairNotMatched(object(), *target);
  }
  ResetLineRender();
  DestroyCollisionObject();
}

void ObjectTouchHandlerFm::ResetLineRender() {
  FindParts();
  if (auto* line = _lineRenderer.Get()) {
    line->SetPositionCount(2);
    // Two equal points give a line of no length, which hides it while the renderer stays enabled
    // for the next drag.
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {0, 0, 0});
  }
  if (auto* point = RendererOf(ObjMatchPoint)) point->sprite = _currentMatchPoint;
}

void ObjectTouchHandlerFm::CreateCollisionObject() {
  // Removes a probe left from an earlier press, so a card has at most one.
  DestroyCollisionObject();
  engine::Object& probe = engine::Engine::Current().NewObject(CollisionTest, &object());
  probe.transform().SetLocalPosition({0, 0, 0});
  auto& box = probe.AddComponent<engine::BoxCollider2D>();
  // As a trigger the probe detects overlap without pushing the cards.
  box.isTrigger = true;
  _collisionObj = probe.handle();
}

void ObjectTouchHandlerFm::DestroyCollisionObject() {
  if (engine::Object* probe = _collisionObj.Get()) engine::Destroy(probe);
  _collisionObj = {};
}

// Returns the first card in list order that the probe touches or overlaps, or null. Cards of the
// same row count too; CheckForRightMatch then rejects them.
engine::Object* ObjectTouchHandlerFm::FindMatchedObject() const {
  GameHandlerFm* game = GameHandlerFm::Instance();
  engine::Object* probe = _collisionObj.Get();
  auto* probeCollider = probe ? probe->GetComponent<engine::Collider2D>() : nullptr;
  if (!game || !probeCollider) return nullptr;
  for (auto& card : game->CurrentActiveObjects) {
    // The probe starts on its own card, so a short tap would otherwise find that card as its
    // target.
    if (!card || card.Get() == &object()) continue;
    auto* collider = card->GetComponent<engine::Collider2D>();
    // Judged on the shapes as they are now, not as of the last physics step.
    if (collider && collider->isActiveAndEnabled() && probeCollider->Distance(*collider) <= 0.0f)
      return card.Get();
  }
  return nullptr;
}

}  // namespace Zentaly::Games::B5::FluentMatching
