#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "games/sorting/common/sorting_tray.h"

namespace engine {
class Animator;
}

namespace Zentaly::Games::Sorting {

// Sorting by function, class or shape into two trays marked by a sample picture, or fruits
// by colour into three baskets. A level ends when every slot is filled; the option row may
// be smaller than a level's pictures, which then come in batches. One to three levels by
// variant, then the victory. Four list entries choose the variant.
class SortingIsFun : public SortingTray {
 public:
  // Our hand picture is smaller than the design's 0.3, so it is shown at twice that.
  static constexpr float HandScale = 0.6f;

  // Template fields.
  engine::Handle<engine::Object> BgTray;
  engine::Handle<engine::Object> BoxTray;  // the colour boxes of the baskets; the basket game only
  engine::Handle<engine::Animator> PlayerCharacter;  // optional
  // The scale at which the design's option scale 1 shows our pictures: every scale of the
  // variant table is multiplied by it.
  float pictureScale = 1;
  // The variant an empty or unknown game name plays.
  int defaultGameType = 0;
  // How far below a tray's centre the hint hand's slide ends: on its row of drop slots.
  float handOffsetY = 0;

  int levels() const;
  // The trays (or baskets), in child order.
  const std::vector<engine::Handle<engine::Object>>& trays() const { return trays_; }
  // The colour box of each basket (the basket game only).
  const std::vector<engine::Handle<engine::Object>>& colourBoxes() const { return GDDBox; }
  bool baskets() const { return GAME_TYPE == 2; }

 protected:
  void Start() override;

 private:
  std::vector<std::string> JudgedValues(const std::string& pictureName) const override;
  void OnComplete(SpriteSets sets) override;
  void CheckIfMatched(engine::Object& option, engine::Vec3 position) override;
  void LoadGameSprites();
  std::vector<std::string> Fetch(int count, const std::string& word,
                                 const std::vector<std::string>& exclusion);
  void ActivateLevel();
  void initializeGame();
  void ResetGame();
  void SetAlpha(float alpha);
  void DisplayOptions();
  engine::Routine SetAlphaToMax(float waitTime);
  void SelectQuestion();
  void setSpriteName();
  void SetSprite();
  // Deals the next batch of waiting pictures onto the options; the number dealt.
  int DealBatch();
  void PlayInstruction();
  void CheckifCorrect(engine::Object& target, engine::Object& option, size_t p, engine::Object& slot);
  void spawnRemainingOption();
  engine::Routine ObjectScaleDown(float waitTime);
  engine::Routine switchActivity(float waitTime);
  void PlayAnimation(const std::string& name);
  void FadeSamples(float alpha, float duration);
  bool IsSample(const engine::Handle<engine::Object>& slot) const;

  std::vector<engine::Handle<engine::Object>> trays_;
  std::vector<engine::Handle<engine::Object>> GDDBox;
  // The pairs of neighbouring word lists that both brought pictures: a level draws one.
  std::vector<size_t> playablePairs_;
  int tempCounter = 0;
  int batchSize_ = 0;  // options dealt in the last batch
  float Switchtime = 3;
};

}  // namespace Zentaly::Games::Sorting
