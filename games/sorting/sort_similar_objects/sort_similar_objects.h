#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "games/sorting/common/sorting_tray.h"

namespace engine {
class Animator;
}

namespace Zentaly::Games::Sorting {

// Collect the matching pictures: a train or a child drives in with a box, a sample picture
// is shown, and the child drags the picture like it (or every fruit, or every animal) of
// four into the box, where it drops in; the visitor drives out after each level. Three
// levels, then the victory. Three list entries choose what matches.
class SortSimilarObjects : public SortingTray {
 public:
  static constexpr int Levels = 3;
  static constexpr float HandScale = 0.6f;  // our hand picture is smaller than the design's

  // Template fields, one entry per variant: the box that takes the drops, the visitor that
  // brings it, the visitor's animator, the background.
  std::vector<engine::Handle<engine::Object>> AllTargetTray;
  std::vector<engine::Handle<engine::Object>> player;
  std::vector<engine::Handle<engine::Animator>> PlayerCharacter;
  std::vector<SpriteRef> AllBg;
  engine::Handle<engine::Object> Cloud;
  engine::Handle<engine::Object> DisplaySprite;  // the sample
  engine::Handle<engine::Object> TweenSprite;    // the picture that drops into the box
  engine::Handle<engine::Object> BG;
  // Per variant: the sample's local place, the dropping picture's start (local) and the
  // world height it drops to.
  std::vector<engine::Vec3> DisplayObjectPosition;
  std::vector<engine::Vec3> TweenObjectPosition;
  std::vector<float> TweenToPosition;

  int activity() const { return ActivityCounter; }
  int rightLeft() const { return CorrectAnsCount; }
  engine::Object* target() const { return target_.Get(); }
  // Whether a picture is one the box takes in this level.
  bool IsRight(const std::string& pictureName) const;

 protected:
  void Start() override;

 private:
  std::vector<std::string> JudgedValues(const std::string& pictureName) const override;
  void OnComplete(SpriteSets sets) override;
  void CheckIfMatched(engine::Object& option, engine::Vec3 position) override;
  void ObjectClicked(engine::Object& option, engine::Vec3 position) override;
  void LoadGameSprites();
  void LoadRandomSprites();
  void ActivateLevel();
  void initializeGame();
  void resetGame();
  void moveTrain(const std::string& type);
  void KillPlayerTween();
  void setQuestion();
  void ActivateCollider();
  void PlayInstruction();
  void PlayInstWord();
  void StartTutorial();
  void ObjectPlaced();
  void SwitchActivity();
  void Trigger(const std::string& name);

  engine::Handle<engine::Object> target_;
  int ActivityCounter = 0;
  int CorrectAnsCount = 0;
  bool playNextSound = false;
  engine::Vec3 SelectedObjectScale{1, 1, 1};
  engine::Vec3 DisplayObjectScale{1, 1, 1};
  engine::Handle<engine::Object> dragged_;
  engine::tween::Tween playerTween;
};

}  // namespace Zentaly::Games::Sorting
