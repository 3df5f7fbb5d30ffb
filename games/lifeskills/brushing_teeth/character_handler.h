#pragma once

#include <functional>
#include <string>

#include "engine/animator/animator.h"
#include "engine/core/engine.h"
#include "games/lifeskills/brushing_teeth/scene_instance.h"

namespace Zentaly::Games::SocialGames::BrushingTeeth {

// The child at the sink: plays the reactions, and its trigger counts the brush's strokes.
class CharacterHandler : public SceneInstance<CharacterHandler> {
 public:
  static constexpr int StrokesToFinish = 11;

  // Template field.
  engine::Handle<engine::Animator> characterAnimator;

  void SetListener(bool status, std::function<void()> onComplete);
  void PlayAnim(const std::string& state);
  int strokes() const { return _count; }

 protected:
  void Start() override { SetListener(false, nullptr); }
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  std::function<void()> _onComplete;
  int _count = 0;
};

}  // namespace Zentaly::Games::SocialGames::BrushingTeeth
