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
  static constexpr float EndGameDelay = 5.0f;

  // Template fields (besides the shared ones).
  std::vector<SpriteRef> AllOutlinePatternImages;
  engine::Handle<engine::Object> ReferenceObject;
  engine::Handle<engine::Object> Bg, Panel, Stand;
  std::vector<SpriteRef> AllBG, AllPanel, AllStand;
  engine::Handle<engine::Object> WhitePanel;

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
  void CheckIfMatched(engine::Object& obj, engine::Vec3 pos) override;
  void ObjectPlaced();
  void SwitchActivity();
  void TweenAllOut();

  std::vector<engine::Vec3> DisplayInPosition, TargetInPosition;
  std::vector<float> DisplayOutPosition;
  std::vector<SpriteRef> SelectedSprites, SelectedHollowSprites;
};

}  // namespace Zentaly::Games::Patterns
