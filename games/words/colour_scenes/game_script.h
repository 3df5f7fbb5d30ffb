#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "core/pictures/data_provider.h"
#include "engine/animator/animator.h"
#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tween.h"

namespace Zentaly::Games::Words {

// Three objects of one kind in three colours stand at fixed places; the question names one
// by colour and kind and the child picks it. Five levels, each a new kind from a shared
// picture table. The three scenes differ in table, places, entry and exit, mascot and in
// how an answer is given (a tap, or a drag into a box).
class ColourSceneGame : public engine::Component {
 public:
  static constexpr int gameLevels = 5;
  static constexpr int ItemCount = 3;
  static constexpr float MoveSeconds = 1.0f;
  static constexpr float TextDelay = 1.0f;
  static constexpr float BlinkSeconds = 0.25f;
  static constexpr float EndDelay = 4.0f;
  static constexpr float HandScale = 0.4f;
  static constexpr float Margin = 0.3f;

  // Template fields.
  engine::Handle<engine::Object> Items;
  engine::Handle<engine::Animator> PlayerAnim;
  Prefab spawnStar;
  engine::Handle<engine::Object> TutorialHand;

  // What the child sees, for the end-to-end tests.
  const std::vector<engine::Handle<engine::Object>>& items() const { return AllItems; }
  const std::string& correctAnswer() const { return correctAns; }
  std::string question() const;
  int level() const { return levelCount; }
  int levels() const { return static_cast<int>(localGameImageSets.size()); }
  bool Touchable(const engine::Object& item) const;
  bool HandShown() const;

 protected:
  void Start() override;

  // What the scene sets.
  virtual std::vector<std::vector<std::string>>& Table() const = 0;
  virtual const char* Path() const = 0;
  virtual engine::Vec2 Place(int i) const = 0;
  virtual float FirstDelay() const { return 0; }
  virtual void BindItem(engine::Object& item) = 0;
  virtual void InitializeGame() = 0;
  virtual std::string QuestionLine() const = 0;
  virtual engine::Routine PlaySound(std::string colour, std::string name) = 0;
  virtual void StartHint() = 0;
  virtual engine::TextMesh* Label() const = 0;

  // Shared steps.
  void SetText();
  void SetColliders(bool on);
  void SetSprites();
  void KillHint();
  void InvokeEndGame();
  void endGame();
  engine::Object* AnswerItem() const;
  // World x of a place, drawn in so a piece of `halfWidth` stays inside a narrower view.
  float FitX(float x, float halfWidth) const;
  float ItemHalfWidth() const;

  std::vector<engine::Handle<engine::Object>> AllItems;
  std::vector<std::vector<std::shared_ptr<engine::Sprite>>> localGameImageSets;
  int spritesLoop = 0;
  int levelCount = 0;
  std::string correctAns, colorName, objName;
  bool IsAlpha = false;
  bool hintStarted_ = false;
  engine::tween::Tween handTween;

 private:
  void LoadNext();
  void OnLoaded(CommonData::SpriteSets sets);
  void Loaded();
  void Leave();
};

// Playground: sports objects rise from below; a tap answers; a crocodile reacts.
class GameScript : public ColourSceneGame {
 public:
  static constexpr const char* IMG_PAth = "Adjectives/Adjectives_Playground";
  static constexpr float AllPosX[3] = {-7, -2, 5};
  static constexpr float AllPosY[3] = {-1, -3, -2};

 protected:
  std::vector<std::vector<std::string>>& Table() const override;
  const char* Path() const override { return IMG_PAth; }
  engine::Vec2 Place(int i) const override { return {AllPosX[i], AllPosY[i]}; }
  void BindItem(engine::Object& item) override;
  void InitializeGame() override;
  std::string QuestionLine() const override;
  engine::Routine PlaySound(std::string colour, std::string name) override;
  void StartHint() override;
  engine::TextMesh* Label() const override;
  virtual const char* RightState() const { return "Crocodile_Right"; }
  virtual const char* WrongState() const { return "Crocodile_Wrong"; }
  virtual engine::Vec3 EnterFrom(int i) const { return {Xs(i), -10, 0}; }
  void MoveIn();
  void MoveOut();
  virtual engine::Vec3 ExitTo(int i) const { return {Xs(i), -12, 0}; }
  void CheckClick(engine::Object& item);
  virtual void AfterRight();
  void Blink();
  float Xs(int i) const;
};

// Home: household objects come in from the right; a tap answers; a panda reacts.
class HomeScript : public GameScript {
 public:
  static constexpr const char* IMG_PAth = "Adjectives/Adjectives_Home";
  static constexpr float AllPosX[3] = {1, 6, 1};
  static constexpr float AllPosY[3] = {2, -1, -3.5f};
  static constexpr float StartDelay = 3.0f;

 protected:
  std::vector<std::vector<std::string>>& Table() const override;
  const char* Path() const override { return IMG_PAth; }
  engine::Vec2 Place(int i) const override { return {AllPosX[i], AllPosY[i]}; }
  float FirstDelay() const override { return StartDelay; }
  void InitializeGame() override;
  const char* RightState() const override { return "Panda_happy"; }
  const char* WrongState() const override { return "Panda_sad"; }
  engine::Vec3 EnterFrom(int i) const override { return {16, AllPosY[i], 0}; }
  engine::Vec3 ExitTo(int i) const override { return {20, AllPosY[i], 0}; }
  void AfterRight() override;
};

// School: school objects slide in; the child drags the asked one into the box; a bird reacts.
class SchoolGameScript : public ColourSceneGame {
 public:
  static constexpr const char* IMG_PAth = "Adjectives/Adjectives_School";
  static constexpr float AllPosX[3] = {2, 7, 3};
  static constexpr float AllPosY[3] = {2.5f, -0.5f, -3.5f};
  static constexpr float BackSeconds = 0.5f;
  static constexpr float DimAlpha = 0.5f;

  engine::Object* box() const;

 protected:
  std::vector<std::vector<std::string>>& Table() const override;
  const char* Path() const override { return IMG_PAth; }
  engine::Vec2 Place(int i) const override { return {AllPosX[i], AllPosY[i]}; }
  void BindItem(engine::Object& item) override;
  void InitializeGame() override;
  std::string QuestionLine() const override;
  engine::Routine PlaySound(std::string colour, std::string name) override;
  void StartHint() override;
  engine::TextMesh* Label() const override;
  void Start() override;

 private:
  void MoveIn();
  void MoveOut();
  void CheckDrag(engine::Object& item, engine::Vec3 point);
  void CheckAns(engine::Object& item, engine::Vec3 start);
  void Tutorial();
  float Xs(int i) const;

  std::vector<engine::tween::Tween> moves_;
  std::vector<engine::Vec3> scales_;
  engine::Vec3 Tutorial_startPoint, Tutorial_endPoint;
};

}  // namespace Zentaly::Games::Words
