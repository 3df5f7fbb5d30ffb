#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/catalogue/prefab.h"
#include "core/pictures/data_provider.h"
#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "games/matching/fluent_matching/fluent_matching_game_data.h"
#include "games/matching/line_matching/line_matching_pair_data.h"

namespace Zentaly::Games::B5::FluentMatching {

// The fluent matching game: two rows of picture cards slide in, the cards grow, and the
// child draws a line from each card to the card of the other row that completes its
// pair. Five levels, then the victory. The game name picks the pictures; the template
// gives the rows, their cards and the motion.
class GameHandlerFm : public engine::Component {
 public:
  using SpriteRef = CommonData::SpriteRef;
  static constexpr int RepeatTimes = 5;
  static constexpr float LoadGameDelay = 1.0f;
  static constexpr float TutorialDelay = 5.0f;
  static constexpr float HandDuration = 1.0f;
  static constexpr float ArrivedPause = 0.2f;  // at least this long after the rows arrive
  static constexpr float ExitShrinkDuration = 0.3f;
  static constexpr float NextLevelDelay = 1.5f;
  static constexpr float CompletionSoundDelay = 1.5f;
  static constexpr float EndGameDelay = 5.0f;

  static GameHandlerFm* Instance() { return instance_.Get(); }

  // Template fields.
  FluentMatchingGameData gameData;
  engine::Handle<engine::Object> set1;
  engine::Handle<engine::Object> set2;
  Prefab spawnStar;
  SpriteRef whiteMatchPoint;

  // The cards that can still be matched in this level: row 1's first card, row 2's first
  // card, row 1's second card, and so on.
  std::vector<engine::Handle<engine::Object>> CurrentActiveObjects;

  bool CheckForRightMatch(engine::Object* from, engine::Object* to);
  void PairMatched(engine::Object& from, engine::Object& to);
  void PairNotMatched(engine::Object& from, engine::Object& to);
  void OnBackButtonClicked();
  void SetActiveObjects();
  void ShowTutorialAfterDelay();
  void HideTutorial();

  // What a test may read to know the answers.
  const std::string& gameType() const { return _gameType; }
  const LevelPairs& currentImageSets() const { return _currentImageSets; }
  int perLevelImageCount() const { return _perLevelImageCount; }
  bool entering() const { return entry_.IsActive(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnComplete(PairData data, std::vector<SpriteRef> sprites);
  void LoadGame();
  void ResetGame();
  void DealRows();
  SpriteRef FindSprite(const std::string& name) const;
  void AnimateObjects();
  void FinishEntry();
  void OnEntryComplete();
  void CheckForGameComplete();
  void RemoveObjects();
  void ObjExitAnimation();
  void PlayCompletionSound();
  void EndGame();
  void PlayRightSound(const std::string& imageName);
  void Shake(engine::Object& card);
  std::vector<engine::Object*> Cards(const engine::Handle<engine::Object>& row) const;

  static inline engine::Handle<GameHandlerFm> instance_;
  std::string _gameType;
  std::string _imagePath;
  int _perLevelImageCount = 3;
  int levelCount_ = 0;  // cards per row in play this level (fewer when pictures are short)
  PairData _allGameData;
  std::vector<SpriteRef> _allGameImages;
  LevelPairs _currentImageSets;
  std::vector<SpriteRef> _spritesSet1, _spritesSet2;
  std::vector<std::vector<SpriteRef>> _spritesSets;
  bool _isGamePaused = false;
  bool _showTapHand = true;
  engine::tween::Tween entry_;
  std::vector<std::pair<engine::Handle<engine::Object>, engine::tween::Tween>> shakes_;
};

}  // namespace Zentaly::Games::B5::FluentMatching
