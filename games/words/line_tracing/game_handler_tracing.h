#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/catalogue/prefab.h"
#include "engine/core/engine.h"
#include "engine/core/renderable.h"

namespace Zentaly::Games::Tracing {

// One stroke of a tracing game: pressed on either end marker, the trace point follows the
// finger while it stays on the path and completes the stroke at the other marker.
//
// Off the path the trace point stays where it left; after seven physics steps off the path
// in a row the trace is cancelled with the wrong sound. Contacts change only at each 0.02 s
// step, so strikes are counted per step, not per frame: the same stray costs the same time
// at any frame rate, and a fresh trace point is not judged before its first step.
class GameHandler_Tracing : public engine::Component, public engine::AnimationEventHandler {
 public:
  static constexpr const char* PRE_GAME_ANIM = "PreGame";
  static constexpr const char* POST_GAME_ANIM = "PostGame";
  static constexpr int MaxStrikes = 6;
  static constexpr float GameOverDelay = 0.5f;

  // Template fields.
  engine::Handle<engine::Object> point1, point2;
  engine::Handle<engine::Object> tracePath;
  Prefab touchPoint;
  engine::Color lineColor = engine::Color::White();
  float lineWidth = 0.5f;

  GameHandler_Tracing();

  void OnStartTrace(engine::Object& point);
  void OnPreAnimComplete();
  void OnPostAnimComplete();
  void OnAnimationEvent(std::string_view name) override;

  // What the child sees, for the end-to-end tests.
  bool isGameOver() const { return isGameOver_; }
  bool tracing() const { return static_cast<bool>(tracePoint); }
  bool open() const;  // the markers take presses
  const engine::Handle<engine::Object>& livePoint() const { return tracePoint; }

 protected:
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void GameOver();
  void SetColliders(bool on);
  void RemoveTracePoint();
  bool Touches(const engine::Handle<engine::Object>& a, const engine::Handle<engine::Object>& b) const;

  std::map<std::string, std::string> INSTRUCTION_SOUNDS;
  engine::Handle<engine::Object> startPoint, endPoint, tracePoint;
  bool isGameOver_ = false;
  int strikeCount = 0;
  // Physics steps run so far, the step the trace point was made at, and the last step judged.
  uint64_t steps_ = 0, madeAtStep_ = 0, judgedStep_ = 0;
};

}  // namespace Zentaly::Games::Tracing
