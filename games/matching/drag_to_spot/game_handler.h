#pragma once

#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "core/pictures/data_provider.h"
#include "engine/core/engine.h"
#include "games/matching/drag_to_spot/b5_matching_game_data.h"

namespace engine {
class Animator;
}

namespace Zentaly::Games::B5::Matching {

// Drag-to-spot matching: a character thinks of a picture; the child drags the same
// picture from a row of four onto the placing spot. Five levels, then the victory. Every
// step is chained by named delayed calls and tween completions.
class GameHandler : public engine::Component {
 public:
  using SpriteRef = CommonData::SpriteRef;

  const engine::Color _colorNormal{1, 1, 1, 1};
  const engine::Color _colorAlpha{1, 1, 1, 0};
  const engine::Color _colorSemiAlpha{1, 1, 1, 0.65f};
  static constexpr float DefaultDuration = 0.35f;
  static constexpr float EndAnimationDuration = 5.0f;

  // Template fields.
  B5MatchingGameData gameData;
  engine::Handle<engine::Animator> characterAnimator;
  engine::Handle<engine::Object> set;  // children 0 to 3 are the options, "Rope" the rope
  engine::Handle<engine::Object> cloud;
  engine::Handle<engine::Object> cloudObj;
  engine::Handle<engine::Object> placingSpot;
  Prefab spawnStar;

  const std::vector<engine::Handle<engine::Object>>& setObjs() const { return _setObjs; }

 protected:
  void Start() override;

 private:
  void OnComplete(CommonData::SpriteSets sets);
  void OnImagesFailed(const std::string& error);
  void StartGame();
  void ResetGame();
  void LoadGameData();
  void AnimateCloud();
  void SetImageInCloud();
  void PlaceObjects();
  void AnimateObjects();
  void AllSet();
  void SetListeners(bool status);
  void ShowTutorialAfterDelay();
  void OnDrag(engine::Object& obj, engine::Vec3 position);
  void CheckAns(engine::Object& obj, engine::Vec3 originalPosition);
  float PlayRightAnim(const std::string& name);
  void PlayWrongAnim();
  void PlaySpriteSound(const std::string& spriteName);
  void SpawnStar(engine::Vec3 position);
  void AfterLevelComplete(float waitForAnim);
  void OnPlacedObjArrived();
  void AnimRemoveObjects();
  void RestartGame();
  void PlayCompletionSound();
  void EndGame();
  void OnBackButtonClicked();
  void PlayCharacterState(const std::string& state);

  std::vector<CommonData::SpriteRef> _levelImgs;
  CommonData::SpriteSets _gameImageSets;
  SpriteRef _currentLevelRightImage;
  SpriteRef _tempRightImage;
  engine::Handle<engine::Object> _currentPlacedObj;
  std::vector<engine::Handle<engine::Object>> _setObjs;
  bool _isGamePaused = false;
  int _currentLevelImgCount = 0;
  std::string _instructionSound;
  engine::Vec3 _placingOrgScale{1, 1, 1};
  std::string _gameType;
  bool _canShowHandTutorial = true;
};

}  // namespace Zentaly::Games::B5::Matching
