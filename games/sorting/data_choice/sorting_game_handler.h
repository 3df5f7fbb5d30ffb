#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "games/sorting/common/sorting_skeleton.h"

namespace engine {
class Animator;
class TextMesh;
}  // namespace engine

namespace Zentaly::Games::SortingGames {

using Sorting::SpriteRef;
using Sorting::SpriteSets;

// The content of one two-option choice game: numbered pictures that pair up (1 with 2,
// 3 with 4, ...), the question of each half of a pair, and the moves of the scene.
struct SortingGameData {
  // How one object comes in and goes out: from where it hides to where it shows.
  struct AnimDetails {
    engine::Vec3 startPos;
    engine::Vec3 endPos;
    engine::Vec3 startScale;
    engine::Vec3 endScale;
    engine::tween::Ease ease = engine::tween::Ease::OutQuad;
    float duration = 0.5f;
  };

  std::string imagePrefix;
  std::uint8_t noOfImages = 0;
  std::string imagePath;
  AnimDetails panelAnim;
  AnimDetails option1Anim;
  AnimDetails option2Anim;
  float startDelay = 1.0f;
  std::string pointingAnim;
  std::vector<std::string> questions;  // for the first picture of a pair, then the second
  std::vector<std::string> rightAnims;
  std::vector<std::string> wrongAnims;
};

// The pairs of pictures a game can ask about.
class GameDataGenerator {
 public:
  GameDataGenerator(const std::string& imagePrefix, std::uint8_t noOfImages);
  // `noOfLevels` of the pairs, in random order.
  std::vector<std::vector<std::string>> GenerateGameLevels(std::uint8_t noOfLevels);

 private:
  std::vector<std::vector<std::string>> _allGameLevels;
};

// A question panel and two pictures of one pair come in; the question asks for one of
// them; the child taps it. A wrong tap shakes the picture and the child tries again.
// Five levels, each a different pair.
class SortingGameHandler : public engine::Component {
 public:
  enum class LevelType { Type1 = 0, Type2 = 1 };
  static constexpr std::uint8_t RepeatTimes = 5;

  // Template fields.
  SortingGameData gameData;
  engine::Handle<engine::Object> panel;
  engine::Handle<engine::Object> option1;
  engine::Handle<engine::Object> option2;
  engine::Handle<engine::TextMesh> panelText;
  engine::Handle<engine::Animator> characterAnimator;

  // Bound to a tap on either option.
  void OnObjTapped(engine::Object& option);

  const std::string& answer() const { return _ansSpriteName; }
  int levels() const { return static_cast<int>(_gameImagePairs.size()); }
  bool started() const { return _started; }

 private:
  void Start() override;
  void OnComplete(SpriteSets allImages);
  void StartDelayPassed();
  void StartGame();
  void RestartGame();
  void RemoveAnimation();
  void PlayCompletionSound();
  void EndGame();
  void OnBackButtonClicked();
  void Play(const std::vector<std::string>& states);
  SpriteRef SpriteNamed(const std::string& name) const;
  static void Place(const engine::Handle<engine::Object>& obj, engine::Vec3 pos, engine::Vec3 scale);

  std::vector<std::vector<std::string>> _gameImagePairs;
  std::vector<SpriteRef> _gameSprites;
  LevelType _levelType = LevelType::Type1;
  std::string _ansSpriteName;
  // The first level waits for both the start delay and the pictures.
  bool _delayPassed = false;
  bool _picturesArrived = false;
  bool _started = false;
  std::optional<engine::tween::Sequence> _sequence;
  engine::tween::Tween _punch;
};

}  // namespace Zentaly::Games::SortingGames
