#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "games/patterns/common/ordering_game.h"
#include "games/patterns/letter_bulbs/bulb.h"

namespace Zentaly::Games::Patterns {

// Letters on bulbs: a row of light bulbs with a run of letters slides down, two of its
// sockets empty; the child screws the two missing letters in from a row of option bulbs,
// and every bulb of the finished run says its letter and lights up.
class GameHandler_CharacterSeriation : public OrderingGame {
 public:
  using SpriteRef = std::shared_ptr<engine::Sprite>;

  // Template fields.
  engine::Handle<engine::Object> bulbsSet, optionsSet;
  SpriteRef BULB_NORMAL, BULB_GLOW;

  const std::vector<engine::Handle<Bulb>>& Bulbs() const { return bulbs; }
  const std::vector<engine::Handle<Bulb>>& OptionBulbs() const { return options; }
  const std::string& Run() const { return currentQuestionSet; }
  const std::string& OptionLetters() const { return currentOptionSet; }

 protected:
  void Start() override;

 private:
  void StartGame();
  void GenerateData();
  void AnimateObjects();
  void onBeginDrag(engine::Object& option, engine::Vec3 pos);
  void OnBulbPlaced(engine::Object& option, engine::Vec3 originalPos);
  void OnRightMatch(engine::Handle<Bulb> matchedBulb, engine::Handle<engine::Object> option, engine::Vec3 originalPos);
  void OnWrong(engine::Object& option, engine::Vec3 originalPos);
  void CheckForGameComplete();
  void AfterGameComplete();
  void ClearGameScene();
  static void Raise(engine::Object& option, int by);

  const int ASCII_A = 65, ASCII_Z = 90;
  std::vector<engine::Handle<Bulb>> bulbs, options;
  float screenHeight = 10;
  std::string currentQuestionSet, currentOptionSet;
  int NO_OF_QUESTION = 2;
  int rightAnsCount = 0;
};

}  // namespace Zentaly::Games::Patterns
