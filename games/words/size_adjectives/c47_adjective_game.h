#pragma once

#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "core/pictures/data_provider.h"
#include "engine/animator/animator.h"
#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tween.h"

namespace Zentaly::Games::Adjectives {

// The size and colour adjective games: a few objects of one kind in different colours and
// sizes; the question names one by size, colour and kind ("Find the big red apron"), is
// written and spoken word by word, and the child answers by tapping the object (or
// dragging it into a box). Each game is one of the four members below; this is the level
// flow they share, with the steps a member changes as virtual calls.
class C47AdjectiveGame : public engine::Component {
 public:
  using SpriteRef = CommonData::SpriteRef;

  // Template fields.
  engine::Handle<engine::Object> objects;  // the answer candidates, each with a sprite and a box collider
  engine::Handle<engine::TextMesh> questiontText;
  Prefab spawnStar;
  engine::Handle<engine::Object> tutorialHand;  // the blinking sprite is child 0 of its child 0

  // What the child sees, for the end-to-end tests.
  const engine::Handle<engine::Object>& correctAnswer() const { return correctAnswerObj; }
  bool isBig() const { return isBig_; }
  const std::string& questionLine() const { return question; }
  // Whether a child takes a touch.
  static bool Touchable(const engine::Object& child);
  std::vector<engine::Object*> Children() const;
  int levels() const { return levels_; }

  // Touch callbacks of the children.
  void CheckAnswer(engine::Object& child);
  void OnClick(engine::Object& child) { CheckAnswer(child); }
  void OnDragStart(engine::Object&, engine::Vec3) {}

 protected:
  C47AdjectiveGame() = default;

  // Values of each member.
  int GAME_REPETITION = 5;
  int gameLevels = 5;
  float smallScaleValue = 0.65f;
  float bigScaleValue = 1.5f;
  std::vector<float> randomScaleValues{1, 0.95f, 1.1f, 1.15f};
  std::vector<std::string> rightAnim, wrongAnim;
  std::string victoryAnim;
  std::string IMG_PAth;
  bool showTapHand = true;
  std::string question;
  std::string findSound = "Instructions/find the_Nubo";
  float typeWordWait = 1.075f;

  void Start() override;

  // The mascot of the member.
  virtual engine::Animator* Mascot() const = 0;
  // The picture table the levels come from (one list per level); the balloons have none.
  virtual std::vector<std::vector<std::string>>* Table() { return nullptr; }
  // Puts a child out of sight before its first level and binds its touch.
  virtual void PrepareChild(engine::Object& child);
  virtual void BindTouch(engine::Object& child) = 0;
  // Asks for the pictures; OnPicturesReady follows when the levels can start.
  virtual void LoadPictures();
  virtual void EnterObjects();
  virtual void ExitObjects();
  // The question line of a type word ("big", "small"), a colour word and an object word.
  virtual std::string QuestionLine(const std::string& type, const std::string& colour,
                                   const std::string& object) const;
  virtual engine::Routine PlaySound(std::string type, std::string colour, std::string imageName);
  // The first level's hint, once the question has been spoken.
  virtual void ShowHint();
  // The level's pictures; the sprite list of `levelNum` by default.
  virtual std::vector<SpriteRef>& LevelSprites();
  virtual void OnRightAnswer(engine::Object& child);
  virtual void OnResetLevel() {}

  void OnPicturesReady();
  void StartGame();
  void SetObjects();
  void ResetGame();
  void EndGame();
  void OnBack();
  void SetColliders(bool on);
  // Switches on the children a wrong answer has not put out of play.
  void WakeChildren();
  void SetTapHandPosition();
  void TappableHandTut();
  void KillTweens();
  void PlayMascot(const std::vector<std::string>& states);
  int ChildIndex(const engine::Object& child) const;

  float halfHeight = 5;
  int noOfObjects = 0;
  std::vector<engine::Vec3> _objectsPos;
  std::vector<std::vector<SpriteRef>> localGameImageSets;
  int spritesLoop = 0;
  int levelNum = 0;
  int levels_ = 0;
  bool isBig_ = false, isSmall_ = false;
  engine::Handle<engine::Object> correctAnswerObj;
  bool IsAlpha = false;
  engine::tween::Tween handTween;
  bool handStarted_ = false;
  // Children a wrong answer put out of play for the rest of the level.
  std::vector<bool> dimmed_;

 private:
  void LoadGameSprites();
  void OnComplete(CommonData::SpriteSets sets);
  void OnLoadFailed(const std::string& error);
};

}  // namespace Zentaly::Games::Adjectives
