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

namespace Zentaly::Games::ConnectTheDots {

// The level list of one card size: each level a text of segments "a-b" joined by "|".
struct Levels {
  std::vector<std::string> levels;
};

// One card size's look and levels.
struct CTDSet {
  engine::Color bgColor = engine::Color::White();
  CommonData::SpriteRef pencil;
  std::string JSON;  // {"levels": [...]}
};

// Copy the pattern: a question card draws lines between its numbered dots; the child draws
// the same lines on the answer card by sliding a finger from dot to dot. Three levels of
// one card size (4, 6 or 9 dots, from the number the game name begins with), shortest
// pattern first.
class GameHandler_CTD : public engine::Component,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler {
 public:
  using Segment = std::pair<int, int>;

  static constexpr int NO_OF_TIMES = 3;
  static constexpr int DefaultDots = 4;
  static constexpr const char* InstructionSound = "Instructions/copy the pattern_Nubo";
  const engine::Vec3 pencilRotationAngle{0, 0, 45};
  const engine::Vec3 SCALE_DOWN{0.0001f, 0.0001f, 0.0001f};

  // Template fields. Every card is a child of the game object with "Card" in its name;
  // its first N children are its dots in number order.
  engine::Handle<engine::Object> questionCard4Dots, answerCard4Dots;
  engine::Handle<engine::Object> questionCard6Dots, answerCard6Dots;
  engine::Handle<engine::Object> questionCard9Dots, answerCard9Dots;
  CTDSet CTD4Dots, CTD6Dots, CTD9Dots;
  engine::Handle<engine::Object> pencil;
  Prefab lineRenderer;
  Prefab probe;
  Prefab spawnStar;

  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;

  // The dot count a game name asks for: the number before its first "_", else 4.
  static int DotsOf(const std::string& gameName);
  // The segments of a level text whose dots lie in 1..dots; the rest are left out.
  static std::vector<Segment> FetchLevelDetails(const std::string& level, int dots);
  static bool CompareLength(const std::string& a, const std::string& b) { return a.size() < b.size(); }

  // What the child sees, for the end-to-end tests.
  int gameType() const { return GAME_TYPE; }
  const engine::Handle<engine::Object>& questionCard() const { return questionCard_; }
  const engine::Handle<engine::Object>& answerCard() const { return answerCard_; }
  const std::map<std::string, engine::Handle<engine::Object>>& answerDots() const { return answerDots_; }
  const std::vector<Segment>& patterns() const { return patterns_; }
  const std::vector<std::string>& allLevels() const { return allLevels_; }
  int answerLines() const;
  int questionLines() const;
  bool inputOn() const;
  bool drawing() const { return static_cast<bool>(currentTouchObj); }

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  void Leave();
  void StartGame();
  void SetQuestion();
  void AnimateCards();
  void OnCardsSettled();
  void GenerateLineRenderer(int dot);
  void OnRightLine(int dot);
  void RemoveAnimations();
  void OnCardsOut();
  void EndGame();
  void SetListeners(bool status);
  static void MapDots(const engine::Handle<engine::Object>& card, int n,
                      std::map<std::string, engine::Handle<engine::Object>>& out);

  int GAME_TYPE = DefaultDots;
  engine::Handle<engine::Object> questionCard_, answerCard_;
  std::map<std::string, engine::Handle<engine::Object>> questionDots_, answerDots_;
  std::vector<std::string> allLevels_;
  std::vector<Segment> patterns_;
  std::vector<engine::Handle<engine::LineRenderer>> quesLineRenderers, ansLineRenderers;
  engine::Handle<engine::Object> currentTouchObj;
  int currentSourcePoint = 0;
  engine::Handle<engine::LineRenderer> currentLineRenderer;
  engine::Vec3 pencilOrgPos, quesCardPos, ansCardPos;
  float screenWidth = 0, screenHeight = 0;
};

}  // namespace Zentaly::Games::ConnectTheDots
