#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/counting/common/built_objects_game.h"

namespace engine {
class Animator;
class Collider2D;
}  // namespace engine

namespace Zentaly::Games::Counting {

// Give the cat: four pictures rise in a row, two of one category and two of another
// (fruits, vegetables, toys). The label and the narrator name one picture of each; the child
// drags the two named pictures onto the basket or the cat. Three levels.
class C40 : public BuiltObjectsGame {
 public:
  // Template fields.
  engine::Handle<engine::Animator> cat;
  std::array<engine::Handle<engine::Object>, 2> basketobjs;
  engine::Handle<engine::Collider2D> basketcol;
  engine::Handle<engine::Collider2D> catcol;
  engine::Handle<engine::Object> headerpanel;
  engine::Handle<engine::Object> ques;
  engine::Handle<engine::Object> canvas;
  engine::Handle<engine::Object> bottompanel;
  // Our pictures are drawn larger than the row was laid out for: each is drawn at this scale.
  float pictureScale = 1.0f;
  // The widest the question may be drawn: a longer one is drawn smaller, inside its panel.
  float questionWidth = 10.0f;

  static constexpr int Levels = 3;
  static constexpr int PerCategory = 15;

  // `count` names of `category` without names holding one of `exclude`; none when the
  // category cannot give that many.
  static std::vector<std::string> FetchImagesNames(int count, const std::string& category,
                                                   const std::vector<std::string>& exclude);

  // --- what a test reads ---
  int level() const { return mainlevelNum; }
  const std::vector<engine::Handle<engine::Object>>& pictures() const { return Objects; }
  const std::vector<std::string>& wanted() const { return rightanswers; }
  // The question stands and the pictures can be dragged.
  bool asking() const { return asking_; }
  std::string Question() const;

 protected:
  void Start() override;
  void onDragComplete(engine::Object& picture, engine::Vec3 position) override;
  void DraggedSorting(engine::Object& picture) override;

 private:
  void LoadGameSprites();
  void OnComplete(CommonData::SpriteSets sets);
  engine::Routine GameStarted();
  void SetGame();
  bool createObjects();
  bool checkforDuplicate(std::vector<SpriteRef>& list) const;
  void addObjects();
  void placeObjects(int k);
  void SlideInObjects();
  void GenerateQuestion();
  void PlayInstruction();
  void PlayNextSound();
  void PlayAndSound();
  void PlayFinalSound();
  void addObjinBasket(engine::Object& picture);
  void PlayAnimation(const char* name);
  void exitobjects();
  void disappearbasketobjs();
  void SetHeader(float alpha);
  void SetQuestion(const std::string& text);

  std::vector<engine::Handle<engine::Object>> Objects;
  std::vector<std::string> AllQuestion;
  std::vector<std::vector<SpriteRef>> localGameImageSets;
  std::vector<SpriteRef> objSet1Sprite;
  std::vector<SpriteRef> objSet2Sprite;
  std::string obj1name;
  std::string obj2name;
  std::vector<std::string> rightanswers;
  int anscount = 0;
  bool PlayNextInst = true;
  float rightanimtime = 1.5f;
  bool asking_ = false;
};

}  // namespace Zentaly::Games::Counting
