#pragma once

#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "core/pictures/data_provider.h"
#include "engine/core/engine.h"
#include "games/matching/row_matching/row_matching_variant.h"
#include "games/matching/row_matching/row_slot.h"

namespace Zentaly::Games::B5 {

// Row matching: a row of questions, a row of empty answer slots under them and a row of
// the same pictures as options in another order; the child drags each option onto the
// slot under its twin. The animal and letter games are this component with their variant.
class RowMatchingGame : public engine::Component {
 public:
  using SpriteRef = CommonData::SpriteRef;

  static constexpr float StartDelay = 0.75f;
  static constexpr float EntryStep = 0.1f;
  static constexpr float EntryMove = 0.3f;
  static constexpr float DropMove = 0.2f;
  static constexpr float ClearMove = 0.5f;
  static constexpr float EndDelay = 5.0f;

  // The running row game; the slot records read the frame sprites through it.
  static RowMatchingGame* Instance() { return instance_.Get(); }

  // Template fields.
  engine::Handle<engine::Object> questionSet;
  engine::Handle<engine::Object> answerSet;
  engine::Handle<engine::Object> optionsSet;
  engine::Handle<engine::Object> optionsPanel;  // letter game: the panel carrying optionsSet
  Prefab spawnStar;
  SpriteRef objBg;
  SpriteRef objBgFaded;

  const RowMatchingVariant& variant() const { return variant_; }
  const std::vector<RowSlot>& questions() const { return questions_; }
  const std::vector<RowSlot>& answers() const { return answers_; }
  const std::vector<RowSlot>& options() const { return options_; }
  // Columns in play this level (fewer than the rows hold when fewer pictures came).
  int columns() const { return columns_; }
  int matchCounter() const { return matchCounter_; }

  void ResetGame() { matchCounter_ = 0; }

  // Shuffles both rows of a level until `accept` holds; a level that can never meet it
  // (one picture, or one sprite filling most of the row) keeps its last deal.
  static void DealRows(RowMatchingVariant::Accept accept, std::vector<SpriteRef>& questionImgs,
                       std::vector<SpriteRef>& optionImgs);
  static bool Accepted(RowMatchingVariant::Accept accept, const std::vector<SpriteRef>& a,
                       const std::vector<SpriteRef>& b);

 protected:
  explicit RowMatchingGame(RowMatchingVariant variant) : variant_(std::move(variant)) {}
  void Start() override;
  void OnDestroy() override;

 private:
  void OnComplete(CommonData::SpriteSets gameImageSets);
  void LoadGame();
  static bool CanBeAccepted(RowMatchingVariant::Accept accept, const std::vector<SpriteRef>& imgs);
  void AnimObjects();
  void AfterAnim();
  void SetObjTouch(bool status);
  void OnBeginDrag(engine::Object& gameObj, engine::Vec3 pos);
  void OnDrag(engine::Object& gameObj, engine::Vec3 pos);
  void OnCompleteDrag(engine::Object& gameObj, engine::Vec3 originalPos);
  void OnClick(engine::Object& gameObj);
  bool CheckAns(engine::Object& gameObj);
  void OnRightAns(engine::Object& currentObj);
  void OnRightArrived();
  void AfterRightPunch();
  void OnWrongAns(engine::Object& currentObj);
  void AfterWrong();
  void SpawnStar(engine::Vec3 starPos1, engine::Vec3 starPos2);
  bool CheckForGameComplete() const { return matchCounter_ == columns_; }
  void RestartGame();
  void RemoveObjsAnim();
  void AfterClear();
  void EndGame();
  RowSlot* OptionOf(const engine::Object& gameObj);

  static inline engine::Handle<RowMatchingGame> instance_;
  RowMatchingVariant variant_;
  std::vector<RowSlot> questions_, answers_, options_;
  CommonData::SpriteSets gameImageSets_;
  std::vector<SpriteRef> levelImgs_;
  std::string category_;
  float optionsPanelPos_ = 0;
  int columns_ = 0;
  int matchCounter_ = 0;
  bool isObjMatched_ = false;
  bool isCorrectObjMatched_ = false;
  bool isGamePaused_ = false;
  int matchedObj_ = -1;  // column of the last right drop
  // The column each option was placed in (-1: not yet), so that two options of one
  // picture each leave with their own column.
  std::vector<int> placedColumn_;
  engine::Handle<engine::Object> currentObj_;
};

}  // namespace Zentaly::Games::B5
