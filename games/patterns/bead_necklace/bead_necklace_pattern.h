#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "games/patterns/common/bead_game.h"

namespace Zentaly::Games::Patterns {

// Copy a bead pattern on a necklace: the strings scale in, a pulsing ghost bead marks the
// slot to fill next, and only a matching bead travels to the string.
class BeadNecklacePattern : public BeadGame {
 public:
  using SpriteRef = std::shared_ptr<engine::Sprite>;
  static constexpr int Levels = 3;
  static constexpr float EndGameDelay = 7.0f;

  // Template fields.
  engine::Handle<engine::Object> DisplayTray;
  engine::Handle<engine::Object> TargetTray;
  engine::Handle<engine::Object> OptionTray;
  std::vector<SpriteRef> AllPatternImages;

  int GameType() const { return GAME_TYPE; }
  int BeadCount() const { return beadCount_; }
  const engine::Handle<engine::Object>& Ghost() const { return RefImage; }

 protected:
  void Start() override;

 private:
  void ActivateLevel();
  void initializeGame();
  void ResetGame();
  void SetQuestion();
  void SetSprites();
  void TweenIn();
  void generateReference();
  void SetReference();
  void ZoomOut();
  void ZoomIn();
  void PlayInstruction();
  void ObjectClicked(engine::Object& obj, engine::Vec3 pos);
  void CheckIfMatched(engine::Object& obj, engine::Vec3 pos);
  void ObjectPlaced();
  void BackToPosition();
  void SwitchActivity();
  void TweenAllOut();

  int GAME_TYPE = 0;
  engine::Vec3 DisplayScale{1, 1, 1}, TargetScale{1, 1, 1};
  engine::Handle<engine::Object> RefImage;
  std::vector<SpriteRef> SelectedSprites;
  int beadCount_ = 0;
  int ActivityCount_ = 0;
  bool isPatternMatched = false;
  engine::Handle<engine::Object> SelectedObject;
  engine::Vec3 SelectedObjectPosition{}, SelectedObjectScale{1, 1, 1};
  engine::Vec3 positionStored{};
  engine::tween::Tween animateTargetSequence, animateTargetSequence2;
};

}  // namespace Zentaly::Games::Patterns
