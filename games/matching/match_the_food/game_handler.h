#pragma once

#include <string>
#include <vector>

#include "games/matching/common/spot_matching_game.h"

namespace Zentaly::Games::B5::MatchTheFood {

// Drag-to-spot with food, vegetables and fruits: the cat thinks of one; the picture
// dropped right hovers over the spot while the others pop away.
class GameHandler : public Matching::SpotMatchingGame {
 public:
  // Template fields (besides the row, the spot and the star).
  engine::Handle<engine::Object> cloud;
  engine::Handle<engine::Object> cloudObj;
  engine::Handle<engine::Animator> catAnimator;

  GameHandler();
  engine::Handle<engine::Object> promptObject() const override { return cloudObj; }

 private:
  engine::Animator* character() const override;
  void RequestPictures() override;
  void OnImagesLoaded(CommonData::SpriteSets sets) { OnComplete(std::move(sets)); }
  void ResetStage() override;
  void AnimateCloud() override;
  void OnCloudShown();
  void AnimateObjects() override;
  void AfterLevelComplete(float waitForAnim) override;
  void AnimRemoveObjects() override;

  const std::vector<std::string> _gameCategories{"food", "vegetables", "fruits"};
};

}  // namespace Zentaly::Games::B5::MatchTheFood
