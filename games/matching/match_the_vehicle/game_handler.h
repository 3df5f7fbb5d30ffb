#pragma once

#include "games/matching/common/spot_matching_game.h"

namespace Zentaly::Games::B5::MatchTheVehicle {

// Drag-to-spot with land vehicles: the display shows one; the fox cheers; the vehicle
// dropped right lands on the spot at double size.
class GameHandler : public Matching::SpotMatchingGame {
 public:
  static constexpr const char* GameType = "land";

  // Template fields (besides the row, the spot and the star).
  engine::Handle<engine::Object> displayObj;
  engine::Handle<engine::Animator> foxAnimator;

  GameHandler();
  engine::Handle<engine::Object> promptObject() const override { return displayObj; }

 private:
  engine::Animator* character() const override;
  void RequestPictures() override;
  void ResetStage() override;
  void AnimateCloud() override;
  void OnDisplayShown();
  void AnimateObjects() override;
  void AfterLevelComplete(float waitForAnim) override;
  void OnVehicleLanded();
  void AnimRemoveObjects() override;
};

}  // namespace Zentaly::Games::B5::MatchTheVehicle
