/*
 * Turns a press, a drag and a release on one object into a line and a verdict. The press creates a
 * probe, a small trigger box, and Update keeps both the probe and the free end of the line under
 * the pointer. The release asks which of the game's active objects the probe touches, compares
 * amounts and reports the outcome to MatchAmount::Instance. onTap spans the time from an accepted
 * press to its release.
 */
#include "games/counting/match_amount/draw_line.h"

#include "core/audio/audio_handler.h"
#include "engine/core/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/line_renderer.h"
#include "games/counting/match_amount/match_amount.h"
#include "games/counting/match_amount/number_block.h"

namespace Zentaly::Games::Counting {

namespace {
engine::Object* NamedChild(engine::Object& parent, const char* name) {
  for (engine::Object* c : parent.children())
    if (c->name() == name) return c;
  return nullptr;
}
// Gives 0 for an object without a NumberBlock; the amounts MatchAmount deals out start at 1, so 0
// equals none of them.
int AmountOf(engine::Object& obj) {
  auto* block = obj.GetComponent<NumberBlock>();
  return block ? block->blockAmount : 0;
}
}  // namespace

void DrawLine::Start() {
  if (auto* line = object().GetComponent<engine::LineRenderer>()) lineRenderer = line;
  if (engine::Object* point = NamedChild(object(), "Point")) {
    objectPoint = point->handle();
    // Read once, in world space. EnterObjects brings the plates back to their starting x before
    // lines are taken, so the point need not be read again on each level.
    startPos = point->transform().position();
  }
  ResetLineRenderer();
}

void DrawLine::OnDestroy() { DestroyProbe(); }

void DrawLine::OnPointerDown(const engine::PointerEvent&) {
  // A matched object, and one of a level not asked yet, takes no line.
  auto* own = object().GetComponent<engine::Collider2D>();
  if (!own || !own->enabled() || !MatchAmount::Instance) return;
  DestroyProbe();  // a press that never saw its release leaves no stray probe
  onTap = true;
  engine::Object& probe = engine::NewObject(CollisionTest);
  probe.SetParent(&object(), false);
  probe.transform().SetLocalPosition({0, 0, 0});
  probe.AddComponent<engine::BoxCollider2D>().isTrigger = true;
  collisionObj = probe.handle();
  // Moves the probe to the finger at once; otherwise it would wait at the object's centre until
  // the next Update.
  Follow();
}

void DrawLine::Update() {
  if (onTap) Follow();
}

void DrawLine::Follow() {
  engine::Camera* camera = engine::Camera::main();
  auto* input = engine::InputSystem::TryGet();
  if (!camera || !input) return;
  engine::Vec3 p = camera->ScreenToWorldPoint(input->mousePosition());
  // The depth from the screen conversion is replaced by this object's own, which keeps line and
  // probe in its plane.
  p.z = transform().position().z;
  if (auto* line = lineRenderer.Get()) {
    line->SetPositionCount(2);
    line->SetPosition(0, startPos);
    line->SetPosition(1, p);
  }
  if (collisionObj) collisionObj->transform().SetPosition(p);
}

void DrawLine::OnPointerUp(const engine::PointerEvent&) {
  // A press that was refused never set onTap, so its release must not judge anything.
  if (!onTap) return;
  onTap = false;
  MatchAmount* game = MatchAmount::Instance;
  auto* probe = collisionObj ? collisionObj->GetComponent<engine::Collider2D>() : nullptr;
  if (!game || !probe) {
    ResetLineRenderer();
    DestroyProbe();
    return;
  }
  // A copy: a right match may end the level and change the list.
  auto targets = game->CurrentActiveObjects;
  for (auto& target : targets) {
    if (!target || target.Get() == &object()) continue;
    auto* collider = target->GetComponent<engine::Collider2D>();
    // Judged by the contacts of the last physics step, as every drop of these games is.
    if (!collider || !probe->IsTouching(*collider)) {
      ResetLineRenderer();
      continue;
    }
    if (AmountOf(*target) == AmountOf(object())) {
      // Targets passed over earlier in the loop have already reset the line, so both points are
      // set again, now ending on the target's "Point" and not at the finger. The depth comes from
      // the probe, which therefore has to live until the loop is done.
      if (auto* line = lineRenderer.Get()) {
        engine::Object* point = NamedChild(*target, "Point");
        engine::Vec3 end = point ? point->transform().position() : target->transform().position();
        line->SetPositionCount(2);
        line->SetPosition(0, startPos);
        line->SetPosition(1, {end.x, end.y, collisionObj->transform().position().z});
      }
      game->DoRightAnimation(object(), *target);
      game->CheckLevelComplete();
      if (auto* audio = AudioHandler::Instance()) audio->PlayNumberSound(AmountOf(*target));
      break;
    }
    // Two plates or two blocks make no sound and no shake. Their amounts differ within a level, so
    // they do not reach the equal case above; the line itself is cleared by the passes over
    // targets the probe does not touch.
    bool sameKind = (isPlate && target->name().find("Plate") != std::string::npos) ||
                    (isBlock && target->name().find("Block") != std::string::npos);
    if (sameKind) continue;
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
    game->DoWrongAnimation(object(), *target);
    ResetLineRenderer();
  }
  DestroyProbe();
}

void DrawLine::ResetLineRenderer() {
  if (auto* line = lineRenderer.Get()) {
    line->SetPositionCount(2);
    line->SetPosition(0, {});
    line->SetPosition(1, {});
  }
}

void DrawLine::DestroyProbe() {
  if (collisionObj) engine::Destroy(collisionObj.Get());
  // Clearing the handle makes a second call harmless; the press, the release and OnDestroy each
  // call this.
  collisionObj = {};
}

}  // namespace Zentaly::Games::Counting
