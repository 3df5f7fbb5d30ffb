#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "engine/animator/animator.h"
#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"

namespace Zentaly::Games::Patterns {

// Train wagon pattern: a train shows a row of wagons, an empty train stands below it, and
// the child drags the wagons onto the empty train in the same order. Both trains drive in
// from the left and out to the right at every level.
class TractorPattern : public engine::Component {
 public:
  using SpriteRef = std::shared_ptr<engine::Sprite>;
  static constexpr int Levels = 3;
  static constexpr float EndGameDelay = 5.0f;

  // Template fields.
  std::vector<SpriteRef> allSprites;
  engine::Handle<engine::Object> playerReference, playerTarget;
  engine::Handle<engine::Object> displayTray, TargetTray, OptionTray;
  SpriteRef DefaultOptionSprite;
  engine::Handle<engine::Animator> RefPlayerCharacter, TargetPlayerCharacter;
  Prefab starAnim;
  engine::Handle<engine::Object> TutorialHand;

  const std::vector<engine::Handle<engine::Object>>& OptionTrayArray() const { return OptionTrayArray_; }
  const std::vector<engine::Handle<engine::Object>>& TargetTrayArray() const { return TargetTrayArray_; }
  const std::vector<engine::Handle<engine::Object>>& DisplayBoxes() const { return DisplayBoxes_; }
  int CorrectObjects() const { return CorrectObjects_; }
  bool HandShown() const { return TutorialHand && TutorialHand->activeSelf(); }

 protected:
  void Start() override;

 private:
  void ActivateLevel();
  void StartGame();
  void ResetSprite();
  void initializeGame();
  void SetQuestion();
  void SetSprites();
  void SetAlpha(float alphaVal);
  void ToggleCollider(bool status);
  void ActivateCollider();
  void KillReferenceTween();
  void KillTargetTween();
  void PlayInstructionSound();
  void PlayTrainSound();
  void showtaphand();
  void checkAnsForTut();
  void Tutorial(engine::Vec3 startPos, engine::Vec3 endPos);
  void killTweens();
  void spawnStar(engine::Vec3 spawnPoint);
  void ObjectClicked(engine::Object& obj, engine::Vec3 pos);
  void CheckIfMatched(engine::Object& obj, engine::Vec3 pos);
  engine::Routine DelayTrain(float waitTime, std::string Type);
  engine::Routine MoveTrain(float waitTime);
  engine::Routine ResetTrain(float waitTime);
  void SetMovingAnim();
  void SetRightAnim();
  void SetWrongAnim();
  void SetRefIdleAnim();
  void SetTargetIdleAnim();
  void endGame();

  // Half a screen width beyond the left edge, and one and a half beyond the right.
  float EntryX() const;
  float ExitX() const;

  float ReferencePlayerTimer = 4, TargetPlayerTimer = 4;
  std::vector<engine::Handle<engine::Object>> OptionTrayArray_, TargetTrayArray_, DisplayBoxes_;
  std::vector<SpriteRef> SelectedSprites;
  int CorrectObjects_ = 0;
  int GameCounter = 0;  // levels finished; the game's own count, not the shared counter
  std::string GAME_TYPE;
  bool PlayInstruction = false;
  engine::Handle<engine::Object> rightOption;
  engine::tween::Tween handTween, ReferencePlayerTween, TargetPlayerTween;
};

}  // namespace Zentaly::Games::Patterns
