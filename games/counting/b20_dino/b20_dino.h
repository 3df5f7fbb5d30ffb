#pragma once

#include <string>
#include <vector>

#include "games/counting/common/built_objects_game.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace Zentaly::Games::Counting {

// Remember the row: four pictures rise in a row while a countdown runs; they shrink away,
// empty boxes take their places, the same pictures come shuffled in a row at the top, and
// the child drags them back into the boxes from left to right. The dinosaur reacts to every
// drop. Three levels.
class B20_Dino : public BuiltObjectsGame {
 public:
  // Template fields.
  engine::Handle<engine::Object> timer;
  SpriteRef cover;
  SpriteRef emptyoption;
  engine::Handle<engine::Object> optionsPos;
  engine::Handle<engine::Object> bottompanel;
  engine::Handle<engine::Animator> anim;
  // Our pictures are drawn larger than the row was laid out for: every picture is drawn
  // at this share of its design scale, and the row's places follow its drawn width.
  float pictureScale = 1.0f;

  static constexpr int Levels = 3;
  static constexpr float EndDelay = 3.0f;

  // For tests: the level (1 to 3), the boxes left to right, the options, the box to fill.
  int level() const { return mainlevelNum; }
  const std::vector<engine::Handle<engine::Object>>& boxes() const { return poswiseObjs; }
  const std::vector<engine::Handle<engine::Object>>& options() const { return allOptions; }
  const std::vector<SpriteRef>& row() const { return actualPositionSprite; }
  int nextBox() const { return answerpos; }
  int filled() const { return anscount; }
  // The options are out and the boxes lit: the child can drag.
  bool asking() const { return asking_; }
  // Two pictures look alike when they show the same object in the same colour.
  static bool LooksSame(const std::string& a, const std::string& b);

 protected:
  void Start() override;
  void onDragComplete(engine::Object& option, engine::Vec3 position) override;
  void DraggedSorting(engine::Object& option) override;

 private:
  void OnComplete(CommonData::SpriteSets sets);
  engine::Routine GameStarted();
  void SetGame();
  void RemoveAll();
  void createObjects();
  void createOptions();
  void addObjects();
  void placeObjects(int k);
  void getobjectsplacing();
  engine::Routine SlideInObjects();
  void calltimertext();
  engine::Routine DisappearObjects();
  void AppearEmptyBox();
  engine::Routine StartOptions();
  void addOptions();
  void placeOptions(int k);
  void SendBack(engine::Object& option);
  void RightAnswer(engine::Object& option, int i);
  engine::Routine SlideOutObjects();
  void exitobjectsaftersequence();
  void SetRightAnim();
  void SetWrongAnim();
  void SetTimerText(const std::string& text);
  static engine::SpriteRenderer* Renderer(const engine::Handle<engine::Object>& obj);

  int time = 5;
  std::vector<engine::Handle<engine::Object>> allOptions;
  std::vector<engine::Handle<engine::Object>> allcoversObj;
  std::vector<engine::Handle<engine::Object>> allcoversOpt;
  std::vector<float> objspos;
  std::vector<SpriteRef> actualPositionSprite;
  std::vector<engine::Handle<engine::Object>> poswiseObjs;
  int answerpos = 0;
  int anscount = 0;
  bool answer = false;
  int tempVal = 0;
  int rananim = 0;
  bool asking_ = false;
};

}  // namespace Zentaly::Games::Counting
