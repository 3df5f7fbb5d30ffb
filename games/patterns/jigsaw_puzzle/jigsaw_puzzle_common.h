#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"

namespace Zentaly::Games::Patterns {

// Jigsaw puzzles: a picture slides in from a random side, its pieces fly out to places
// around it and leave grey outlines behind, and the child drags each piece back onto its
// outline. A finished picture shows whole and slides out the way it came; three pictures
// make a game. The game name sets the layout type and the number of pieces.
class JigsawPuzzle_Common : public engine::Component {  // NOLINT: the class keeps its authors' name
 public:
  using SpriteRef = std::shared_ptr<engine::Sprite>;

  // Template fields.
  std::vector<SpriteRef> AllOriginalImages;      // whole pictures
  std::vector<SpriteRef> AllOptionImages;        // piece i of picture p at NumChild * p + i
  engine::Handle<engine::Object> OptionTray;     // the pieces, named like their slots
  engine::Handle<engine::Object> displayTray;    // the slots, then the background
  engine::Handle<engine::Object> OriginalImage;  // its first child shows the whole picture
  Prefab starAnim;
  engine::Handle<engine::Object> TutorialHand;

  static constexpr int PicturesPerGame = 3;
  static constexpr float EndGameDelay = 5.0f;

  struct Variant {
    int type;
    int pieces;
  };
  // The layout type and number of pieces of a game name; a name outside the eight plays
  // type 0 with four pieces, so the pieces always belong to the picture shown.
  static Variant VariantOf(const std::string& gameName);

  // What tests read.
  int gameType() const { return GAME_TYPE; }
  int numChild() const { return NumChild; }
  int activityCounter() const { return ActivityCounter; }
  int pictureShown() const { return shownPicture; }
  const std::vector<engine::Handle<engine::Object>>& Slots() const { return TargetTrayArray; }
  const std::vector<engine::Handle<engine::Object>>& Pieces() const { return OptionTrayArray; }
  engine::Object* Picture() const { return ImageChild.Get(); }
  engine::Object* BackgroundObject() const { return Background.Get(); }

 protected:
  void Start() override;

 private:
  void SetGameCategory();
  void ActivateLevel();
  void ResetGame();
  void setQuestion();
  void initializeGame();
  void setOptionSprite();
  void scaleAndPlace();
  void ToggleCollider(bool status);
  void ActivateAllColliders();
  void PlayInstruction();
  void StartTutorial();
  void Tutorial(engine::Vec3 startPos, engine::Vec3 endPos);
  void killTweens();
  void spawnStar(engine::Vec3 spawnPoint);
  void ObjectClicked(engine::Object& obj, engine::Vec3 pos);
  void CheckIfMatched(engine::Object& obj, engine::Vec3 pos);
  void playWrongAnimation();
  void moveToPosition();
  void BackToPosition();
  void DisplayOriginalImage();
  void removeCollider();
  void endGame();
  void SetBoxSize(engine::Object& piece, float side);

  int GAME_TYPE = 0;
  int NumChild = 0;
  int pictures = 0;  // pictures that arrived with all their pieces
  std::vector<int> AllImageArray;
  int ActivityCounter = 0;
  int shownPicture = -1;
  std::vector<engine::Handle<engine::Object>> TargetTrayArray, OptionTrayArray;
  engine::Handle<engine::Object> Background, ImageChild;
  int CounterFor3 = 0;
  std::vector<engine::Vec3> optionPosition;
  engine::Vec3 storeImagePosition, storeTweenPosition, storeOptionScale{1, 1, 1};
  engine::Handle<engine::Object> currentBlockClicked;
  engine::Vec3 currentBlockPosition;
  int wrongTweenCounter = 0;
  engine::tween::Tween handTween;
};

}  // namespace Zentaly::Games::Patterns
