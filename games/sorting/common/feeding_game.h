#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "games/sorting/common/sorting_skeleton.h"

namespace Zentaly::Games::Sorting {

// What the three feeding games share: characters that rise from below the screen, options
// the child drags onto them, the judgement of a drop by contact with a character, the
// character's reactions, the hint hand of the first level, three levels and the end.
// A game says what its pictures are, how a level is dealt and what makes a drop right.
class FeedingGame : public engine::Component {
 public:
  static constexpr int Levels = 3;
  // How far the characters rise into their places and sink out of them.
  static constexpr float RiseDistance = 8.2f;
  // The hint hand points this far above the character's place.
  static constexpr float HandAbove = 3.0f;

  // Template fields.
  engine::Handle<engine::Object> TargetTray;
  engine::Handle<engine::Object> OptionTray;
  engine::Handle<engine::Object> TutorialHand;

  int level() const { return ActivityCounter; }
  int remaining() const { return CorrectObjects; }
  const std::vector<engine::Handle<engine::Object>>& characters() const { return TargetTrayArray; }
  const std::vector<engine::Handle<engine::Object>>& options() const { return OptionTrayArray; }
  // Whether `option`, dropped on `character`, is what the character wants.
  virtual bool IsRight(engine::Object& character, engine::Object& option) const = 0;

 protected:
  void Start() override;

  // The one picture request of the game; its delivery goes to OnComplete.
  virtual void RequestPictures() = 0;
  virtual void OnComplete(SpriteSets sets);
  // Reads the characters and the options, once.
  virtual void ActivateLevel();
  virtual void initializeGame();
  // Deals the level: pictures on the options, the characters' wishes; false when nothing
  // can be dealt, which leaves the game.
  virtual bool setQuestion() = 0;
  virtual void ShowCloud() {}
  virtual void PlayInstruction() = 0;
  // The word a right drop says.
  virtual void PlayObjectSound(engine::Object& option) = 0;
  // Right drops a level needs.
  virtual int RightDropsPerLevel() const;
  // After the level's last right drop.
  virtual void OnLevelDone();
  // Where the hint hand starts and which character it points at; empty when none.
  virtual engine::Handle<engine::Object> HintOption() const;
  virtual engine::Handle<engine::Object> HintCharacter(engine::Object& option) const;
  // Whether a right drop lets the other options be dragged again once it has faded.
  virtual bool DragsAgainAfterRight() const { return true; }
  // As a level ends, before the characters sink or cheer.
  virtual void BeforeSwitch() {}

  void ToggleCollider(bool status);
  void ActivateCollider() { ToggleCollider(true); }
  // The level comes in: the characters rise, the options wait hidden and show after
  // `optionsAt` seconds, the prompt (when there is one) from `promptAt`.
  void BringLevelIn(float optionsAt, float promptAt = -1);
  void moveCharacterIn();
  void moveCharacterOut();
  void SetCharacterFalse();
  void TweenOption(float alpha);
  void setAlpha() { TweenOption(1); }
  void setCollidersActive();
  void CheckIfMatched(engine::Object& option, engine::Vec3 position);
  void SetOptionFalse();
  void PlayAnimation(const std::string& trigger, engine::Object& character);
  void PlayVictoryAnimation(const std::string& trigger);
  void switchActivity();
  void endGame();
  engine::Routine showtaphand(float waitTime);
  void checkAnsForTut();
  void Tutorial(engine::Vec3 start, engine::Vec3 end);
  void killTweens();
  // Shows `sprite` on `obj` under the name `name` (the name a drop is judged by).
  static void ShowPicture(engine::Object& obj, const SpriteRef& sprite, const std::string& name);
  void Leave(const std::string& why);

  std::vector<engine::Handle<engine::Object>> TargetTrayArray;
  std::vector<engine::Handle<engine::Object>> OptionTrayArray;
  SpriteSets gameImageSets;
  std::vector<SpriteRef> SelectedSprites;
  std::vector<float> StorePosition;
  int CorrectObjects = 0;
  int ActivityCounter = 0;
  engine::Handle<engine::Object> CurrentObject;
  engine::Vec3 originalPosition;
  engine::Handle<engine::Object> rightOption;
  engine::tween::Tween handTween;
  bool handStopped_ = false;  // the first right drop ends the hint for the whole game
};

}  // namespace Zentaly::Games::Sorting
