#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "games/sorting/common/sorting_skeleton.h"

namespace Zentaly::Games::Sorting {

// Tray sorting of two categories: each level deals the pictures of two categories, one of
// each as the sample of its box, the others as options the child drags into the box of
// their category. Four levels, then the victory. Twelve list entries choose the categories.
class Gen_Sorting : public engine::Component {
 public:
  static constexpr int Levels = 4;
  // Our hand picture is smaller than the design's 0.3, so it is shown at twice that.
  static constexpr float HandScale = 0.6f;

  // Template fields.
  engine::Handle<engine::Object> OptionTray;
  engine::Handle<engine::Object> TargetTray;
  engine::Handle<engine::Object> TutorialHand;
  Prefab starAnim;
  SpriteRef DefaultOptionSprite;
  engine::Handle<engine::Object> Bg;
  std::vector<SpriteRef> AllBg;
  // The local height of a sample slot in "RoadWaterVehicles", whose samples sit higher.
  float raisedSampleY = 1.6f;

  int gameType() const { return GAME_TYPE; }
  int level() const { return GameCounter; }
  // Options still to be placed in this level.
  int remaining() const { return CorrectObjects; }
  const std::vector<engine::Handle<engine::Object>>& options() const { return OptionTrayArray; }
  const std::vector<engine::Handle<engine::Object>>& boxes() const { return DisplayBoxes; }
  const std::vector<engine::Handle<engine::Object>>& slots() const { return TargetTrayArray; }
  const std::array<std::string, 2>& question() const { return selectedQuestion; }
  // Whether a dropped picture belongs in a slot that carries the category word `slotName`.
  bool Belongs(const std::string& pictureName, const std::string& slotName) const;

 protected:
  void Start() override;

 private:
  void LoadRoomGameData();
  void LoadGameSprites();
  std::vector<std::string> Fetch(int count, const std::string& word,
                                 const std::vector<std::string>& exclusion);
  void OnComplete(SpriteSets sets);
  void ActivateLevel();
  void initializeGame();
  void ResetGame();
  void placeOut();
  void SetAlpha(float alpha);
  void SelectQuestion();
  void SetSprite();
  void ToggleCollider(bool status);
  engine::Routine SetAlphaToMax(float waitTime);
  void PlayInstruction();
  void ObjectClicked(engine::Object& option, engine::Vec3 position);
  void CheckIfMatched(engine::Object& option, engine::Vec3 position);
  void CheckifCorrect(engine::Object& slot, engine::Object& option);
  void SendBack(engine::Object& option);
  void ObjectMoved();
  void spawnStar(engine::Vec3 point);
  engine::Routine showtaphand(float waitTime);
  void checkAnsForTut();
  void Tutorial(engine::Vec3 start, engine::Vec3 end);
  void killTweens();
  engine::Routine switchActivity(float waitTime);
  void tweenObjecttoZero();
  void PrepareToEnd();
  void endGame();
  void Leave(const std::string& why);
  std::vector<std::string> JudgedValues(const std::string& pictureName) const;

  int GAME_TYPE = 0;
  std::string dataType;
  std::vector<std::string> AllQuestion;
  SpriteSets gameImageSets;
  SpriteSets localGameImageSets;
  std::vector<std::string> bedRoomThings;
  std::vector<std::string> livingRoomThings;
  std::vector<engine::Handle<engine::Object>> OptionTrayArray;
  std::vector<float> StorePosition;
  std::vector<engine::Handle<engine::Object>> DisplayBoxes;
  std::vector<engine::Handle<engine::Object>> TargetTrayArray;
  float storedX = 1;
  float storedDisplayX = 1;
  int indChild = 0;
  std::vector<SpriteRef> SelectedSprites;
  std::array<std::string, 2> selectedQuestion;
  int CorrectObjects = 0;
  int GameCounter = 0;
  engine::Vec3 positionStored;
  engine::Handle<engine::Object> _tempObject;
  engine::Handle<engine::Object> _tempOption;
  engine::Handle<engine::Object> rightOption;
  engine::tween::Tween handTween;
  bool handStopped_ = false;  // the first right drop ends the hint for the whole game
  float Switchtime = 0;
};

}  // namespace Zentaly::Games::Sorting
