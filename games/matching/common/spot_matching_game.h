#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/catalogue/prefab.h"
#include "core/pictures/data_provider.h"
#include "engine/core/engine.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace Zentaly::Games::Matching {

// The flow the single-game drag-to-spot variants share: a prompt picture, a row of four
// options, the same picture dragged onto the placing spot, five levels, the victory. Each
// game fills in its settings and the steps in which it differs (the prompt's entry, the
// options' entry, the motion of a right drop and the clearing of the stage).
class SpotMatchingGame : public engine::Component {
 public:
  using SpriteRef = CommonData::SpriteRef;
  static constexpr int PerLevelImageCount = 4;
  static constexpr int RepeatTimes = 5;
  static constexpr float EndGameDelay = 5.0f;

  // Template fields.
  engine::Handle<engine::Object> set;
  engine::Handle<engine::Object> placingSpot;
  Prefab spawnStar;

  const std::vector<engine::Handle<engine::Object>>& setObjs() const { return _setObjs; }
  // The object whose picture is the prompt (the cloud's picture or the display).
  virtual engine::Handle<engine::Object> promptObject() const = 0;

 protected:
  struct Settings {
    float startDelay = 4.0f;
    const char* instructionSound = "";
    float hintDelay = 3.0f;
    float hintDuration = 0;         // 0: the hand's own speed
    bool hintOnEveryLevel = false;  // otherwise only until the first drag of the game
    float wrongAlpha = 0.5f;
    bool keepOrderWhileFlying = false;  // a right-dropped option stays in front until it lands
    bool shuffleLevel = true;
    bool optionsAreAllChildren = true;  // otherwise children 0 to 3
    bool keepRope = false;
    std::vector<std::pair<std::string, float>> rightStates;  // state and the wait after it
    std::vector<std::string> wrongStates;
  };
  Settings settings_;

  void Start() override;

  virtual engine::Animator* character() const = 0;
  virtual void RequestPictures() = 0;
  // The differing part of the level reset: prompt objects and options.
  virtual void ResetStage() = 0;
  virtual void AnimateCloud() = 0;
  virtual void PlaceObjects();
  virtual void AnimateObjects() = 0;
  virtual void AfterLevelComplete(float waitForAnim) = 0;
  virtual void AnimRemoveObjects() = 0;

  void OnComplete(CommonData::SpriteSets sets);
  void StartGame();
  void ResetGame();
  void LoadGameData();
  void SetImageInCloud();
  void AllSet();
  void SetListeners(bool status);
  void ShowTutorialAfterDelay();
  void OnDrag(engine::Object& obj, engine::Vec3 position);
  void CheckAns(engine::Object& obj, engine::Vec3 originalPosition);
  float PlayRightAnim(const std::string& name);
  void PlayWrongAnim();
  void SpawnStar(engine::Vec3 position);
  void RestartGame();
  void EndGame();
  void OnBackButtonClicked();
  void OnImagesFailed(const std::string& error);
  void PlayRandomRightState();
  // Every other active option shrinks to nothing, one after another.
  void ShrinkOtherOptions(float each);

  // The two log lines of a right drop: the option's name, then where it is.
  void LogPlacedObject() const;

  static engine::SpriteRenderer* Renderer(const engine::Handle<engine::Object>& obj);

  CommonData::SpriteSets _gameImageSets;
  std::vector<SpriteRef> _levelImgs;
  SpriteRef _currentLevelRightImage;
  engine::Handle<engine::Object> _currentPlacedObj;
  std::vector<engine::Handle<engine::Object>> _setObjs;
  int _currentLevelImgCount = PerLevelImageCount;
  bool _isGamePaused = false;
  bool _showTapHand = true;
};

}  // namespace Zentaly::Games::Matching
