#pragma once

#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "core/pictures/data_provider.h"
#include "engine/core/engine.h"
#include "engine/tween/tween.h"

namespace engine {
class TextMesh;
class SpriteRenderer;
}  // namespace engine

namespace Zentaly::Games::Counting {

// What every counting game shares: the view's size, the first level's hint hand (a blink
// on the right answer or a move from the right object to its target), the star, the
// victory and the way out.
class CountingGame : public engine::Component {
 public:
  // Template fields. The hand's sprite is child 0 of the hand's child 0.
  engine::Handle<engine::Object> tutorialHand;
  Prefab spawnStar;

  float halfHeight = 5.0f;
  float halfWidth = 5.0f * 16.0f / 9.0f;

  // The hint hand shows (for tests and the child alike: visible and not faded out).
  bool HandShown() const;

 protected:
  // Hides the hand, reads the view's size and, with `backHandler`, adds the game's clean-up
  // to the host's back button.
  void StartSkeleton(bool backHandler = true);
  // Reads halfHeight and halfWidth from the main camera.
  void ReadView();

  // Switches the 2D colliders of every answer object; also the game's record of whether
  // a question stands, so that a motion ending later never reopens input by itself.
  virtual void ToggleCollider(bool status) = 0;
  bool inputOpen() const { return inputOpen_; }
  void SetInputOpen(bool open) { inputOpen_ = open; }

  // The tap hint: the hand at `at`, opaque, blinking 0.25 s per fade.
  void TappableHandTut(engine::Vec3 at);
  // The drag hint: from the right object to its target in 1.5 s, again and again.
  void Tutorial(engine::Vec3 start, engine::Vec3 end);
  // Finds the drag hint's start and end and calls Tutorial; called again on each arrival.
  virtual void CheckAnsForTut() {}
  // Stops the hint for good and hides the hand.
  void KillTweens();

  // Asks the picture service with this play's own copy of `names` (the service prefixes
  // the list it is given); a batch that fails to load leaves the game, logged with `title`.
  void RequestPictures(std::vector<std::string> names, int count, int setCount, const std::string& path,
                       CommonData::DataProvider::OnComplete onComplete, const std::string& title);
  // Drops missing pictures and empty sets; false when nothing is left to play.
  static bool KeepArrived(CommonData::SpriteSets& sets);
  // Back to the list, as the host's back button does.
  void Leave();

  void SpawnStarAt(engine::Vec3 at) const;
  // Completion praise and confetti, then "EndGame" after `endDelay`.
  void Victory(float endDelay);
  void EndGame();
  // The back handler: every named call of this game and every tween of the game stop.
  void OnBackButtonClicked();

  bool showTapHand = true;
  engine::tween::Tween handTween;
  bool handTweenSet = false;
  bool IsAlpha = false;

 private:
  engine::SpriteRenderer* HandSprite() const;
  void BlinkStep();
  bool inputOpen_ = false;
};

// The text label at `path` ("Canvas/Count") under `obj`; null when the template lacks it.
engine::TextMesh* LabelAt(engine::Object* obj, const std::string& path);
// The world text of a label, "" when there is none.
std::string LabelText(engine::Object* obj, const std::string& path);

}  // namespace Zentaly::Games::Counting
