#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "core/pictures/data_provider.h"
#include "engine/animator/animator.h"
#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"

namespace Zentaly::Games::Questions {

// A face in the middle, two pictures ("simple": right and left) or four ("complicated":
// right, left, top and bottom) sliding in; the eyes look at one of them and the child taps
// the picture they look at. Five levels, each with new pictures.
class EyeDirection : public engine::Component {
 public:
  static constexpr int Levels = 5;
  static constexpr float PictureScale = 1.2f;
  static constexpr float FaceScale = 0.8f;
  static constexpr float EnterDelay = 1.0f;
  static constexpr float EnterSeconds = 0.4f;
  static constexpr float ExitSeconds = 0.5f;
  static constexpr float HandDelay = 2.0f;
  static constexpr float LookAgainDelay = 1.5f;
  static constexpr float ResetDelay = 1.3f;
  static constexpr float ExitDelay = 1.0f;
  static constexpr float EndDelay = 5.0f;
  static constexpr float HalfAlpha = 0.5f;
  static constexpr float HandMargin = 1.8f;
  // Which way the eyes look at picture i.
  static const std::vector<std::string>& Triggers();

  // Template fields.
  engine::Handle<engine::Object> eyeObject;
  engine::Handle<engine::Animator> eyes;
  engine::Handle<engine::Object> objectsPos;
  Prefab stars;
  engine::Color game1BgColor, game2BgColor;

  // What the child sees, for the end-to-end tests.
  const std::vector<engine::Handle<engine::Object>>& pictures() const { return _objects; }
  engine::Object* lookedAt() const;
  int level() const { return _mainlevelNum; }
  int levels() const { return levels_; }
  bool Tappable(const engine::Object& picture) const;
  const std::string& lastTrigger() const { return lastTrigger_; }

 protected:
  void Start() override;

 private:
  void OnImages(CommonData::SpriteSets sets);
  void Leave();
  void SetGame();
  void PlayInstruction();
  void Enterobjects();
  void Lookatobjects();
  void ShowTutorialHand();
  void PlayAnimation(const std::string& trigger);
  void OnClickAction(engine::Object& picture);
  void onDragNothing(engine::Object&, engine::Vec3) {}
  void Reseteyes();
  void Exitobjects();
  void EndGame();
  float Height(const engine::Object& picture) const;

  float _height = 10, _width = 17.78f;
  std::string _gametype;
  int _noOfObj = 2;
  CommonData::SpriteSets _gameImageSets;
  std::vector<engine::Handle<engine::Object>> _objects;
  std::vector<int> _directions;
  int _mainlevelNum = 0;
  int levels_ = 0;
  int _seldirection = 0;
  bool _canShowTutorial = true;
  std::string lastTrigger_;
};

}  // namespace Zentaly::Games::Questions
