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

// Word spelling: a picture and three spellings of its name, the right one and two
// scrambles; the child taps the right one. A wrong spelling dims and answers no more for
// the rest of the level. Six levels with six different pictures, then the victory.
class WordSpelling : public engine::Component {
 public:
  using SpriteRef = CommonData::SpriteRef;

  static constexpr int Levels = 6;
  static constexpr int OptionCount = 3;
  static constexpr const char* InstructionSound = "Instructions/Choose the correct answer_Nubo";
  static constexpr const char* WrongName = "wrong";
  static constexpr float GrowSeconds = 1.0f;
  static constexpr float HandScale = 0.4f;
  static constexpr float HandDrop = 1.0f;
  static constexpr float HandBlinkSeconds = 0.25f;
  static constexpr float RightScale = 1.2f;
  static constexpr float RightScaleSeconds = 0.5f;
  static constexpr float SwitchDelay = 1.0f;
  static constexpr float NextLevelDelay = 1.0f;
  static constexpr float WrongAlpha = 0.5f;
  static constexpr float WrongFadeSeconds = 0.5f;
  static constexpr float WrongColliderDelay = 0.51f;
  static constexpr float EndDelay = 5.0f;

  // Template fields.
  engine::Handle<engine::Object> DisplayImage;
  engine::Handle<engine::Object> OptionTray;  // three options, each with three letter children
  Prefab starAnim;
  engine::Handle<engine::Object> TutorialHand;  // the blinking sprite is child 0 of its child 0

  // The pictured words, one per row, and their spellings ("right$scramble$scramble").
  static constexpr const std::array<const char*, 12>& ImageSets = PicturedWords;
  static const std::array<const char*, 12> OptionSets;

  // What the child sees, for the end-to-end tests.
  int level() const { return ActivityCounter; }
  int levels() const { return levels_; }
  const std::vector<engine::Handle<engine::Object>>& options() const { return OptionTrayArray; }
  // The word the level's picture shows ("" before the first level).
  std::string answer() const;
  bool Tappable(const engine::Object& option) const;
  bool handShown() const;

 protected:
  void Start() override;

 private:
  void OnPicturesLoaded(CommonData::SpriteSets sets);
  void OnLettersLoaded(CommonData::SpriteSets sets);
  void ActivateLevel();
  void initializeGame();
  void SetTextSprites(int row);
  void TweenImage();
  void PlayInstruction();
  void TweenOptions();
  void ActivateCollider();
  void ShowHand();
  void TappableHandTut();
  void StopHand();
  void OptionPressed(engine::Object& option, engine::Vec3 localPos);
  void ObjectClicked(engine::Object& option, engine::Vec3 point);
  void ObjectClicked2(engine::Object& option);
  void BackToOriginalScale();
  void FadeOutOption(engine::Object& option);
  void switchActivity();
  void endGame();
  void Leave();
  void SetColliders(bool on);
  SpriteRef FindLetter(char letter) const;
  int RowOf(const std::string& pictureName) const;

  std::vector<engine::Handle<engine::Object>> OptionTrayArray;
  // The level order: delivered pictures of the table whose letters all arrived, shuffled.
  std::vector<SpriteRef> levelPictures_;
  int levels_ = 0;
  int ActivityCounter = 0;
  int ImageType = 0;
  std::vector<SpriteRef> SelectedSprites;
  std::vector<SpriteRef> LetterSprites;
  engine::Handle<engine::Object> CurrentClicked;
  // The press whose first drag report has not answered yet: a held press answers once.
  engine::Handle<engine::Object> freshPress_;
  engine::tween::Tween handTween;
  bool IsAlpha = false;
  bool handOn_ = false;
  engine::Vec3 imageScale_{1, 1, 1};
  engine::Vec3 optionScale_{1, 1, 1};
};

}  // namespace Zentaly::Games::Words
