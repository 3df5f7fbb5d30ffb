#pragma once

#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "games/lifeskills/brushing_teeth/scene_instance.h"

namespace engine {
class SpriteRenderer;
}

namespace Zentaly::Games::SocialGames::BrushingTeeth {

// The hint hand of the tooth-brushing story: drag demonstrations that repeat until the
// step is taken, and a blinking tap hint.
class TutorialHandler : public SceneInstance<TutorialHandler> {
 public:
  // Template fields: the hand (its sprite is the first child of its first child) and the
  // objects whose world positions the demonstrations use when they start.
  engine::Handle<engine::Object> tutorialHand;
  engine::Handle<engine::Object> brushInStand, pasteInStand, paste, pasteCap, brush, tap, mouth;

  void BrushOnShadow();
  void PasteOnShadow();
  void WaterTapTutorial();
  void BrushInSink();
  void PasteCapTapTutorial();
  void PasteOnBrushTutorial();
  void BrushTheTeethTutorial();
  void CommonTutorial();
  void KillTweens();
  bool HandShown() const;

 protected:
  void Start() override;

 private:
  void Tutorial(engine::Vec3 startPos, engine::Vec3 endPos);
  void StartDragTutorial();
  void SetTapHandPosition(engine::Vec3 position);
  void TappableHandTut();
  void SetScale(float s);
  engine::SpriteRenderer* Sprite() const;
  static engine::Vec3 At(const engine::Handle<engine::Object>& o);

  engine::tween::Tween _handTween;
  bool handTweenSet_ = false;
  bool _isAlpha = false;
  engine::Vec3 _tutorialStartPoint, _tutorialEndPoint;
};

}  // namespace Zentaly::Games::SocialGames::BrushingTeeth
