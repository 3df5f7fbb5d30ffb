#pragma once

#include "engine/core/engine.h"

namespace Zentaly {

// Sizes a camera-space canvas to the camera's visible width and ignores touches for the
// first 1.2 s of its screen.
class CanvasHandler : public engine::Component {
 protected:
  void Awake() override;
  void Start() override;

 private:
  void ActivateScroll();
  void SetRaycaster(bool on);
};

// The attention pulse of a call-to-action button: a punch of its scale every 5.5 s.
class CtaButtonAnimHandler : public engine::Component {
 protected:
  void Start() override;
};

// A closed path of points in world space, walked by distance.
class PathCurve : public engine::Component {
 public:
  std::vector<engine::Vec3> points;
  float length() const;
  // The point and the heading (a rotation about z) at `distance`, the path looping at its end.
  engine::Vec3 PointAtDistance(float distance) const;
  engine::Quat RotationAtDistance(float distance) const;
};

// Carries its object along a path at a steady speed.
class ArrowMovement : public engine::Component {
 public:
  engine::Handle<PathCurve> pathCreator;
  float speed = 1.5f;
  float distance = 0;

 protected:
  void Update() override;
};

}  // namespace Zentaly
