#pragma once

#include <vector>

#include "core/catalogue/prefab.h"
#include "engine/core/engine.h"

namespace Zentaly::Games::LifeSkills {

// The two-choice quiz that ends a social story: each choice is an object with a sprite, a
// 2D collider and a tap component. A right tap shows a star and a punch, then both choices
// drop out of the view one after the other before the next level; a wrong tap fades the
// choice to half and leaves only the other one open. Back stops the routines, the calls and
// the tweens and closes the choices, so nothing more is said or celebrated.
class StoryQuiz : public engine::Component {
 public:
  // Template field: the star effect made where a right choice was tapped.
  Prefab spawnStar;

  static constexpr float DropY = -10.0f;
  static constexpr float DropTime = 0.5f;
  static constexpr float WrongFade = 0.5f;
  static constexpr float WrongTime = 0.75f;
  static constexpr float VictoryWait = 3.0f;

  bool left() const { return left_; }

 protected:
  void Start() override;

  // The choices, in the order the game names them.
  virtual std::vector<engine::Handle<engine::Object>> Choices() const = 0;
  // Called once both choices are out of the view after a right answer.
  virtual void OnChoicesDropped() = 0;

  void ToggleCollider(const engine::Handle<engine::Object>& obj, bool status) const;
  void SetAllColliderTrue() const;
  void SetAllColliderFalse() const;
  void SpawnStar(engine::Vec3 p) const;
  // The choice's sprite opaque white again (a new level).
  static void SetOpaque(const engine::Handle<engine::Object>& choice);

  // Both colliders off, the star and the punch; then the choices drop in `dropOrder`.
  void RightAnswer(const engine::Handle<engine::Object>& tapped,
                   std::vector<engine::Handle<engine::Object>> dropOrder);
  // The wrong-answer praise, the fade and the shake; then only the other choice is open.
  void WrongAnswer(const engine::Handle<engine::Object>& tapped);
  // Completion praise and confetti, and back to the list 3 s later.
  void Victory();

 private:
  void DropNext();
  void endGame();
  void OnBackButtonClicked();

  std::vector<engine::Handle<engine::Object>> dropping_;
  bool left_ = false;
};

}  // namespace Zentaly::Games::LifeSkills
