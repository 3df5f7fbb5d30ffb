#pragma once

#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "games/sorting/common/sorting_skeleton.h"

namespace Zentaly::Games::Sorting {

// What every drag-into-boxes game shares: the option and target trays of its template, the
// pictures of a level, the tutorial hand that slides from the first option to its box, the
// colliders that gate input, and the end of the game through the host.
class SortingTray : public engine::Component {
 public:
  static constexpr int Levels = 4;

  // Template fields.
  engine::Handle<engine::Object> OptionTray;
  engine::Handle<engine::Object> TargetTray;
  engine::Handle<engine::Object> TutorialHand;
  Prefab starAnim;
  SpriteRef DefaultOptionSprite;

  int gameType() const { return GAME_TYPE; }
  int level() const { return GameCounter; }
  // Options still to be placed in this level.
  int remaining() const { return CorrectObjects; }
  const std::vector<engine::Handle<engine::Object>>& options() const { return OptionTrayArray; }
  const std::vector<engine::Handle<engine::Object>>& boxes() const { return DisplayBoxes; }
  const std::vector<engine::Handle<engine::Object>>& slots() const { return TargetTrayArray; }
  // The category word of each box in this level, in box order.
  const std::vector<std::string>& question() const { return selectedQuestion; }
  // Whether a dropped picture belongs in a slot that carries the category word `slotName`.
  bool Belongs(const std::string& pictureName, const std::string& slotName) const;

 protected:
  // The field of a picture's name that the game compares with the slot names, split at "$".
  virtual std::vector<std::string> JudgedValues(const std::string& pictureName) const = 0;
  virtual void OnComplete(SpriteSets sets) = 0;
  virtual void CheckIfMatched(engine::Object& option, engine::Vec3 position) = 0;

  // The hand starts transparent, above everything.
  void PrepareHand();
  // One sprite request for every name, delivered as `setCount` sets of `count` (all in one
  // set by default); pictures that never come leave the game.
  void RequestPictures(std::vector<std::string>& names, int count = 0, int setCount = 1);
  // Gives every option of the tray its sorting order and drag handlers.
  void ReadOptions();
  void ToggleCollider(bool status);
  // The first drop slot in tray order that is free and whose target touches the dropped
  // option: its box when `byBox`, else the slot itself.
  engine::Object* FreeSlotHit(engine::Object& option, bool byBox) const;
  virtual void ObjectClicked(engine::Object& option, engine::Vec3 position);
  // A drop that is not taken: the option back where its drag began, the options open again.
  void SendBack(engine::Object& option);
  // The end of a right option's move: the slot `_tempObject` shows the picture of
  // `_tempOption`, with a star; the option goes away to its place of touch-down.
  void ObjectMoved();
  void spawnStar(engine::Vec3 point);
  engine::Routine showtaphand(float waitTime);
  void checkAnsForTut();
  void Tutorial(engine::Vec3 start, engine::Vec3 end);
  void killTweens();
  // Counts a finished level; after the last, the victory 2 s later and the exit 7 s later.
  bool FinishLevel();
  void PrepareToEnd();
  void endGame();
  void Leave(const std::string& why);

  int GAME_TYPE = 0;
  std::string dataType;
  std::vector<std::string> AllQuestion;
  SpriteSets gameImageSets;
  SpriteSets localGameImageSets;
  std::vector<engine::Handle<engine::Object>> OptionTrayArray;
  std::vector<engine::Handle<engine::Object>> DisplayBoxes;
  std::vector<engine::Handle<engine::Object>> TargetTrayArray;
  int indChild = 0;
  std::vector<SpriteRef> SelectedSprites;
  std::vector<std::string> selectedQuestion;
  int CorrectObjects = 0;
  int GameCounter = 0;
  engine::Handle<engine::Object> tweenOption;
  engine::Handle<engine::Object> rightOption;
  engine::tween::Tween handTween;
  engine::Vec3 positionStored;
  engine::Handle<engine::Object> _tempObject;
  engine::Handle<engine::Object> _tempOption;
  // Where on its box the hand's slide ends, from the box's centre.
  engine::Vec3 handTargetOffset{};
  bool logTutorialSlots = false;  // the staged games log the slots the hand looks through
  bool handStopped_ = false;      // the first right drop ends the hint for the whole game
};

}  // namespace Zentaly::Games::Sorting
