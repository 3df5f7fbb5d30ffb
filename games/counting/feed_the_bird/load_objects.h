#pragma once

#include <string>
#include <vector>

#include "core/touch/pointer_events.h"
#include "engine/tween/tween.h"
#include "games/counting/common/built_objects_game.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace Zentaly::Games::Counting {

// A memory game: the wanted food shows in the bird's thought cloud, then the foods pop in
// and the child drags the remembered one onto the bird. Two main levels of four levels,
// with 5, 4, 3 and 2 foods; each level keeps the foods that were not eaten. All foods of a
// game are fruits or all vegetables.
class LoadObjects : public BuiltObjectsGame {
 public:
  static constexpr int MainLevels = 2;
  static constexpr int LevelsPerMain = 4;

  // The running game, for ClickableObject; cleared when the game goes.
  static LoadObjects* Instance;

  // Template fields.
  engine::Handle<engine::Object> thinkCloud;
  engine::Handle<engine::Object> thinkObj;
  engine::Handle<engine::Object> birdchar;
  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::Object> TutorialHand;

  // Every food drops its touch component; the eaten one leaves the level's foods.
  void RightAnswerTransition(const std::string& spname);
  // Foods that show `spname` can no longer be dragged.
  void RemoveClickListener(const std::string& spname);
  // Stops the thought picture's growth (an animation event may call it).
  void CloudObjIsVisible();

  // --- what a test reads ---
  int mainLevel() const { return mainlevelNum; }
  int level() const { return levelNum; }
  int foodCount() const { return noOfObj; }
  const std::vector<engine::Handle<engine::Object>>& foods() const { return allObjects; }
  // The wanted food's picture name, as the thought cloud shows it.
  std::string Wanted() const;
  // All foods are in and the instruction was given: a drop is judged.
  bool asking() const { return asking_; }
  bool HandShown() const;
  void Spawn(engine::Vec3 at) const { spawnStar(at); }

 protected:
  void Start() override;
  void OnDestroy() override;
  void onDragStart(engine::Object& picture, engine::Vec3 position) override;
  void onDragComplete(engine::Object& picture, engine::Vec3 position) override;
  void DraggedSorting(engine::Object& picture) override;

 private:
  void OnComplete(CommonData::SpriteSets sets);
  engine::Routine GameStarted();
  void GrowCloud();
  void CloudAppear();
  void CloudDisappear();
  void SetGame();
  void RemoveAll();
  void createObjects();
  void addObjects();
  void placeObjects(int k);
  void MoveOwnObject();
  void addObjinCloud();
  engine::Routine BringObjects();
  void CloudFade();
  void enterobjects();
  void checkObjEntry();
  engine::Routine showtaphand();
  void Tutorial(engine::Vec3 start, engine::Vec3 end);
  void StopHand();
  void Rearm();
  engine::Routine showStars();
  void exitobjects();
  void checkObjExit();
  engine::Routine pauseCloud();
  void SetCloud();
  void SetRightAnim();
  void SetWrongAnim();
  engine::Object* Beak() const;
  engine::SpriteRenderer* HandSprite() const;
  bool FirstLevel() const { return mainlevelNum == 1 && levelNum == 1; }

  std::vector<engine::SpriteRenderer*> sRArr;
  int cloudparts = 0;
  SpriteRef rightanswer;
  engine::tween::Tween tweenHand;
  bool tweenHandSet_ = false;
  bool taphandstate = false;
  engine::Vec3 saveanswerpos;
  int noofobjEntered = 0;
  int levelNum = 0;
  engine::tween::Tween fadeInTween;
  bool fadeInSet_ = false;
  bool asking_ = false;
  bool mainDone_ = false;
};

// A tap on a template picture that answers the thought cloud's question without a drag.
class ClickableObject : public engine::Clonable<ClickableObject, PointerEvents>,
                        public engine::PointerClickHandler {
 public:
  int rananim = 0;
  void OnPointerClick(const engine::PointerEvent& e) override;

 protected:
  void Start() override;

 private:
  engine::SpriteRenderer* sR = nullptr;
};

}  // namespace Zentaly::Games::Counting
