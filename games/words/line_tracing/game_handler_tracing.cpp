/*
 * Runs one tracing card: an opening animation, a drag from either end point along the path to the
 * other, and a closing animation before the switcher is told. The colliders stay off until the
 * opening is over. A filled tracePoint means a trace is under way. Update judges that point's
 * contacts, using the step count from FixedUpdate to tell whether physics has run since it last
 * looked.
 */
#include "games/words/line_tracing/game_handler_tracing.h"

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "engine/animator/animator.h"
#include "engine/core/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/trail_renderer.h"
#include "games/words/line_tracing/game_switch_handler_tracing.h"

namespace Zentaly::Games::Tracing {

using MainApp::GamePlay::GameLoader;

GameHandler_Tracing::GameHandler_Tracing()
    : INSTRUCTION_SOUNDS{{"LineTracing", "Instructions/let's trace straight lines_Nubo"},
                         {"CurveTracing", "Instructions/let's trace curved lines_Nubo"},
                         {"ZigZagTracing", "Instructions/let's trace zig-zag lines_Nubo"}} {}

// The collider of point1 speaks for all three, as SetColliders switches them together.
bool GameHandler_Tracing::open() const {
  auto* c = point1 ? point1->GetComponent<engine::Collider2D>() : nullptr;
  return c && c->enabled() && object().activeInHierarchy() && !isGameOver_;
}

void GameHandler_Tracing::SetColliders(bool on) {
  for (auto* obj : {point1.Get(), point2.Get(), tracePath.Get()})
    if (auto* c = obj ? obj->GetComponent<engine::Collider2D>() : nullptr) c->SetEnabled(on);
}

void GameHandler_Tracing::Start() {
  SetColliders(false);
  if (auto* animator = GetComponent<engine::Animator>())
    animator->Play(PRE_GAME_ANIM);
  else
    OnPreAnimComplete();
}

// The animations report their end by these names. On a card without an animator, Start and
// GameOver call the same methods directly, so the game still moves on.
void GameHandler_Tracing::OnAnimationEvent(std::string_view name) {
  if (name == "OnPreAnimComplete") OnPreAnimComplete();
  if (name == "OnPostAnimComplete") OnPostAnimComplete();
}

void GameHandler_Tracing::OnPreAnimComplete() {
  SetColliders(true);
  GameLoader* host = GameLoader::Instance();
  // Without a host, or with a game name not in the table, no instruction is played.
  auto sound = host ? INSTRUCTION_SOUNDS.find(host->GameName()) : INSTRUCTION_SOUNDS.end();
  if (sound != INSTRUCTION_SOUNDS.end())
    if (auto* audio = AudioHandler::Instance()) audio->PlaySound(sound->second);
}

// Either point may start the trace, and the other becomes its goal. A call during a trace or after
// the end is ignored.
void GameHandler_Tracing::OnStartTrace(engine::Object& point) {
  if (tracePoint || isGameOver_) return;
  startPoint = engine::Handle<engine::Object>(&point);
  endPoint = &point == point1.Get() ? point2 : point1;
  engine::Camera* cam = engine::Camera::main();
  float h = cam ? cam->orthographicSize : 5.0f;
  engine::Object* made = touchPoint.Instantiate(engine::Vec3{0, h, 0}, &object());
  if (!made) return;
  made->transform().SetPosition(point.transform().position());
  if (auto* trail = made->GetComponent<engine::TrailRenderer>()) {
    // The point was made at the top of the view and then moved, so the trail is emptied to leave
    // no streak from there.
    trail->Clear();
    trail->startColor = trail->endColor = lineColor;
    trail->startWidth = trail->endWidth = lineWidth;
  }
  tracePoint = engine::Handle<engine::Object>(made);
  // Both marks take the current step, so Update neither judges the point nor counts a strike
  // before the next one.
  madeAtStep_ = judgedStep_ = steps_;
  strikeCount = 0;
}

void GameHandler_Tracing::FixedUpdate() { ++steps_; }

bool GameHandler_Tracing::Touches(const engine::Handle<engine::Object>& a,
                                  const engine::Handle<engine::Object>& b) const {
  auto* ca = a ? a->GetComponent<engine::Collider2D>() : nullptr;
  auto* cb = b ? b->GetComponent<engine::Collider2D>() : nullptr;
  return ca && cb && ca->IsTouching(*cb);
}

// Letting go of the button drops the trace. The point follows the finger while it touches the
// path; off the path it stays put and strikes are counted.
void GameHandler_Tracing::Update() {
  if (isGameOver_ || !engine::Input::GetMouseButton(0)) {
    RemoveTracePoint();
    return;
  }
  // Until a physics step has seen the new trace point, nothing is known of its contacts.
  if (!tracePoint || steps_ == madeAtStep_) return;
  if (Touches(tracePoint, tracePath)) {
    strikeCount = 0;
    if (engine::Camera* cam = engine::Camera::main()) {
      engine::Vec3 p = cam->ScreenToWorldPoint(engine::Input::mousePosition());
      tracePoint->transform().SetPosition({p.x, p.y, 0});
    }
    if (Touches(tracePoint, endPoint)) {
      if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCorrectSound();
      // Set at once so that the next frame cannot count the win again while GameOver waits for its
      // delay.
      isGameOver_ = true;
      Invoke("GameOver", GameOverDelay, &GameHandler_Tracing::GameOver);
    }
    return;
  }
  if (steps_ == judgedStep_) return;  // this step's verdict is already counted
  judgedStep_ = steps_;
  // The first MaxStrikes steps off the path are forgiven and the next one ends the trace; with a
  // limit of 3 that would be the fourth.
  if (strikeCount < MaxStrikes) {
    ++strikeCount;
    return;
  }
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
  RemoveTracePoint();
}

// Emptying the handle lets OnStartTrace begin again. Update calls this on each frame without a
// press, so it must accept an empty handle.
void GameHandler_Tracing::RemoveTracePoint() {
  if (tracePoint) engine::Destroy(tracePoint.Get());
  tracePoint = {};
  strikeCount = 0;
}

void GameHandler_Tracing::GameOver() {
  RemoveTracePoint();
  if (auto* animator = GetComponent<engine::Animator>())
    animator->Play(POST_GAME_ANIM);
  else
    OnPostAnimComplete();
}

void GameHandler_Tracing::OnPostAnimComplete() {
  if (auto* switcher = GameSwitchHandler_Tracing::Instance()) switcher->OnGameComplete();
}

}  // namespace Zentaly::Games::Tracing
