#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "games/sorting/common/sorting_tray.h"

namespace engine {
class Animator;
}

namespace Zentaly::Games::Sorting {

// Tray sorting with a stage: the two boxes ride in on a train or a character before each
// level and out after it, or rise from below and drop away; the character beside them
// reacts to every drop. The options grow in their places and the drop slots are the
// targets. Six list entries choose the categories; four levels, then the victory.
class FoodvsVegetables : public SortingTray {
 public:
  // Template fields.
  engine::Handle<engine::Object> player;
  engine::Handle<engine::Animator> PlayerCharacter;
  // The scale at which our pictures fill an option; options grow to it times `scaleValue`.
  float pictureScale = 1;

  bool staged() const { return GAME_TYPE == 1 || GAME_TYPE == 2 || GAME_TYPE == 4 || GAME_TYPE == 7; }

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
  engine::Routine SetAlphaToMax(float waitTime);
  engine::Routine DelayTween(float waitTime);
  void SelectQuestion();
  void SetSprite();
  void PlayInstruction();
  void moveTrain(const std::string& Type);
  void KillPlayerTween();
  engine::Routine MoveTrainOut(float waitTime);
  void PlayAnimation(const std::string& str);
  void CheckifCorrect(engine::Object& slot, engine::Object& option);
  void ZoomOutOption();
  void moveBoxOut();
  engine::Routine switchActivity(float waitTime);

  float StorePosition = 0;
  float StoreBoxY = 0;
  float scaleValue = 1;
  float setTime = 4;
  float Switchtime = 3;
  engine::tween::Tween playerTween;
};

}  // namespace Zentaly::Games::Sorting
