#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "engine/animator/animator.h"
#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tween.h"
#include "games/questions/common/one_press.h"

namespace Zentaly::Games::Questions {

// The narrator clip of every who, what and where question, one operation per mode; an
// index without a row plays nothing.
class Who_Questions_Sounds {
 public:
  static void ProfessionSound(int index);
  static void WhatSchoolSound(int index);
  static void WhatHomeSound(int index);
  static void WhatGeneralSound(int index);
  static void WhereSound(int index);
  // The clip key of a row, empty for an index without one (tests and the narration list).
  static std::string ClipKey(int mode, int index);
};

// One mode of the question tables: the text shown, the word said after the right answer
// and the clip sentence, row by row.
struct WhRow {
  const char* question;
  const char* answer;
  const char* clip;
};
const std::vector<WhRow>& WhModeRows(int mode);

// What the two question games share: three options on the tray, child 0 "Right" always
// holding the answer; a written and spoken question; a tap (or the first frame of a drag)
// answers. Six questions, then the victory.
class WhQuestionGame : public engine::Component {
 public:
  static constexpr int Levels = 6;
  static constexpr float FirstLevelDelay = 1.25f;
  static constexpr float FadeSeconds = 1.0f;
  static constexpr float ColliderDelay = 1.25f;
  static constexpr float HandDelay = 1.25f;
  static constexpr float HandScale = 0.4f;
  static constexpr float HandOffset = 2.0f;
  static constexpr float HandBlinkSeconds = 0.25f;
  static constexpr float PunchSeconds = 0.75f;
  static constexpr float HalfAlpha = 0.5f;
  static constexpr float RightScale = 1.1f;
  static constexpr float RightScaleSeconds = 0.2f;
  static constexpr float RightWait = 0.75f;
  static constexpr float FadeOutSeconds = 0.75f;
  static constexpr float NextLevelDelay = 0.2f;
  static constexpr float EndDelay = 5.0f;

  // Template fields.
  engine::Handle<engine::Object> OptionTray;
  engine::Handle<engine::TextMesh> textField;
  engine::Handle<engine::Animator> PlayerCharacter;
  engine::Handle<engine::Object> TutorialHand;
  Prefab starAnim;

  // What the child sees, for the end-to-end tests.
  const std::vector<engine::Handle<engine::Object>>& options() const { return OptionTrayArray; }
  bool Tappable(const engine::Object& option) const;
  bool handShown() const;
  int level() const { return ActivityCounter; }
  const std::string& question() const { return question_; }
  const std::string& answerWord() const { return SoundToPlay; }

 protected:
  void Start() override;

  // Chooses the mode from the game name (playing its idle state) and fills the pool.
  virtual void ChooseMode(const std::string& gameName) = 0;
  virtual void BuildPool() = 0;
  // Puts the level's pictures on the options and sets the question and its word.
  virtual void ShowLevel() = 0;
  virtual void PlayInstruction() = 0;
  virtual float WrongInstructionDelay() const { return 1.0f; }
  virtual float WrongColliderDelay() const { return 3.0f; }

  void SetStates(std::vector<std::string> right, std::vector<std::string> wrong, std::string victory,
                 const std::string& idle);
  engine::Object* Option(int i) const;

  std::vector<int> tempNumber;
  std::vector<engine::Handle<engine::Object>> OptionTrayArray;
  std::string SoundToPlay;
  std::string question_;
  int ActivityCounter = 0;

 private:
  void ActivateLevel();
  void initializeGame();
  void ImagesVisible();
  void ActivateCollider();
  void ShowTapHand();
  void setTapHandPosition();
  void TappableHandTut();
  void killTweens();
  void ObjectClicked(engine::Object& option);
  void ObjectClicked2(engine::Object& option, engine::Vec3 point);
  void ObjectPressed(engine::Object& option, engine::Vec3 localPos);
  void ObjectReleased(engine::Object& option, engine::Vec3 localPos);
  void RightAnswer(engine::Object& option);
  void WrongAnswer(engine::Object& option);
  void ObjectScaleBack();
  void addDelay();
  void SetAlphaToMin();
  void SwitchActivity();
  void endGame();
  void SetColliders(bool on);
  void PlayRandom(const std::vector<std::string>& states);

  std::vector<engine::Vec3> StoreOptionPos;
  std::vector<engine::Handle<engine::Object>> CurrentOptionsArray;
  engine::Handle<engine::Object> CurrentClickedObject;
  OnePress onePress_;
  bool isClicked = false;
  std::vector<std::string> rightAnims, wrongAnims;
  std::string victoryAnim_;
  engine::tween::Tween handTween;
  bool IsAlpha = false;
};

// Who does a job, what is used at school, at home, in general, and where things belong.
class WH_Who : public WhQuestionGame {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> AllSprite;

  int GAME_TYPE = 0;
  int QuestionNumber = 0;

 protected:
  void ChooseMode(const std::string& gameName) override;
  void BuildPool() override;
  void ShowLevel() override;
  void PlayInstruction() override;

 private:
  std::vector<std::string> SelectedQuestionCat, SelectedNameCat;
};

// "Who is <emotion>?" answered with one of three faces of one child.
class WH_Who_Emotions : public WhQuestionGame {
 public:
  static constexpr float NextSoundDelay = 1.0f;
  static const std::vector<std::string>& Emotions();

  std::vector<std::shared_ptr<engine::Sprite>> Boy1Sprites, Boy2Sprites, Girl1Sprites;

 protected:
  void ChooseMode(const std::string& gameName) override;
  void BuildPool() override;
  void ShowLevel() override;
  void PlayInstruction() override;
  float WrongInstructionDelay() const override { return 0.5f; }
  float WrongColliderDelay() const override { return 2.5f; }

 private:
  void PlayNextSound();
  // Per level the faces [answer, distractor 1, distractor 2].
  std::vector<std::vector<std::shared_ptr<engine::Sprite>>> AllSprite;
};

}  // namespace Zentaly::Games::Questions
