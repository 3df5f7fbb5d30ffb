/*
 * Turns a drag from one card to another into a match attempt. A press swaps the match point's
 * sprite, fixes the line's start and creates a probe collider; while _onTap is set, Update moves
 * the line's end and the probe with the pointer. The release looks for a registered card that the
 * probe overlaps and hands the pair to GameHandlerLm. After a right pair the line is left as it
 * stands here, while any other release resets it. The probe is destroyed in both cases.
 */
#include "games/matching/line_matching/object_touch_handler_lm.h"

#include "core/audio/audio_handler.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/matching/line_matching/game_handler_lm.h"
#include "games/matching/line_matching/game_obj_handler_lm.h"

namespace Zentaly::Games::B5::LineMatching {

namespace {
engine::Object* NamedChild(engine::Object& parent, const char* name) {
  for (engine::Object* c : parent.children())
    if (c->name() == name) return c;
  return nullptr;
}
engine::SpriteRenderer* Renderer(const engine::Handle<engine::Object>& obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}
}  // namespace

void ObjectTouchHandlerLm::Start() {
  if (auto* line = object().GetComponent<engine::LineRenderer>())
    _lineRenderer = engine::Handle<engine::LineRenderer>(line);
  // In the angle and size layout the match point is the card's, beside the picture.
  engine::Object* parent = object().parent();
  engine::Object* point = parent ? NamedChild(*parent, ObjectMatchPoint) : nullptr;
  // On a picture card the point is the card's own child. The parent searched above is then the
  // row, whose children are the cards themselves, so that search finds nothing and this one
  // decides.
  if (!point) point = NamedChild(object(), ObjectMatchPoint);
  if (point) ObjMatchPoint = point->handle();
}

engine::LineRenderer* ObjectTouchHandlerLm::Line() { return _lineRenderer.Get(); }

void ObjectTouchHandlerLm::OnPointerDown(const engine::PointerEvent& e) {
  auto* own = object().GetComponent<engine::SpriteRenderer>();
  engine::log::Info(std::string("OnDown = ") + (own && own->sprite ? own->sprite->name : std::string()));
  if (auto* point = Renderer(ObjMatchPoint)) {
    // Saved before the swap below, because ResetLineRender puts this sprite back.
    _currentMatchPoint = point->sprite;
    if (GameObjHandlerLm* registry = GameObjHandlerLm::Instance()) point->sprite = registry->whiteMatchPoint;
  }
  // A world position, as the line is drawn in world space. A card without a match point starts its
  // line from its own position.
  _originPos = ObjMatchPoint ? ObjMatchPoint->transform().position() : transform().position();
  DestroyCollisionObject();  // a press that never saw its release leaves no stray probe
  CreateCollisionObject();
  _onTap = true;
  // Sets both line points and the probe at once; otherwise the line would keep its former points
  // until the next Update.
  FollowPointer(e.position);
}

void ObjectTouchHandlerLm::Update() {
  if (!_onTap || !engine::Camera::main()) return;
  if (auto* input = engine::InputSystem::TryGet()) FollowPointer(input->mousePosition());
}

void ObjectTouchHandlerLm::FollowPointer(engine::Vec2 screen) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  engine::Vec3 p = camera->ScreenToWorldPoint(screen);
  // The converted point takes the card's depth, so the line's end and the probe stay in the card's
  // plane.
  p.z = transform().position().z;
  if (auto* line = Line()) {
    line->SetPositionCount(2);
    line->SetPosition(0, _originPos);
    line->SetPosition(1, p);
  }
  if (_collisionObj) _collisionObj->transform().SetPosition(p);
}

void ObjectTouchHandlerLm::OnPointerUp(const engine::PointerEvent& e) {
  if (!_onTap) return;
  // The probe goes where the finger left the screen, not where the last frame saw it.
  FollowPointer(e.position);
  // From here Update no longer moves the line, so after a right match its end stays where the
  // finger was lifted.
  _onTap = false;
  engine::Object* target = FindMatchedObject();
  GameHandlerLm* game = GameHandlerLm::Instance();
  if (target && game && game->CheckForRightMatch(&object(), target)) {
    engine::log::Info("Objects Matched!!!!!");
    game->PairMatched(&object(), target);
    DestroyCollisionObject();
    return;
  }
  // The wrong sound and PairNotMatched need a card under the finger. A release over empty space
  // goes straight to the reset and counts as no attempt.
  if (target && game) {
    if (AudioHandler* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
    game->PairNotMatched(&object(), target);
  }
  ResetLineRender();
  DestroyCollisionObject();
}

void ObjectTouchHandlerLm::ResetLineRender() {
  if (auto* line = Line()) {
    line->SetPositionCount(2);
    line->SetPosition(0, engine::Vec3{});
    line->SetPosition(1, engine::Vec3{});
  }
  if (auto* point = Renderer(ObjMatchPoint)) point->sprite = _currentMatchPoint;
}

void ObjectTouchHandlerLm::CreateCollisionObject() {
  engine::Object& probe = engine::NewObject(CollisionTest);
  probe.SetParent(&object(), false);
  probe.transform().SetLocalPosition({0, 0, 0});
  auto& box = probe.AddComponent<engine::BoxCollider2D>();
  box.isTrigger = true;
  _collisionObj = probe.handle();
}

void ObjectTouchHandlerLm::DestroyCollisionObject() {
  if (_collisionObj) engine::Destroy(_collisionObj.Get());
  // With the handle cleared, a second call does nothing and FindMatchedObject returns null until
  // the next press.
  _collisionObj = {};
}

engine::Object* ObjectTouchHandlerLm::FindMatchedObject() {
  auto* probe = _collisionObj ? _collisionObj->GetComponent<engine::Collider2D>() : nullptr;
  GameObjHandlerLm* registry = GameObjHandlerLm::Instance();
  if (!probe || !registry) return nullptr;
  // The first overlapping card in registration order wins, even if the probe also touches a later
  // one.
  for (auto& card : registry->CurrentActiveObjects) {
    // The list holds this card too. Without the skip, a tap released in place could pair the card
    // with itself.
    if (!card || card.Get() == &object()) continue;
    auto* collider = card->GetComponent<engine::Collider2D>();
    if (!collider || !collider->enabled() || !card->activeInHierarchy()) continue;
    // The shapes as they are now: the last fixed step may predate the release.
    if (probe->Distance(*collider) <= 0) return card.Get();
  }
  return nullptr;
}

}  // namespace Zentaly::Games::B5::LineMatching
