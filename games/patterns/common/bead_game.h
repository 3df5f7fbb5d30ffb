#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Zentaly::Games::Patterns {

// What the bead and brick copy games share: the three item lists (options the child drags,
// the model to copy, the copy being built), the tutorial hand that runs from the option
// matching the first model item to the first copy item, collider gating of the options and
// the way out.
class BeadGame : public engine::Component {
 public:
  using SpriteRef = std::shared_ptr<engine::Sprite>;
  static constexpr int Levels = 3;

  // Template fields.
  engine::Handle<engine::Object> DisplayTray;
  engine::Handle<engine::Object> TargetTray;
  engine::Handle<engine::Object> OptionTray;
  std::vector<SpriteRef> AllPatternImages;
  engine::Handle<engine::Object> TutorialHand;

  int GameType() const { return GAME_TYPE; }
  int BeadCount() const { return beadCount_; }

  const std::vector<engine::Handle<engine::Object>>& OptionTrayArray() const { return optionTrayArray_; }
  const std::vector<engine::Handle<engine::Object>>& DisplayTrayArray() const { return displayTrayArray_; }
  const std::vector<engine::Handle<engine::Object>>& TargetTrayArray() const { return targetTrayArray_; }
  bool HandShown() const;

 protected:
  // The type from the entry's game name ("BeadsPattern2" is 1, anything else 0); type 1 puts
  // the copy string on the other side.
  void ReadGameType();
  // The three lists in child order (the copy tray's `skip` child is no slot); every option
  // gets its sorting order and the two drag callbacks.
  void CollectTrays(const engine::Object* skip = nullptr);
  // The options alone, for a game whose model and copy are not plain rows of children.
  void CollectOptions();
  // Whether the template holds what the levels index: a short one lets the child out.
  bool TraysUsable(size_t tableSize);
  // The start of a drag: in front, remembered, at the size DragScale gives.
  void ObjectClicked(engine::Object& obj, engine::Vec3 pos);
  // The size of a bead while it is dragged: that of the copy's beads, where it will sit.
  virtual engine::Vec3 DragScale(const engine::Object& dragged) const;
  virtual void CheckIfMatched(engine::Object& obj, engine::Vec3 pos) = 0;
  // The level's sprites: shown on the options in one order and on the model in another.
  void DealSprites(std::vector<SpriteRef>& sprites);
  // A placed bead goes back, hidden, to its place in the options.
  void StowPlacedBead();
  void BackToPosition();

  // A piece on its way to its copy place. Where the options stay touchable during the flight
  // the flight carries its own piece, place and home: a piece picked up meanwhile is another.
  struct Flight {
    engine::Handle<engine::Object> piece, target;
    engine::Vec3 home;
  };
  // Flies the piece being dropped to `target` in `time`; `landed` gets the flight on arrival.
  void Fly(engine::Object& piece, const engine::Handle<engine::Object>& target, float time,
           std::function<void(const Flight&)> landed);
  // The hand stops; the place shows the piece, whole; the piece goes home, hidden.
  void Land(const Flight& flight);
  // One more level done (logged): after the last, the completion praise, the confetti and the
  // way out `endDelay` later. Whether levels remain.
  bool LevelDone(int& counter, float endDelay);

  static void Show(const engine::Handle<engine::Object>& obj, bool on);
  void FadeTo(const engine::Handle<engine::Object>& obj, float alpha, float time);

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

  int GAME_TYPE = 0;
  int beadCount_ = 0;
  int ActivityCount_ = 0;
  bool isPatternMatched = false;
  engine::Handle<engine::Object> SelectedObject;
  engine::Vec3 SelectedObjectPosition{}, SelectedObjectScale{1, 1, 1};
  engine::Vec3 positionStored{};
  engine::tween::Tween animateTargetSequence, animateTargetSequence2;
  std::vector<engine::Handle<engine::Object>> optionTrayArray_;
  std::vector<engine::Handle<engine::Object>> targetTrayArray_;
  std::vector<engine::Handle<engine::Object>> displayTrayArray_;
  engine::tween::Tween handTween;
  engine::Handle<engine::Object> tweenOptionObj;
  engine::Handle<engine::Object> rightOption;
};

}  // namespace Zentaly::Games::Patterns
