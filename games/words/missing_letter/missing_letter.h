#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "core/pictures/data_provider.h"
#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "games/words/common/pictured_words.h"

namespace Zentaly::Games::Words {

// Missing letter: a three-letter word is laid out as three letter tiles, one of them an
// empty gap; the child drags the right letter from four option tiles into the gap. A wrong
// letter shakes, goes back and stays dimmed and out of play for the rest of the level.
// Five levels, then the victory.
class MissingLetter : public engine::Component {
 public:
  using SpriteRef = CommonData::SpriteRef;

  static constexpr int Levels = 5;
  static constexpr int WordLength = 3;
  static constexpr int OptionCount = 4;
  static constexpr const char* InstructionSound = "Instructions/fill the missing letter_Nubo";
  // The pictured words, one per row; the word is field 1 of the picture name.
  static constexpr const std::array<const char*, 12>& ImageSets = PicturedWords;

  // Template fields.
  std::vector<engine::Handle<engine::Object>> wordPositions;    // left to right
  std::vector<engine::Handle<engine::Object>> optionPositions;  // four
  std::vector<SpriteRef> optionSprite;                          // tile backgrounds, four or more
  SpriteRef missingSprite;
  engine::Handle<engine::Object> word;
  Prefab spawnStar;
  engine::Handle<engine::Object> tutorialHand;

  int level() const { return mainLevelNum; }
  const std::string& selectedImage() const { return selectedImg; }
  const std::string& hiddenLetter() const { return hiddenLetterSprite; }
  const engine::Handle<engine::Object>& gap() const { return missingLetterSprite; }
  // The sprite name a tile's letter child shows ("" when empty).
  static std::string LetterOf(const engine::Object& tile);
  bool Dimmed(int option) const { return option >= 0 && option < OptionCount && dimmed_[option]; }

 protected:
  void Start() override;

 private:
  void OnLettersLoaded(CommonData::SpriteSets sets);
  void Leave();
  void PlayGame();
  void SetGame();
  void fillOptions();
  void SetOptions();
  void StartHand();
  void CheckAnsForTut();
  void KillTweens();
  void onDragStart(engine::Object& tile, engine::Vec3 pos);
  void OnCompleteDrag(engine::Object& tile, engine::Vec3 pos);
  void playWrongAnimation(engine::Object& tile, int option);
  void PlayLetterAudio();
  void PlayObjSoundFromImageName();
  void ResetGame();
  void EndGame();
  void SetOptionColliders(bool on);
  void SetOrders(engine::Object& tile, int tileOrder);
  SpriteRef FindLetter(char letter) const;
  bool Spellable(const std::string& word) const;
  int OptionIndex(const engine::Object& tile) const;

  CommonData::SpriteSets gameImageSets;
  std::vector<SpriteRef> selectedSprites;
  std::string selectedImg;
  std::string answerWord;
  char hidden = 0;
  std::string hiddenLetterSprite;
  engine::Handle<engine::Object> missingLetterSprite;
  std::vector<SpriteRef> optionLetters;
  bool dragstate = false;
  engine::Vec3 startpos;
  engine::tween::Tween handTween;
  bool handOn_ = false;
  int mainLevelNum = 0;
  std::array<bool, OptionCount> dimmed_{};
};

}  // namespace Zentaly::Games::Words
