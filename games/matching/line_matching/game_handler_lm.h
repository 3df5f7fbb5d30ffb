#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/pictures/data_provider.h"
#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "games/matching/line_matching/line_matching_pair_data.h"

namespace Zentaly::Games::B5::LineMatching {

// The line-matching game: two rows of cards; the child draws a line from a card to the
// card of the other row that completes its pair. Five levels, then the victory. The game
// name selects the variant: picture pairs, shadows (row 2 dark until matched), angles
// (one picture at three rotations) or sizes (one picture at three scales).
class GameHandlerLm : public engine::Component {
 public:
  using SpriteRef = CommonData::SpriteRef;

  static constexpr const char* TemplateId = "Games/Matching/LineMatching";
  static constexpr const char* AngleSizeTemplateId = "Games/Matching/LineMatching_AngleSize";
  static constexpr int RepeatTimes = 5;
  static constexpr float HiddenScale = 0.001f;
  static constexpr float LoadGameDelay = 0.75f;
  static constexpr float EntryDuration = 0.5f;
  static constexpr float ExitDuration = 0.3f;
  static constexpr float NextLevelDelay = 1.5f;
  static constexpr float CompletionSoundDelay = 1.5f;
  static constexpr float EndGameDelay = 5.0f;

  static GameHandlerLm* Instance() { return instance_.Get(); }

  bool IsMatchAngleGame = false;
  bool IsMatchSizeGame = false;

  bool CheckForRightMatch(engine::Object* from, engine::Object* to);
  void PairMatched(engine::Object* from, engine::Object* to);
  void PairNotMatched(engine::Object* from, engine::Object* to);
  void OnBackButtonClicked();

  // The pairs of the level being played (key picture name -> partner picture name).
  const OrderedMap<std::string, std::string>& currentImageSets() const { return _currentImageSets; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnComplete(PairData data, std::vector<SpriteRef> sprites);
  void LoadGame();
  void ResetGame();
  void DealPictureRows(int count);
  template <class T>
  void DealUntilNoColumnMatches(std::vector<T>& row1, std::vector<T>& row2, const std::vector<T>& start1,
                                const std::vector<T>& start2,
                                const std::function<bool(size_t)>& columnMatches);
  void AnimateObjects();
  void PlayInstruction();
  void PlayRightSound(engine::Object& from, float fromScale);
  void CheckForGameComplete();
  void RemoveObjects();
  void PlayCompletionSound();
  void EndGame();
  void LeaveWithoutPictures(const std::string& why);
  SpriteRef FindSprite(const std::string& name) const;
  std::vector<engine::Object*> ActiveCards(int row) const;
  // The object that carries the collider, line and touch handler of a card.
  engine::Object* Touchable(engine::Object& card) const;

  static inline engine::Handle<GameHandlerLm> instance_;
  std::string _gameType;
  std::string _imagePath;
  bool _isShadowGame = false;
  int _perLevelImageCount = 4;
  int _levelImageCount = 4;  // cards per row in this level: fewer when pictures are missing
  MatchingGameSet _currentMatchingGameSet;
  engine::Vec3 _originalScale{1, 1, 1};
  PairData _allGameData;
  std::vector<SpriteRef> _allGameImages;
  bool _imagesArrived = false;
  OrderedMap<std::string, std::string> _currentImageSets;
  std::vector<SpriteRef> _spritesSet1, _spritesSet2;
  std::vector<SpriteRef> _singleSpritesSet;
  const std::vector<float> _sizes = {0.5f, 0.75f, 1.0f};
  const std::vector<engine::Vec2> _sizesCollidersSize = {{4.5f, 10}, {3.84f, 6}, {3.84f, 4.5f}};
  const std::vector<engine::Vec2> _sizesCollidersOffset = {{0, 1}, {0, 1}, {0, 1}};
  const std::vector<float> _angles = {0, 45, -45};
  std::vector<float> _tempAngles1, _tempAngles2, _tempSizes1, _tempSizes2;
  bool _isGamePaused = false;
  std::vector<std::pair<engine::Handle<engine::Object>, engine::tween::Tween>> _shakes;
};

}  // namespace Zentaly::Games::B5::LineMatching
