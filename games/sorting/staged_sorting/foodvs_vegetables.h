#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "games/sorting/common/sorting_skeleton.h"

namespace engine {
class Animator;
}

namespace Zentaly::Games::Sorting {

// Tray sorting with a stage: the two boxes ride in on a train or a character before each
// level and out after it, or rise from below and drop away; the character beside them
// reacts to every drop. The options grow in their places and the drop slots are the
// targets. Six list entries choose the categories; four levels, then the victory.
class FoodvsVegetables : public engine::Component {
 public:
  static constexpr int Levels = 4;

  // Template fields.
  engine::Handle<engine::Object> OptionTray;
  engine::Handle<engine::Object> TargetTray;
  engine::Handle<engine::Object> TutorialHand;
  Prefab starAnim;
  SpriteRef DefaultOptionSprite;
  engine::Handle<engine::Object> player;
  engine::Handle<engine::Animator> PlayerCharacter;
  // The scale at which our pictures fill an option; options grow to it times `scaleValue`.
  float pictureScale = 1;

  int gameType() const { return GAME_TYPE; }
  int level() const { return GameCounter; }
  int remaining() const { return CorrectObjects; }
  bool staged() const { return GAME_TYPE == 1 || GAME_TYPE == 2 || GAME_TYPE == 4 || GAME_TYPE == 7; }
  const std::vector<engine::Handle<engine::Object>>& options() const { return OptionTrayArray; }
  const std::vector<engine::Handle<engine::Object>>& boxes() const { return DisplayBoxes; }
  const std::vector<engine::Handle<engine::Object>>& slots() const { return TargetTrayArray; }
  const std::array<std::string, 2>& question() const { return selectedQuestion; }
  // Whether a picture belongs in a drop slot named with the category word `slotName`.
  bool Belongs(const std::string& pictureName, const std::string& slotName) const;

 protected:
  void Start() override;

 private:
  void LoadGameSprites();
  std::vector<std::string> Fetch(int count, const std::string& word,
                                 const std::vector<std::string>& exclusion);
  void OnComplete(SpriteSets sets);
  void ActivateLevel();
  void initializeGame();
  void ResetGame();
  void SetAlpha(float alpha);
  engine::Routine SetAlphaToMax(float waitTime);
  engine::Routine DelayTween(float waitTime);
  void SelectQuestion();
  void SetSprite();
  void ToggleCollider(bool status);
  void PlayInstruction();
  void moveTrain(const std::string& Type);
  void KillPlayerTween();
  engine::Routine MoveTrainOut(float waitTime);
  void PlayAnimation(const std::string& str);
  void ObjectClicked(engine::Object& option, engine::Vec3 position);
  void CheckIfMatched(engine::Object& option, engine::Vec3 position);
  void CheckifCorrect(engine::Object& slot, engine::Object& option);
  void ZoomOutOption();
  void moveBoxOut();
  void spawnStar(engine::Vec3 point);
  engine::Routine showtaphand(float waitTime);
  void checkAnsForTut();
  void Tutorial(engine::Vec3 start, engine::Vec3 end);
  void killTweens();
  engine::Routine switchActivity(float waitTime);
  void PrepareToEnd();
  void endGame();
  void Leave(const std::string& why);
  std::vector<std::string> JudgedValues(const std::string& pictureName) const;

  int GAME_TYPE = 4;
  std::string dataType;
  std::vector<std::string> AllQuestion;
  SpriteSets gameImageSets;
  SpriteSets localGameImageSets;
  std::vector<engine::Handle<engine::Object>> OptionTrayArray;
  std::vector<engine::Handle<engine::Object>> DisplayBoxes;
  std::vector<engine::Handle<engine::Object>> TargetTrayArray;
  float StorePosition = 0;
  float StoreBoxY = 0;
  int indChild = 0;
  std::vector<SpriteRef> SelectedSprites;
  std::array<std::string, 2> selectedQuestion;
  int CorrectObjects = 0;
  int GameCounter = 0;
  float scaleValue = 1;
  float setTime = 4;
  float Switchtime = 3;
  engine::Handle<engine::Object> tweenOption;
  engine::Handle<engine::Object> rightOption;
  engine::tween::Tween handTween;
  engine::tween::Tween playerTween;
  bool handStopped_ = false;  // the first right drop ends the hint for the whole game
};

}  // namespace Zentaly::Games::Sorting
