/*
 * Follows the finger along one stroke. OnStartTrace, called with the pressed marker, makes the
 * trace point; the Trace routine then checks it once per frame until the stroke is complete.
 * tracePoint is the state they share: while it is set a trace is running and further presses are
 * ignored, and clearing it lets a new one begin. On completion the routine reports to the current
 * letter, which shows the next stroke or finishes.
 */
#include "games/words/tracing_board/alphabet_trace.h"

#include "engine/core/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "games/words/tracing_board/alphabet_path_handler.h"

namespace Zentaly::Games::Words {

namespace {
void ShowSprite(engine::Object* marker, bool shown) {
  // Only the renderer is switched, so a hidden marker keeps its collider and Touches can still
  // find it.
  if (auto* r = marker ? marker->GetComponent<engine::SpriteRenderer>() : nullptr) r->SetEnabled(shown);
}
bool Touches(const engine::Handle<engine::Object>& a, const engine::Handle<engine::Object>& b) {
  auto* ca = a ? a->GetComponent<engine::Collider2D>() : nullptr;
  auto* cb = b ? b->GetComponent<engine::Collider2D>() : nullptr;
  return ca && cb && ca->IsTouching(*cb);
}
}  // namespace

void AlphabetTrace::Start() {
  ShowMarkers(true, true);
  StartRoutine(Trace());
}

void AlphabetTrace::ShowMarkers(bool point1Shown, bool point2Shown) {
  ShowSprite(point1.Get(), point1Shown);
  ShowSprite(point2.Get(), point2Shown);
}

void AlphabetTrace::OnStartTrace(engine::Object& point) {
  if (tracePoint || isPatternComplete_) return;
  ShowMarkers(false, true);
  startPoint = engine::Handle<engine::Object>(&point);
  // Either marker may start the stroke; the other becomes the goal.
  endPoint = &point == point1.Get() ? point2 : point1;
  engine::Camera* cam = engine::Camera::main();
  float h = cam ? cam->orthographicSize : 5.0f;
  engine::Object* made = tracePointTemplate.Instantiate(engine::Vec3{0, h, 0}, &object());
  if (!made) return;
  made->transform().SetPosition(point.transform().position());
  if (auto* trail = made->GetComponent<engine::TrailRenderer>()) {
    // Cleared after the move, or the trail could draw a line from the spawn point to the marker.
    trail->Clear();
    AlphabetPathHandler* letter = AlphabetPathHandler::Instance();
    trail->startColor = trail->endColor = letter ? letter->alphabetColor : engine::Color::White();
    trail->startWidth = trail->endWidth = lineWidth;
  }
  tracePoint = engine::Handle<engine::Object>(made);
}

void AlphabetTrace::RemoveTracePoint() {
  if (tracePoint) engine::Destroy(tracePoint.Get());
  tracePoint = {};
  ShowMarkers(true, true);
}

engine::Routine AlphabetTrace::Trace() {
  while (!isPatternComplete_) {
    // Stands first in the loop so that every continue below still waits a frame.
    co_await engine::EndOfFrame();
    bool held = engine::Input::GetMouseButton(0);
    if (held && tracePoint) {
      engine::Camera* cam = engine::Camera::main();
      if (!cam) continue;
      engine::Vec3 p = cam->ScreenToWorldPoint(engine::Input::mousePosition());
      auto* path = tracePath ? tracePath->GetComponent<engine::Collider2D>() : nullptr;
      // No grace: a finger outside the stroke ends the trace at once.
      if (!path || !path->OverlapPoint({p.x, p.y})) {
        RemoveTracePoint();
        continue;
      }
      if (!Touches(tracePoint, tracePath)) continue;  // a new point gains its contacts at the next step
      tracePoint->transform().SetPosition({p.x, p.y, 0});
      if (Touches(tracePoint, endPoint)) {
        ShowMarkers(false, false);
        isPatternComplete_ = true;
        // The trail stays on the letter while the next stroke is traced.
        if (object().parent()) tracePoint->SetParent(object().parent(), true);
        // Let go without destroying it, as the finished trail now belongs to the letter.
        // pathComplete follows the change of parent because, for every stroke but the last, it
        // deactivates this object together with its children.
        tracePoint = {};
        if (AlphabetPathHandler* letter = AlphabetPathHandler::Instance()) letter->pathComplete();
      }
    } else if (!held && tracePoint) {
      RemoveTracePoint();
    }
  }
}

}  // namespace Zentaly::Games::Words
