#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/catalogue/prefab.h"
#include "engine/core/engine.h"
#include "games/words/complete_the_spelling/game_data_cts.h"

namespace Zentaly::Games::CompleteTheSpelling {

// Complete the spelling: a picture and its name in letter slots, two of them empty; the
// child drags the two missing letters from four tiles into their slots. Five levels, each a
// different picture of the category the game name chooses.
class GameHandler_CTS : public engine::Component {
 public:
  using SpriteRef = CommonData::SpriteRef;

  static constexpr int REPEAT_TIMES = 5;
  static constexpr float DEFAULT_ANIM_DURATION = 0.5f;
  static constexpr float END_ANIMATION_DURATION = 5.0f;
  static constexpr const char* ALPHABETS_DIR = "Alphabets/";
  static constexpr engine::Vec3 ZERO_SCALE{0.001f, 0.001f, 0.001f};
  static constexpr engine::Vec3 OBJ_SCALE{1.5f, 1.5f, 1.5f};
  static constexpr engine::Color ALPHA_COLOR{1, 1, 1, 0};
  static constexpr engine::Color NORMAL_COLOR{1, 1, 1, 1};
  static constexpr const char* InstructionSound = "Instructions/fill the missing letter_Nubo";
  static constexpr int DragOrder = 100;

  // Template fields.
  engine::Handle<engine::Object> bg;
  engine::Handle<engine::Object> displayPicture;
  engine::Handle<engine::Object> quesSet;    // carries WordHandler_CTS; children are the slots
  engine::Handle<engine::Object> optionSet;  // the panel; children are the four option tiles
  Prefab spawnStar;
  CTS_GameData ctsAnimals, ctsBirds, ctsFruits, ctsFurnitures, ctsVegetables;

  // What the child sees, for the end-to-end tests.
  int levels() const { return static_cast<int>(allGameDataList.size()); }
  const GameData_CTS* level() const { return hasLevel_ ? &currentGameDataList : nullptr; }
  // The letter an open slot wants ('\0' for a filled or hidden one).
  char Wants(const engine::Object& slot) const;
  bool Draggable(const engine::Object& tile) const;
  // The letter a tile or slot shows ('\0' for none or the empty block).
  static char LetterShown(const engine::Object& obj);
  const CTS_GameData* look() const { return gameUiData; }

 protected:
  void Start() override;

 private:
  void OnComplete(CommonData::SpriteSets sets);
  void StartGame();
  void ResetGame();
  void SetQuestionSprite();
  SpriteRef GetCharSprite(char letter) const;
  SpriteRef PictureSprite(const std::string& name) const;
  void SetDisplayPicture();
  void EntryAnimObjects();
  void OnBeginDrag(engine::Object& tile, engine::Vec3 localPos);
  void OnCompleteDrag(engine::Object& tile, engine::Vec3 localPos);
  void CorrectAns(engine::Object& tile, engine::Object& slot, engine::Vec3 homeLocal);
  void AfterRightMatch();
  void OnGameComplete();
  void PlayObjSoundFromImageName();
  void PlayCompletionSound();
  void RemoveObjectsAnim();
  void EndGame();
  void Leave();
  void SetOptionColliders(bool on);
  bool Playable(const GameData_CTS& level) const;

  std::string GAME_TYPE;
  std::map<std::string, CTS_GameData*> cts_gameData;
  CTS_GameData* gameUiData = nullptr;
  std::vector<GameData_CTS> allGameDataList;
  GameData_CTS currentGameDataList;
  bool hasLevel_ = false;
  std::vector<SpriteRef> gameSprites;
  // Open slot -> the letter sprite it wants, in word order.
  std::vector<std::pair<engine::Handle<engine::Object>, SpriteRef>> ansDict;
  bool isGamePaused = false;
  bool delivered_ = false;
};

}  // namespace Zentaly::Games::CompleteTheSpelling
