#pragma once

#include <vector>

#include "games/patterns/common/bead_game.h"

namespace Zentaly::Games::Patterns {

// Rebuild a brick design: the model drops in from above the screen, and the child lays the
// copy layer by layer from the first, each layer's bricks offered in the model's order.
class LegoPattern : public BeadGame {
 public:
  static constexpr float EndGameDelay = 5.0f;

  int Design() const { return AllPattern.empty() ? -1 : AllPattern[levelCounter % AllPattern.size()]; }
  int DesignsDone() const { return levelCounter; }
  int Layer() const { return ActivityCounter; }
  int BricksLeft() const { return indOptionCount; }

 protected:
  void Start() override;
  // A brick keeps its size while it is dragged: options and places are drawn alike.
  engine::Vec3 DragScale(const engine::Object& dragged) const override;

 private:
  bool ActivateLevel();
  void initializeGame();
  void ResetGame();
  void SetQuestion();
  void EntryAnimation();
  void SetSprites();
  void PlayInstruction();
  void CheckIfMatched(engine::Object& obj, engine::Vec3 pos) override;
  void ObjectPlaced(const Flight& flight);
  void SwitchActivity();
  void ZoomOutSprite();
  engine::Object* ModelLayer(int layer) const;
  engine::Object* CopyLayer(int layer) const;

  std::vector<int> AllPattern;
  int levelCounter = 0;
  engine::Handle<engine::Object> SelectedPattern, SelectedTarget;
  int NoOfLayers = 0;
  int ActivityCounter = 0;
  std::vector<SpriteRef> SelectedSprites;
  int indOptionCount = 0;
  std::vector<engine::Handle<engine::Object>> AllBlocks, AllBlocksTarget;
  std::vector<float> AllBlocksPosition;
  engine::Vec3 TargetScale{1, 1, 1};
};

}  // namespace Zentaly::Games::Patterns
