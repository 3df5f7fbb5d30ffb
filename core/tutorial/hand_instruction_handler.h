#pragma once

#include "core/catalogue/prefab.h"
#include "engine/core/engine.h"
#include "engine/tween/tween.h"

namespace Zentaly {

// The tutorial hand: glides from a right option to its target again and again, or taps
// in place.
class HandInstructionHandler : public engine::Component {
 public:
  static HandInstructionHandler* Instance() { return instance_.Get(); }

  // Template field: the hand; its first child carries an animator with "Idle" and "Click".
  Prefab handInstructionPrefab;

  static constexpr const char* Idle = "Idle";
  static constexpr const char* Click = "Click";
  static constexpr float SecondsPerMetre = 0.2f;

  void Init(engine::Vec3 from, engine::Vec3 to, float duration = 0, bool repeatTween = true);
  void StartTween();
  void ShowTappingTutorial(engine::Vec3 position);
  // Hides the hand and stops every tween of the game (the host's own motions are immune).
  void Hide();

  engine::Object* hand() const { return _handInstruction.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void MakeHand();
  void PlayState(const char* state);
  void OnMoveComplete();

  static inline engine::Handle<HandInstructionHandler> instance_;
  engine::Handle<engine::Object> _handInstruction;
  engine::Vec3 _from, _to;
  float _duration = 0;
  bool _repeatTween = true;
};

}  // namespace Zentaly
