#pragma once

#include <string>
#include <vector>

#include "games/patterns/common/bead_game.h"

namespace Zentaly::Games::Patterns {

// Copy counted columns of beads: the model shows four columns whose lengths follow a counting
// pattern; the child fills the empty copy from a row of option slots, any empty place whose
// model bead is the same, and each freed slot takes the next bead of a hidden queue.
class BeadPattern2 : public BeadGame {
 public:
  static constexpr float EndGameDelay = 5.0f;
  static constexpr int Columns = 4;

  // Template fields (besides the shared ones).
  engine::Handle<engine::Object> DisplayBgTray, TargetBgTray;
  std::vector<SpriteRef> AllShapes;

  int ActivityCounter() const { return ActivityCounter_; }
  int BeadsLeft() const { return AllVisibelImages; }
  size_t QueueLeft() const { return SelectedSprites.size(); }
  const std::vector<int>& ColumnCounts() const { return RandomNumbers; }
  const std::vector<std::string>& LevelPatterns() const { return SelectedPatternType; }

 protected:
  void Start() override;
  engine::Vec3 DragScale(const engine::Object& dragged) const override;

 private:
  bool ActivateLevel();
  void initializeGame();
  void ResetGame();
  void SetQuestion();
  void SetAlphaToMax();
  void SetSprites();
  void setOptionSprite();
  void ZoomInSprite();
  void PlayInstruction();
  void CheckIfMatched(engine::Object& obj, engine::Vec3 pos) override;
  void ObjectPlaced(const Flight& flight);
  void SwitchActivity();
  void ZoomOutSprite();

  std::vector<std::string> PatternType{"1#2#3#4", "2#2#3#4", "2#2#1#4", "2#3#3#4", "2#2#3#4",
                                       "4#4#2#2", "4#4#2#1", "4#4#3#1", "4#4#3#2"};
  std::vector<std::string> SelectedPatternType;
  std::vector<std::vector<engine::Handle<engine::Object>>> DisplaySetArray, TargetSetArray;
  std::vector<engine::Handle<engine::Object>> DisplayBgArray, TargetBgArray;
  engine::Vec3 DisplayScale{1, 1, 1}, TargetScale{1, 1, 1}, OptionScale{1, 1, 1};
  std::vector<int> RandomNumbers;
  int AllVisibelImages = 0;
  std::vector<SpriteRef> SelectedSprites;
  int ActivityCounter_ = 0;
};

}  // namespace Zentaly::Games::Patterns
