#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/catalogue/prefab.h"
#include "core/pictures/data_provider.h"
#include "engine/core/engine.h"
#include "engine/core/pointer.h"
#include "engine/render/line_renderer.h"
#include "games/words/connect_the_dots/game_data_handler_ctda.h"

namespace Zentaly::Games::ConnectTheDotsAlphabets {

// Alphabet dots: the outline of a picture with dots named by letters; the child slides from
// each letter to the next, and the lines complete the picture. Five puzzles of one letter
// case ("ConnectTheDots_Lowercase" plays the small letters, any other name the capitals).
class GameHandler_CTDA : public engine::Component,
                         public engine::PointerDownHandler,
                         public engine::PointerUpHandler {
 public:
  using Segment = std::pair<std::string, std::string>;

  static constexpr int REPEAT_TIMES = 5;
  static constexpr const char* LowercaseName = "ConnectTheDots_Lowercase";
  static constexpr const char* InstructionSound = "Instructions/complete the puzzle_Nubo";
  const engine::Vec3 ZERO_SCALE{0.001f, 0.001f, 0.001f};

  // Template fields.
  engine::Handle<engine::Object> bg, card, patternObj;
  Prefab dot;
  Prefab probe;
  Prefab lineRenderer;
  Prefab spawnStar;
  CommonData::SpriteRef uppercaseBg, UppercaseCard, lowercaseBg, lowercaseCard;

  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;

  // What the child sees, for the end-to-end tests.
  GameType gameType() const { return GAME_TYPE; }
  const std::vector<CTDA_GameData>& gameDataList() const { return gameDataList_; }
  const std::vector<engine::Handle<engine::Object>>& dots() const { return dots_; }
  const std::vector<Segment>& patterns() const { return patterns_; }
  int answerLines() const;
  bool inputOn() const;

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  void Leave();
  void StartGame();
  void LoadGame();
  void GenerateLineRenderer(engine::Object& from);
  void OnRightLine(engine::Object& to);
  void PlayRandomCorrectSound();
  void PlayVictoryConfetti();
  void RemoveAnimations();
  void OnPuzzleOut();
  void EndGame();
  void SetListeners(bool status);
  void ClearPuzzle();

  GameType GAME_TYPE = GameType::Uppercase;
  std::vector<CTDA_GameData> gameDataList_;
  const CTDA_GameData* gameData = nullptr;
  std::vector<engine::Handle<engine::Object>> dots_;
  std::map<std::string, engine::Handle<engine::Object>> dotsByName_;
  std::vector<Segment> patterns_;
  std::vector<engine::Handle<engine::LineRenderer>> ansLineRenderers;
  engine::Handle<engine::Object> currentTouchObj;
  engine::Handle<engine::Object> currentSourcePoint;
  engine::Handle<engine::LineRenderer> currentLineRenderer;
  float screenWidth = 0, screenHeight = 0;
};

}  // namespace Zentaly::Games::ConnectTheDotsAlphabets
