#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/catalogue/prefab.h"
#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "games/sorting/common/sorting_skeleton.h"

namespace engine {
class TextMesh;
}

namespace Zentaly::Games::Sorting {

// Two pictures of one pair, a big thing and a small thing, and the prompt "Find the big
// one" or "Find the small one"; the child taps one. Five right answers, five pairs.
class BigVsSmall : public engine::Component {
 public:
  using Pair = std::pair<std::string, std::string>;  // [big, small]
  static constexpr int Levels = 5;

  // Template fields.
  engine::Handle<engine::Object> OptionTray;  // "Big" and "Small"
  engine::Handle<engine::TextMesh> textField;
  Prefab starAnim;
  engine::Handle<engine::Object> TutorialHand;
  int GAME_TYPE = 0;

  // The ten pairs of a variant, in table order.
  static const std::array<Pair, 10>& ImageSets(int gameType);

  int level() const { return ActivityCounter; }
  // How many levels this game plays: five, fewer when fewer pairs arrived whole.
  int levels() const { return static_cast<int>(playable_.size()); }
  const std::string& question() const { return Question; }
  const Pair& currentPair() const;
  const std::vector<engine::Handle<engine::Object>>& options() const { return OptionTrayArray; }

 private:
  void Start() override;
  void LoadNext();
  void OnComplete(SpriteSets gameImageSets);
  void ActivateLevel();
  void initializeGame();
  void ImagesVisible();
  void ActivateCollider();
  void PlayInstruction();
  void setTapHandPosition();
  void TappableHandTut();
  void ObjectClicked(engine::Object& option);
  void ObjectClicked2(engine::Object& option, engine::Vec3 position);
  void ObjectScaleBack();
  void addDelay();
  void SetAlphaToMin();
  void SwitchActivity();
  void SetAlphaToMax();
  void endGame();
  void ToggleCollider(bool status);
  void StopHand();

  std::vector<int> AllImageSet;
  std::vector<std::string> BigImageSets, SmallImageSets;
  SpriteSets localGameImageSets;
  int SpritesLoop = 0;       // pairs whose pictures have been asked for
  std::vector<int> playable_;  // the play positions whose two pictures both arrived
  std::vector<engine::Handle<engine::Object>> OptionTrayArray;
  std::vector<engine::Vec3> StoreOptionPos;
  std::string Question;
  int ActivityCounter = 0;
  bool isClicked = true;  // no tap counts before the first level is set up
  engine::Handle<engine::Object> CurrentClickedObject;
  engine::tween::Tween handTween;
  bool IsAlpha = true;
  bool handStopped_ = false;
};

}  // namespace Zentaly::Games::Sorting
