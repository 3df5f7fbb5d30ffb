#pragma once

#include <string>
#include <vector>

#include "games/counting/common/built_objects_game.h"

namespace engine {
class Animator;
class Collider2D;
}  // namespace engine

namespace Zentaly::Games::Counting {

// Find the same on the train: a train drives in carrying one picture; four pictures wait in
// a row at the bottom, and the child drags the ones that show the same object onto the
// train. Six levels, each from its own fixed set of five pictures.
class C46_Train_GameManager : public BuiltObjectsGame {
 public:
  // Template fields.
  engine::Handle<engine::Object> trainObj;
  engine::Handle<engine::Object> trainObjPos;
  engine::Handle<engine::Object> movingtrain;
  engine::Handle<engine::Collider2D> traincol;
  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::Object> ques;
  engine::Handle<engine::Object> canvas;
  // Our pictures are drawn larger than the row was laid out for: each is drawn at this scale.
  float pictureScale = 1.0f;

  static constexpr int Levels = 6;
  static constexpr int LoadedSets = 7;

  // The fixed sets: five names each, the first `answers` of them showing the set's object.
  struct PictureSet {
    std::vector<std::string> names;
    int answers;
  };
  static const std::vector<PictureSet>& Sets();

  // --- what a test reads ---
  int level() const { return mainlevelNum; }
  int levels() const { return static_cast<int>(levels_.size()); }
  const std::vector<engine::Handle<engine::Object>>& pictures() const { return allObjects; }
  engine::Object* rider() const;
  const std::string& wanted() const { return rightanswer; }
  // Pictures to find in this level (the object's pictures but the rider).
  int toFind() const { return noOfAns - 1; }
  int found() const { return anscount; }
  // The train has arrived and the question stands.
  bool asking() const { return asking_; }
  std::string Question() const;

 protected:
  void Start() override;
  void onDragComplete(engine::Object& picture, engine::Vec3 position) override;
  void DraggedSorting(engine::Object& picture) override;

 private:
  void getRightImages();
  void FetchData();
  void OnComplete(CommonData::SpriteSets sets);
  void ChooseLevels();
  void SetGame();
  void RemoveAll();
  void createObjects();
  void addObjects();
  void placeQuesObj(int k);
  void placeObjects(int k);
  void TrainEntry();
  void appearoptions();
  void TrainExit();
  void GenerateQuestion();
  void PlayInstruction();
  void PlayNextSound();
  void checkAnswerCount(engine::Handle<engine::Object> picture);
  void NextLevel();
  void SetRightAnim();
  void SetWrongAnim();
  void SetQuestion(const std::string& text);
  std::vector<SpriteRef>& LevelPictures();
  int LevelSet() const;

  std::vector<std::vector<std::string>> repeatedImageSets;
  std::vector<int> RightAnswerSet;
  std::vector<std::string> QuestionSet;
  std::vector<int> AllImageSet;
  std::vector<std::vector<SpriteRef>> localGameImageSets;
  int SpritesLoop = 0;
  std::string rightanswer;
  int noOfAns = 0;
  int anscount = 0;
  bool questionIsSet = false;
  int quesindex = 0;
  int placingcounter = 0;
  int options_ = 0;
  bool PlayNextInst = true;
  bool asking_ = false;
  // The loaded sets (indices into localGameImageSets) that can be played, in level order.
  std::vector<int> levels_;
};

}  // namespace Zentaly::Games::Counting
