#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "games/patterns/common/bead_game.h"

namespace Zentaly::Games::Patterns {

// Copy a bead pattern: the child drags option beads onto an empty string so that it shows
// the model string, bead by bead from the first slot. Type 0 draws every bead of a level
// from one shape of the bead table; type 1 draws from the whole table and shows the model
// as outlines.
class BeadPattern : public BeadGame {
 public:
  using SpriteRef = std::shared_ptr<engine::Sprite>;
  static constexpr int Levels = 3;
  static constexpr float EndGameDelay = 5.0f;

  // Template fields.
  engine::Handle<engine::Object> DisplayTray;
  engine::Handle<engine::Object> TargetTray;
  engine::Handle<engine::Object> OptionTray;
  std::vector<SpriteRef> AllPatternImages;
  std::vector<SpriteRef> AllOutlinePatternImages;
  engine::Handle<engine::Object> ReferenceObject;
  engine::Handle<engine::Object> Bg, Panel, Stand;
  std::vector<SpriteRef> AllBG, AllPanel, AllStand;
  engine::Handle<engine::Object> WhitePanel;

  int GameType() const { return GAME_TYPE; }
  int BeadCount() const { return beadCount_; }
  int ActivityCount() const { return ActivityCount_; }

 protected:
  void Start() override;

 private:
  void ActivateLevel();
  void initializeGame();
  void ResetGame();
  void placeOut();
  void BringPatternIn();
  void SetQuestion();
  void SetSprites();
  void ImportHollowSprite();
  void PlayInstruction();
  void ObjectClicked(engine::Object& obj, engine::Vec3 pos);
  void CheckIfMatched(engine::Object& obj, engine::Vec3 pos);
  void ObjectPlaced();
  void BackToPosition();
  void SwitchActivity();
  void TweenAllOut();

  int GAME_TYPE = 0;
  std::vector<engine::Vec3> DisplayInPosition, TargetInPosition;
  std::vector<float> DisplayOutPosition;
  std::vector<SpriteRef> SelectedSprites, SelectedHollowSprites;
  int beadCount_ = 0;
  int ActivityCount_ = 0;
  bool isPatternMatched = false;
  engine::Handle<engine::Object> SelectedObject;
  engine::Vec3 SelectedObjectPosition{}, SelectedObjectScale{1, 1, 1};
  engine::Vec3 positionStored{};
  engine::tween::Tween animateTargetSequence, animateTargetSequence2;
};

}  // namespace Zentaly::Games::Patterns
