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

namespace Zentaly::Games::Patterns {

// Complete the sequence: a row starts with two pictures A and B; the child continues A, B,
// A, B by dragging pictures into the next empty place, and a character cheers or droops at
// each answer. The game name picks the pictures and the character's states.
class CompleteSequence : public engine::Component {
 public:
  using SpriteRef = std::shared_ptr<engine::Sprite>;
  static constexpr int Levels = 3;
  static constexpr float EndGameDelay = 5.0f;

  // Template fields.
  engine::Handle<engine::Object> displayTray;
  engine::Handle<engine::Object> optionTray;
  SpriteRef DefaultOptionSprite;
  engine::Handle<engine::Animator> PlayerCharacter;
  Prefab starAnim;
  engine::Handle<engine::Object> TutorialHand;

  const std::vector<engine::Handle<engine::Object>>& Places() const { return DisplayedObjectArray; }
  const std::vector<engine::Handle<engine::Object>>& Options() const { return DisplayedOptionArray; }
  int CorrectObjects() const { return CorrectObjects_; }
  int LevelCount() const { return levels_; }
  const std::vector<std::string>& RightAnims() const { return rightAnims; }
  const std::vector<std::string>& WrongAnims() const { return wrongAnims; }
  bool HandShown() const { return TutorialHand && TutorialHand->activeSelf(); }

  // The names a request for `count` pictures of `category` gives, without any that contains
  // one of `exclusion`; fewer than `count` when the category holds fewer.
  static std::vector<std::string> FetchImagesNames(int count, const std::string& category,
                                                   const std::vector<std::string>& exclusion);

 protected:
  void Start() override;

 private:
  void LoadGameSprites();
  void OnComplete(std::vector<std::vector<SpriteRef>> gameImageSets);
  void ActivateLevel();
  void InitializeGame();
  void ResetGame();
  void SetQuestion();
  void setSprites();
  void EnableOptions();
  void SetAlpha(float alphaVal);
  void ToggleCollider(bool status);
  void PlayInstruction();
  void StartTutorial();
  void Tutorial(engine::Vec3 startPos, engine::Vec3 endPos);
  void killTweens();
  void spawnStar();
  void Star(engine::Vec3 at);
  void FadeTarget();
  void levelManager();
  void endGame();
  engine::Routine SetAlphaToMax(float waitTime);
  engine::Routine WaitAndSwitch(float waitTime);
  void ObjectClicked(engine::Object& obj, engine::Vec3 pos);
  void CheckIfMatched(engine::Object& obj, engine::Vec3 pos);
  void PlayState(const std::vector<std::string>& states);
  // The pairs a level can use: two different pictures, neither of them excluded.
  std::vector<std::vector<SpriteRef>> UsablePairs(const std::vector<std::string>& excluded) const;

  std::string GAME_TYPE;
  std::vector<std::vector<SpriteRef>> gameImageSets;
  std::vector<std::string> AllQuestion;
  std::vector<std::vector<SpriteRef>> localGameImageSets;
  std::vector<SpriteRef> SelectedSprites;
  std::vector<engine::Handle<engine::Object>> DisplayedObjectArray, DisplayedOptionArray;
  int CorrectObjects_ = 0;
  int CategoryCount = 2;
  int GameCounter = 0;  // levels finished; the game's own count, not the shared counter
  int levels_ = Levels;
  std::vector<std::string> rightAnims, wrongAnims;
  float setTime = 5;
  engine::tween::Tween handTween;
};

}  // namespace Zentaly::Games::Patterns
