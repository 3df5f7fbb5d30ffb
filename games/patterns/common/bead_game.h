#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"

namespace engine {
class SpriteRenderer;
}

namespace Zentaly::Games::Patterns {

// What the bead and brick copy games share: the three item lists (options the child drags,
// the model to copy, the copy being built), the tutorial hand that runs from the option
// matching the first model item to the first copy item, collider gating of the options and
// the way out.
class BeadGame : public engine::Component {
 public:
  // Template field.
  engine::Handle<engine::Object> TutorialHand;

  const std::vector<engine::Handle<engine::Object>>& OptionTrayArray() const { return optionTrayArray_; }
  const std::vector<engine::Handle<engine::Object>>& DisplayTrayArray() const { return displayTrayArray_; }
  const std::vector<engine::Handle<engine::Object>>& TargetTrayArray() const { return targetTrayArray_; }
  bool HandShown() const;

 protected:
  void ToggleCollider(bool status);
  void ActivateCollider();
  void checkAnsForTut();
  void Tutorial(engine::Vec3 startPos, engine::Vec3 endPos);
  void killTweens();
  void endGame();

  // The hand at its resting look: scaled, its picture white, transparent and in front.
  void PrepareHand(float scale);
  static engine::SpriteRenderer* Renderer(const engine::Handle<engine::Object>& obj);
  static std::string SpriteName(const engine::Handle<engine::Object>& obj);

  std::vector<engine::Handle<engine::Object>> optionTrayArray_;
  std::vector<engine::Handle<engine::Object>> targetTrayArray_;
  std::vector<engine::Handle<engine::Object>> displayTrayArray_;
  engine::tween::Tween handTween;
  engine::Handle<engine::Object> tweenOptionObj;
  engine::Handle<engine::Object> rightOption;
};

}  // namespace Zentaly::Games::Patterns
