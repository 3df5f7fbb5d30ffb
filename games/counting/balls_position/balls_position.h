#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/counting/common/counting_game.h"

namespace Zentaly::Games::Counting {

// Eight numbered balls at fixed places; the narrator names a number and the child taps
// the ball that shows it. Five levels. The component's object holds the balls (children
// 0 to 7, each with its number at child 0 of child 0) and, last, the question panel.
class BallsPosition : public CountingGame {
 public:
  static constexpr std::array<int, 8> AllPosX = {-6, 0, 3, -5, 0, -2, 6, 7};
  static constexpr std::array<int, 8> AllPosY = {1, 2, -1, -4, -4, -1, -4, 1};
  static constexpr float BallScale = 0.7f;
  static constexpr int Levels = 5;

  // The number asked, kept class-wide from one question to the next.
  static inline int a = 0;
  static inline std::string RandomNumber;

  const std::vector<engine::Handle<engine::Object>>& balls() const { return AllBalls; }
  int rightAnswers() const { return gameCount; }
  // This level's question has been asked (its number is the one being judged).
  bool asked() const { return asked_; }
  static std::string Number(engine::Object& ball);

 protected:
  void Start() override;
  void ToggleCollider(bool status) override { ColliderChange(status); }

 private:
  void InitializeGame();
  void SetText();
  engine::Routine PlaySound(std::string objName);
  void CheckClick(engine::Object& ball);
  void ColliderChange(bool status);
  void InvokeColliderChange();
  void ScaleZero();
  void BackToNormalColor();
  void endGame();
  engine::Object* QuestionLabel() const;

  std::vector<engine::Handle<engine::Object>> AllBalls;
  int gameCount = 0;
  bool asked_ = false;
  float squeeze_ = 1.0f;
};

}  // namespace Zentaly::Games::Counting
