#pragma once

#include "engine/core/engine.h"
#include "engine/core/pointer.h"

namespace engine {
class LineRenderer;
}

namespace Zentaly::Games::Counting {

// The line input of a plate or a number block: a finger pressed on it draws a line from
// its "Point" that follows the finger, and the release judges what the line ends on.
class DrawLine : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler {
 public:
  // Template fields.
  bool isPlate = false;
  bool isBlock = false;

  static constexpr const char* CollisionTest = "CollisionTest";

  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;
  // Both points of the line at the origin: the line is gone.
  void ResetLineRenderer();

  bool drawing() const { return onTap; }
  engine::LineRenderer* line() const { return lineRenderer.Get(); }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Follow();
  void DestroyProbe();

  engine::Handle<engine::LineRenderer> lineRenderer;
  engine::Handle<engine::Object> objectPoint;
  engine::Vec3 startPos;
  bool onTap = false;
  engine::Handle<engine::Object> collisionObj;
};

}  // namespace Zentaly::Games::Counting
