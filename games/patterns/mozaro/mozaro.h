#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "engine/core/engine.h"
#include "engine/render/sprite.h"

namespace Zentaly::Games::Patterns {

// Scene picture puzzle: a scene is shown with its pieces missing; up to three pieces at a
// time wait on the option places while the places they belong to show as black
// silhouettes, and the child drags each piece home. The pictures, pieces and places are
// objects of the template, so every scene has a template of its own; the game name only
// says how many pictures are played.
class Mozaro : public engine::Component {
 public:
  // Template fields. Child 0 of the component's object holds the display tray (the
  // pictures in play order; a picture's children are its places, each named like the
  // sprite of its piece) and the background extras (one per picture).
  engine::Handle<engine::Object> optionTray;  // its three children are the options
  Prefab starAnim;

  static constexpr int Options = 3;
  static constexpr float EndGameDelay = 7.0f;

  // How many pictures the game name plays (4 for a name outside the table).
  static int PicturesFor(const std::string& gameName);
  // The word said for a piece: field 1 of its name, a few names said as children say them.
  static std::string SpokenWord(const std::string& spriteName);

  // What tests read.
  int gameCounter() const { return _gameCounter; }
  int totalObjects() const { return _totalObjects; }
  int picturesToPlay() const { return _picturesToPlay; }
  engine::Object* currentPicture() const;
  const std::vector<engine::Handle<engine::Object>>& options() const { return _optionTrayArray; }
  const std::vector<engine::Handle<engine::Object>>& targets() const { return _targetTrayArray; }
  const std::vector<engine::Handle<engine::Object>>& batchTargets() const { return _selectedTarget; }

 protected:
  // What the jigsaw sibling does differently.
  struct Variant {
    engine::Color waiting{0, 0, 0, 0.5f};  // places before their piece is dealt
    engine::Color batchFrom{0, 0, 0, 0};   // places of a batch, fading in ...
    float batchAlpha = 1;                  // ... to this alpha
    bool speaksWords = true;
    bool showsHand = true;
    float endDelay = EndGameDelay;
    // Names of the delayed calls, after the methods they call.
    const char* setOptionSpriteCall = "SetOptionSprite";
    const char* setGameCall = "SetGame";
    const char* endGameCall = "EndGame";
  };
  Variant variant_;
  int holderChild_ = 0;  // the child of the component's object that holds the pictures

  void Start() override;
  // The number of pictures the running entry plays.
  virtual int PicturesToPlay(const std::string& gameName);

 private:
  void SetGame();
  void ActivateLevel();
  void ResetGame();
  void SetQuestion();
  void SetOptionSprite();
  void SpawnSelectedItem();
  void PlayInstruction();
  void StartTutorial();
  void Tutorial(engine::Vec3 from, engine::Vec3 to);
  void HideHand();
  void ToggleCollider(bool status);
  void ActivateCollider();
  void ObjectClicked(engine::Object& obj, engine::Vec3 pos);
  void RotateObject(engine::Object& piece, const engine::Object& slot);
  void CheckIfMatched(engine::Object& obj, engine::Vec3 pos);
  void SpeakPiece(const std::string& spriteName);
  void ObjectMoved();
  void ObjectScaleBack();
  void SpawnStar(engine::Vec3 spawnPoint);
  void SpawnAllStar();
  void PlayWrongAnimation();
  void MoveToPosition();
  void BackToPosition();
  void PrepareToEnd();
  void EndGame();
  engine::Object* FirstTargetNamed(const std::string& name) const;

  engine::Handle<engine::Object> _displayTray, _bgExtras;
  std::vector<engine::Handle<engine::Object>> _optionTrayArray, _targetTrayArray, _selectedTarget;
  std::vector<int> _allSetArray;
  std::vector<std::shared_ptr<engine::Sprite>> _selectedSprites;
  int _gameType = 0;
  int _picturesToPlay = 0;
  int _gameCounter = 0;
  int _totalObjects = 0, _tempObjectCounter = 0, _counterFor3 = 0;
  engine::Handle<engine::Object> _selectedOption, _matchedTarget;
  engine::Vec3 _currentBlockPosition, _storeScale, _storePosition, _slotScale;
  int _wrongTweenCounter = 0;
  bool _canShowTutorial = true;
  bool _pieceTravelling = false;  // from a drop until the piece is placed or back
};

// The same game for the jigsaw entry: the places stay invisible (the picture or its
// background extra shows where they are), no word is said, no hand is shown and four
// pictures are played.
class mozaroJigsaw : public Mozaro {  // NOLINT: the class keeps its authors' name
 public:
  // Template fields: the values "Mozaro_Jigsaw" resets to 0.
  int GAME_TYPE = 0;
  int GameChild = 0;

  static constexpr float EndGameDelay = 5.0f;

  mozaroJigsaw();

 protected:
  int PicturesToPlay(const std::string& gameName) override;
};

}  // namespace Zentaly::Games::Patterns
