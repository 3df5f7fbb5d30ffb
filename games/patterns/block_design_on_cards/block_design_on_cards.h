#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"

namespace Zentaly::Games::Patterns {

// Block designs on cards: a card zooms in showing its design, its pieces fade away to the
// card's base, and the child drags them back from a column of options at the right edge,
// refilled from a queue as pieces are placed. Three cards, drawn at random, make the game.
class BlockDesignOnCards : public engine::Component {
 public:
  using SpriteRef = std::shared_ptr<engine::Sprite>;

  // Template fields.
  engine::Handle<engine::Object> Cards;  // child 0 of a card is its base, the rest its pieces
  engine::Handle<engine::Object> OptionPanel, OptionTray;
  Prefab starAnim;
  engine::Handle<engine::Object> TutorialHand;

  static constexpr int CardsPerGame = 3;
  static constexpr float OptionScale = 0.4f;
  static constexpr float EndDelay = 5.0f;
  static constexpr const char* Completed = "Completed";

  // The card being played and its pieces, in child order.
  engine::Object* CurrentCard() const { return ActivityCounter < static_cast<int>(cards.size()) ? cards[ActivityCounter].Get() : nullptr; }
  const std::vector<engine::Handle<engine::Object>>& Pieces() const { return pieces; }
  const std::vector<engine::Handle<engine::Object>>& Options() const { return options; }
  size_t QueueSize() const { return SelectedSprites.size(); }

 protected:
  void Start() override;

 private:
  void ActivateLevel();
  void initializeGame();
  void PlayInstruction();
  void FadeOutImages();
  void ActivateCollider();
  void SetOptionSprites();
  void SetHandTutorial();
  void Tutorial();
  void ObjectClicked(engine::Object& option, engine::Vec3 pos);
  void CheckIfMatched(engine::Object& option, engine::Vec3 pos);
  void playWrongAnimation();
  void moveToPosition();
  void BackToPosition();
  void SwitchActivity();
  void endGame();
  void SetColliders(bool on);
  void StopHint();

  std::string gameName;
  std::vector<int> tempNumber;
  std::vector<engine::Handle<engine::Object>> cards, pieces, options;
  int ActivityCounter = 0;
  std::vector<SpriteRef> SelectedSprites;
  int IndividualImagesCount = 0;
  engine::Vec3 storeImageScale{1, 1, 1};
  engine::Handle<engine::Object> currentBlockClicked;
  engine::Vec3 currentBlockPosition, storeOptionScale{1, 1, 1};
  bool isHitting = false;
  int wrongTweenCounter = 0;
  engine::Vec3 handStart, handEnd;
  engine::tween::Tween handTween;
  bool hintDone = false;
};

}  // namespace Zentaly::Games::Patterns
