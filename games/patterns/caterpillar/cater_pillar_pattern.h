#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "engine/animator/animator.h"
#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"

namespace engine {
class TextMesh;
}

namespace Zentaly::Games::Patterns {

// Caterpillar pattern: a caterpillar crawls in whose segments repeat a short run of letters,
// numbers or colours and end in blanks; the child drags the options that continue the run
// onto the blanks, and the caterpillar crawls out. Six levels, the last two with a run of
// three.
class CaterPillarPattern : public engine::Component {
 public:
  using SpriteRef = std::shared_ptr<engine::Sprite>;
  static constexpr int Levels = 6;
  static constexpr float EndGameDelay = 5.0f;

  // Template fields.
  engine::Handle<engine::Object> displayTray;
  engine::Handle<engine::Object> optionTray;
  std::vector<SpriteRef> SelectedSprites;
  std::vector<engine::Color> Colour;  // four, whose red channels name them
  SpriteRef DefaultOptionSprite;
  engine::Handle<engine::Object> Bg;
  SpriteRef BgSprite;
  engine::Handle<engine::Animator> PlayerCharacter;
  Prefab starAnim;
  engine::Handle<engine::Object> TutorialHand;

  // The colour word that a segment's red channel names.
  static std::string ColourWordOf(float red);

  int GameType() const { return GAME_TYPE; }
  int Level() const { return GameCounter_; }
  int BlanksLeft() const { return CorrectObjects; }
  const std::vector<engine::Handle<engine::Object>>& Segments() const { return DisplayedObjectArray; }
  const std::vector<engine::Handle<engine::Object>>& Options() const { return DisplayedOptionArray; }
  bool HandShown() const { return TutorialHand && TutorialHand->activeSelf(); }
  // The label of a segment or of an option.
  static engine::TextMesh* SegmentLabel(const engine::Object& segment);
  static engine::TextMesh* OptionLabel(const engine::Object& option);

 protected:
  void Start() override;

 private:
  bool ActivateLevel();
  void initializeGame();
  void ResetGame();
  void SetQuestion(int optionCount);
  void chooseColour(int optionCount);
  void setText(int optionCount);
  void placeOption(int count);
  void movePlayerIn();
  void movePlayerOut();
  void KillPlayerTween();
  void SetAlpha(float alphaVal);
  void setActiveChild(int count);
  void ToggleCollider(bool status);
  void PlayInstruction();
  void StartTutorial();
  void Tutorial(engine::Vec3 startPos, engine::Vec3 endPos);
  void killTweens();
  void playColorSound(float Numb);
  void spawnStar(engine::Vec3 spawnPoint);
  void PlayAnimation(const std::string& name);
  void levelManager();
  void endGame();
  void ObjectClicked(engine::Object& obj, engine::Vec3 pos);
  void CheckIfMatched(engine::Object& obj, engine::Vec3 pos);
  engine::Routine SetAlphaToMax(float waitTime);
  engine::Routine WaitAndSwitch(float waitTime);
  float ScreenEdgeX(float screenX) const;

  std::vector<engine::Handle<engine::Object>> DisplayedObjectArray, DisplayedOptionArray;
  std::vector<std::string> textArray;
  std::vector<engine::Color> colourArray;
  int GAME_TYPE = 0;
  // The game's own count of finished levels (0 to 5), apart from the host's level counter.
  int GameCounter_ = 0;
  int CorrectObjects = 0;
  engine::tween::Tween PlayerTween, handTween;
};

}  // namespace Zentaly::Games::Patterns
