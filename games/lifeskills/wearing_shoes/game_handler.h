#pragma once

#include "games/lifeskills/common/scripted_routine.h"
#include "games/lifeskills/wearing_shoes/shoe_scene.h"

namespace Zentaly::Games::SocialGames::WearingShoes {

// The narrated shoe story, in the same room as the unvoiced one but without the walk-in: a
// narrator tells each step, the host's hand shows it, and the child takes it.
class GameHandler : public LifeSkills::ScriptedRoutine, public ShoeRoom {
 public:
  static constexpr float StandUpSeconds = 0.3f;
  static constexpr float RightShoeHintDrop = 3.0f;

 protected:
  engine::Routine StartGame() override;
  void SetAllColliderFalse() override;
  void Start() override;

 private:
  static void Say(const char* sentence);
  void CheckIfMovedToChair();
  void CheckIfMadeToStand();
  void StoodUp();
  void CheckIfBagMoved();
};

}  // namespace Zentaly::Games::SocialGames::WearingShoes
