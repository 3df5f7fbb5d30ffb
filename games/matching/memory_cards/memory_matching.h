#pragma once

#include "engine/core/engine.h"

namespace Zentaly::Games::Matching {

// One memory card: a face-down side (`cardFront`) and a picture side (`cardImg`, whose
// child "Image" carries the picture) that the card shows once it has turned half a turn.
class MemoryMatching : public engine::Component {
 public:
  // Template fields.
  engine::Handle<engine::Object> cardFront;
  engine::Handle<engine::Object> cardImg;

  bool cardImgIsActive = false;

  static constexpr float FlipStepSeconds = 0.01f;

  // Shows the picture side when it is hidden and hides it when it shows.
  void FlipImage();
  void ToggleCollider(bool status);
  // Turns the card half a turn about its y axis, `speed` degrees a step, switching the
  // picture side at the edge-on moment; the collider is off while it turns and ends as
  // `colliderStatus`. Started by the game as a routine of its own.
  engine::Routine CardFlipping(int speed, bool colliderStatus);
  // Back to face down, unturned (a new level starts from a known state).
  void ResetFaceDown();

  bool turning() const { return turning_; }

 protected:
  void Start() override;

 private:
  void OnDrag(engine::Object& obj, engine::Vec3 pos);
  void OnCompleteDrag(engine::Object& obj, engine::Vec3 start);

  bool turning_ = false;
  engine::Quat restRotation_;
};

}  // namespace Zentaly::Games::Matching
