#pragma once

#include "core/catalogue/prefab.h"
#include "engine/core/engine.h"
#include "engine/core/routine.h"

namespace Zentaly::Games::Words {

// One stroke of a letter: pressed on either end marker, the trace point follows the finger
// while the finger stays inside the stroke's collider, and completes the stroke at the
// other marker. A finger that leaves the stroke or lifts removes the trace at once.
class AlphabetTrace : public engine::Component {
 public:
  // Template fields.
  Prefab tracePointTemplate;
  engine::Handle<engine::Object> point1, point2;
  engine::Handle<engine::Object> tracePath;
  float lineWidth = 0.5f;

  void OnStartTrace(engine::Object& point);

  // What the child sees, for the end-to-end tests.
  bool isPatternComplete() const { return isPatternComplete_; }
  bool tracing() const { return static_cast<bool>(tracePoint); }
  const engine::Handle<engine::Object>& livePoint() const { return tracePoint; }

 protected:
  void Start() override;

 private:
  engine::Routine Trace();
  void ShowMarkers(bool point1Shown, bool point2Shown);
  void RemoveTracePoint();

  engine::Handle<engine::Object> startPoint, endPoint, tracePoint;
  bool isPatternComplete_ = false;
};

}  // namespace Zentaly::Games::Words
