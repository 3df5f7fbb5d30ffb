#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "core/pictures/data_provider.h"
#include "engine/animator/animator.h"
#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"

namespace Zentaly::Games::Yes_No_Questions {

// A mascot by a board; one picture at a time grows under a written question ("Can you eat
// this?", "Is this used in school?", "Is this used on playground?") and the child presses
// YES or NO. Five pictures make a game.
class GameHandler : public engine::Component {
 public:
  static constexpr int _gameLevels = 5;
  static constexpr float ButtonX = 7.0f;
  static constexpr float ButtonMargin = 0.3f;
  static constexpr float ButtonSeconds = 0.5f;
  static constexpr float GrowSeconds = 1.0f;
  static constexpr float ItemScale = 1.3f;
  static constexpr float FadeSeconds = 1.0f;
  static constexpr float WrongSeconds = 0.75f;
  static constexpr float EndDelay = 3.0f;
  static constexpr const char* IMG_PAth = "Yes_No_Playground";
  // The mascot walks in by the board while the first picture waits.
  static constexpr const char* PandaEntry = "Panda_entry";
  static constexpr const char* HippoEntry = "Hippo_entry";
  static const std::vector<std::vector<std::string>>& categoryList();
  static const std::vector<std::string>& PlaygroundCorrectImgNames();
  static const std::vector<std::string>& PlaygroundWrongImgNames();
  static const char* QuestionText(int gameType);

  // Template fields.
  engine::Handle<engine::Object> bgFood, bgSchool, bgPlayground;
  engine::Handle<engine::Object> board, boardSchool, clock, books;
  engine::Handle<engine::Object> panda, hippo;
  engine::Handle<engine::Animator> PandaAnim, HippoAnim;
  engine::Handle<engine::Object> item;
  engine::Handle<engine::Object> text;
  engine::Handle<engine::Object> yesButton, noButton;
  Prefab spawnStar;

  // What the child sees, for the end-to-end tests.
  int gameType() const { return _gameType; }
  int level() const { return _levelCount; }
  int levels() const { return levels_; }
  // The button that answers the current picture.
  engine::Object* answer() const;
  bool Pressable(const engine::Object& button) const;
  const std::string& question() const { return question_; }

 protected:
  void Start() override;

 private:
  void LoadGameSprites();
  void OnComplete(CommonData::SpriteSets sets);
  void Leave();
  void InitializeGame();
  void SetScreen();
  engine::Routine SetScreenAfterCharacterEnters();
  void SetColliders(bool on);
  void CheckIfCorrectAnswerClicked(engine::Object& button);
  void CheckIfWrongAnswerClicked(engine::Object& button);
  void Pressed(engine::Object& button, bool yes);
  void NextPicture();
  void endGame();
  engine::Animator* Mascot() const;
  bool IsYes(int picture) const;

  int _gameType = 0;
  std::vector<std::string> _imageNames;
  std::vector<std::shared_ptr<engine::Sprite>> _localGameImageSets;
  std::vector<std::string> _objClassName;
  int _levelCount = 0;
  int levels_ = 0;
  bool _isCorrect = false, _isWrong = false;
  std::string question_;
  float buttonX_ = ButtonX;
};

}  // namespace Zentaly::Games::Yes_No_Questions
