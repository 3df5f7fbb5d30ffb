#pragma once

#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "core/pictures/data_provider.h"
#include "engine/core/engine.h"
#include "engine/tween/tween.h"

namespace engine {
class TemplateBuilder;
}

namespace Zentaly::Games::Matching {

// The memory card game: a grid of face-down cards hiding pairs of pictures, shown for a
// few seconds at the start of each level; the child turns two at a time, a pair stays up
// and its word is spoken, an unequal pair shakes and turns back. "2X2" plays 4 levels of
// 2 pairs, "2X3" 3 levels of 3 pairs.
class MMGameHandler : public engine::Component {
 public:
  static MMGameHandler* Instance() { return instance_.Get(); }

  // Template fields.
  // Entry 0 holds the child "2X2Obj", entry 1 "2X3Obj"; their children are the cards.
  std::vector<engine::Handle<engine::Object>> grid;
  Prefab stars;
  engine::Color bgColor1;
  engine::Color bgColor2;

  static constexpr const char* TemplateId = "Games/Matching/MemoryCards";
  static constexpr const char* Instruction = "Instructions/find the same pictures_Nubo";
  static constexpr float RevealSeconds = 7.0f;
  static constexpr float TutorialDelay = 7.0f;

  // Delivery of the pictures: one list per level.
  void OnComplete(CommonData::SpriteSets sets);
  // A card was tapped.
  void OnClickAction(engine::Object& gameObj);

  // What the child can see, for the end-to-end tests: the cards still in play this level
  // and the levels of this game.
  const std::vector<engine::Handle<engine::Object>>& cardsInPlay() const { return allObjs; }
  const std::vector<engine::Handle<engine::Object>>& cards() const { return allObjsCopy; }
  int levels() const { return GAME_REPETITION; }

 protected:
  void Start() override;

 private:
  void StartGame();
  void EnterObjects();
  void SpreadCards();
  void CardsSpread();
  void ExitObjects();
  void CardsGathered();
  void GridLeft();
  void SwitchColliders(bool status);
  void SetImages();
  void GetRandomImages(std::vector<engine::Handle<engine::Object>>& temp, int spriteNo, int loopNo);
  engine::Routine FlipCards(float revealTime, int flipSpeed, bool isPlayMode);
  engine::Routine RightAnimation(engine::Handle<engine::Object> gameObj);
  void RightPunchDone();
  void DoWrongAnimation();
  void WrongPunchDone();
  void TutorialAnimation();
  void RestartTutorial();
  void StopTutorial();
  void PlaySound();
  void CheckIfLevelComplete();
  void EndGame();
  void OnBackButtonClicked();
  void StartFlip(engine::Object& card, int speed, bool colliderStatus);
  static std::string PictureName(const engine::Object& imgObj);

  static inline engine::Handle<MMGameHandler> instance_;

  int GAME_REPETITION = 0;
  CommonData::SpriteSets gameImageSets;
  engine::Handle<engine::Object> currentGameTypeObj;
  std::vector<engine::Handle<engine::Object>> clickedObjs;
  std::vector<engine::Handle<engine::Object>> imgObjsList;
  std::vector<engine::Handle<engine::Object>> allObjs;
  std::vector<engine::Handle<engine::Object>> firstSetAnsForTutorial;
  std::vector<engine::Handle<engine::Object>> allObjsCopy;
  std::vector<CommonData::SpriteRef> levelSprites;
  std::vector<engine::Vec3> objsPos;
  std::vector<engine::Vec3> cardScales_;
  int noOfImages = 0;
  float halfHeight = 5.0f;
  std::string gametype;
  bool isGameComplete = false;
  engine::tween::Tween tutorialSequence;
};

void BuildMemoryCards(engine::TemplateBuilder& t);

}  // namespace Zentaly::Games::Matching
