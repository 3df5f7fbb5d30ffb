#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "core/pictures/data_provider.h"
#include "engine/animator/animator.h"
#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tween.h"
#include "games/questions/common/one_press.h"

namespace Zentaly::Games::Questions {

// What the two negation games share on their templates and in their answers to tests: the
// slots, the mascot, the label, the star and the hand, and the level as the child sees it.
class NegationGame : public engine::Component {
 public:
  static constexpr int Levels = 5;
  static constexpr float DropFrom = 12.0f;
  static constexpr float DropSeconds = 0.5f;
  static constexpr float PictureScale = 1.4f;
  static constexpr float HandOffset = 1.0f;
  static constexpr float HandBlinkSeconds = 0.25f;
  static constexpr float ExitDelay = 2.0f;
  static constexpr float EndDelay = 5.0f;

  // Template fields.
  engine::Handle<engine::Object> item1, item2, item3;
  engine::Handle<engine::Object> objectsPos;
  engine::Handle<engine::Animator> animalAnim;
  engine::Handle<engine::TextMesh> question;
  Prefab spawnStar;
  engine::Handle<engine::Object> tutorialHand;

  // What the child sees, for the end-to-end tests.
  const std::vector<engine::Handle<engine::Object>>& pictures() const { return Objects; }
  virtual bool IsAnswer(const engine::Object& picture) const = 0;
  bool Tappable(const engine::Object& picture) const;
  bool handShown() const;
  int level() const { return mainlevelNum; }
  int levels() const { return levels_; }
  const std::string& questionText() const { return questionText_; }

 protected:
  virtual void SetGame() = 0;
  virtual void addobjlisteners() = 0;
  // Builds the level's pictures above their slots, colliders `collidersOn`, and drops them
  // in one after another; addobjlisteners when the last has landed.
  void BuildPictures(const std::vector<std::shared_ptr<engine::Sprite>>& sprites, bool collidersOn);
  void SetQuestionText(const std::string& text);
  void ToggleColliders(bool on);
  void Play(const std::vector<std::string>& states);
  void PlayState(const std::string& state);
  void RightAnswer(engine::Object& picture);
  void WrongAnswer(engine::Object& picture);
  void Victory();
  void Leave();
  void EndGame();
  void exitobjects();
  void destroyObj();
  void ScheduleTapHand(float delay);
  void setTapHandPosition();
  void TappableHandTut();
  void killTweens();

  std::string gametype;
  std::vector<engine::Handle<engine::Object>> Objects;
  int mainlevelNum = 0;
  int levels_ = 0;
  std::string questionText_;
  bool showTapHand = true;
  bool playNextSound = false;
  std::string startAnim;
  std::vector<std::string> rightAnims, wrongAnims;
  float time = 4;
  engine::tween::Tween handTween;
  bool IsAlpha = false;
};

// Three pictures drop in, two of the named category and one of another; the child taps the
// one that is not of the named kind.
class NegationOfObj : public NegationGame {
 public:
  static constexpr int noOfObj = 3;

  bool IsAnswer(const engine::Object& picture) const override;
  // The three categories of a mode: the named one, then the two the odd picture comes from.
  static std::vector<std::string> Categories(const std::string& gameName);

  static std::optional<std::vector<std::string>> FetchImagesNames(int count, const std::string& category,
                                                                  const std::vector<std::string>& exclusions);

 protected:
  void Start() override;
  void SetGame() override;
  void addobjlisteners() override;

 private:
  void GetImagesFromDB();
  void OnImagesLoaded(CommonData::SpriteSets sets);
  void createObjects();
  void setQuestion();
  void PlayInstruction();
  void PlayInstWord();
  void InvokeToggleCollider();
  void CheckIfCorrect(engine::Object& picture);

  std::string quesText;
  std::string word_;
  std::vector<std::string> AllQuestion;
  std::vector<std::shared_ptr<engine::Sprite>> poolA_, poolB_;
  std::vector<std::shared_ptr<engine::Sprite>> allObjectSprite;
  std::shared_ptr<engine::Sprite> currentLevelRightImage;
};

// Two pictures of one category with different objects; the question names one of them and
// the child taps the other.
class NegationOfObjTwoItems : public NegationGame {
 public:
  static constexpr int Pictures = 10;
  static constexpr float WordDelay = 2.2f;
  static constexpr float HandDelay = 5.0f;

  bool IsAnswer(const engine::Object& picture) const override;
  const std::string& selectedQuestion() const { return SelectedQuestion; }

 protected:
  void Start() override;
  void SetGame() override;
  void addobjlisteners() override;

 private:
  void OnComplete(CommonData::SpriteSets sets);
  bool checkforDuplicate();
  void setQuestionDynamic();
  void PlayInstruction();
  void PlayInstWord();
  void onClickAction(engine::Object& picture);
  void onDragStart(engine::Object& picture, engine::Vec3 point);
  void onPress(engine::Object& picture, engine::Vec3 localPos);
  void onRelease(engine::Object& picture, engine::Vec3 localPos);
  void CheckIfCorrect(engine::Object& picture);

  std::string category_;
  std::vector<std::shared_ptr<engine::Sprite>> gameSprites_;
  std::string SelectedQuestion;
  OnePress onePress_;
  bool answered_ = false;
};

}  // namespace Zentaly::Games::Questions
