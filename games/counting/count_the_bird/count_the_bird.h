#pragma once

#include <array>
#include <vector>

#include "games/counting/common/counting_game.h"

namespace Zentaly::Games::Counting {

// One to six birds fly down onto a row; the child taps the bubble that shows how many
// there are. Three wrong taps in a level count the birds aloud. Four levels.
class CountTheBird : public CountingGame {
 public:
  // Template fields.
  std::vector<Prefab> birdTemplateList;
  engine::Handle<engine::Object> birdsGameObj;
  engine::Handle<engine::Object> numberBubbleGameObj;
  engine::Handle<engine::Object> quesCanvas;

  static constexpr std::array<float, 6> startPoint = {0, -1.5f, -3, -4.5f, -6, -7.5f};
  static constexpr float SPACE = 3;
  static constexpr int GAME_REPETITION = 4;
  static constexpr const char* CountLabel = "Canvas/Count";
  static constexpr const char* Question = "Instructions/how many birds do you see_Nubo";

  int answer() const { return noOfBirds; }
  int level() const { return levelNo; }
  const std::vector<engine::Handle<engine::Object>>& birds() const { return instantiatedBirds; }
  // The question stands and the bubbles take taps.
  bool asking() const { return inputOpen(); }

 protected:
  void Start() override;
  void ToggleCollider(bool status) override;

 private:
  void StartGame();
  void SetBirds();
  void SetNumberBubble();
  void BubbleEntry();
  void QuestionEntry();
  void OnClick(engine::Object& bubble);
  void OnDrag(engine::Object&, engine::Vec3) {}
  void OnCompleteDrag(engine::Object& bubble, engine::Vec3) { OnClick(bubble); }
  void PlaySound();
  void PlayWrongAnimation();
  void NarrateSequence();
  void AfterNarration();
  void BirdsLanded();
  void ResetGame();
  void BubblesOut();
  void BirdsOut();
  engine::Object* Bubble(int i) const;
  int BubbleCount() const;

  engine::Vec3 BUBBLE_ORIGINAL_POS;
  engine::Vec3 BUBBLE_EXIT_POS;
  int levelNo = 0;
  int noOfBirds = 0;
  Prefab currentBirdTemplate;
  std::vector<engine::Handle<engine::Object>> instantiatedBirds;
  std::vector<int> bubbleNumberList;
  engine::Handle<engine::Object> selectedObj;
  int wrongClickCount = 0;
  int wrongTweenCounter = 0;
  engine::Handle<engine::Object> wiggling_;  // the bubble the running wiggle turns
};

}  // namespace Zentaly::Games::Counting
