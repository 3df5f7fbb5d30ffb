#pragma once

#include "games/matching/common/spot_matching_game.h"

namespace Zentaly::Games::B5::MatchIdenticalNumbers {

// Drag-to-spot with the numbers 0 to 9: the row drops in from above; the number dropped
// right is handed to the spot, which grows, while the row rises away.
class GameHandler : public Matching::SpotMatchingGame {
 public:
  // The row's world places above the view and while the level is played. The row drops
  // the whole height of the game camera's view (10 units) onto the lower half.
  const engine::Vec3 SET_TOP_POS{0, 8.5f, 0};
  const engine::Vec3 SET_ORG_POS{0, -2.6f, 0};
  static constexpr int PER_LEVEL_IMAGE_COUNT = PerLevelImageCount;
  static constexpr int REPEAT_TIMES = RepeatTimes;

  // Template fields (besides the row, the spot and the star).
  engine::Handle<engine::Object> cloud;
  engine::Handle<engine::Object> cloudObj;
  engine::Handle<engine::Animator> foxAnimator;

  GameHandler();
  engine::Handle<engine::Object> promptObject() const override { return cloudObj; }

 private:
  engine::Animator* character() const override;
  void RequestPictures() override;
  void ResetStage() override;
  void AnimateCloud() override;
  void PlaceObjects() override;
  void AnimateObjects() override;
  void AfterLevelComplete(float waitForAnim) override;
  void OnNumberArrived();
  void AnimRemoveObjects() override;
};

}  // namespace Zentaly::Games::B5::MatchIdenticalNumbers
