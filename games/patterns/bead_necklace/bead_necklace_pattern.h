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
  static constexpr float EndGameDelay = 7.0f;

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
  void BeadClicked(engine::Object& obj, engine::Vec3 pos);
  void CheckIfMatched(engine::Object& obj, engine::Vec3 pos) override;
  void ObjectPlaced();
  void BeadBack();
  void SwitchActivity();
  void TweenAllOut();

  engine::Vec3 DisplayScale{1, 1, 1}, TargetScale{1, 1, 1};
  engine::Handle<engine::Object> RefImage;
  std::vector<SpriteRef> SelectedSprites;
};

}  // namespace Zentaly::Games::Patterns
