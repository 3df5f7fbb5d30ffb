#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "core/pictures/data_provider.h"
#include "engine/core/engine.h"
#include "engine/tween/tween.h"

namespace Zentaly::Games::Words {

// One vehicle three times in three sizes, two of them dark silhouettes; the child drags two
// coloured copies onto the silhouettes of their own size. Five levels, one vehicle each.
class GameScriptV : public engine::Component {
 public:
  static constexpr int gameLevels = 5;
  static constexpr const char* IMG_PAth = "";
  static constexpr float TargetScales[3] = {1.75f, 1.35f, 0.85f};
  static constexpr float GrowSeconds = 1.0f;
  static constexpr float OptionDelay = 1.1f;
  static constexpr float MoveSeconds = 1.0f;
  static constexpr float BackSeconds = 1.0f;
  static constexpr float OptionX = 4.0f;
  static constexpr float OptionStartY = -10.0f;
  static constexpr float HandScale = 0.4f;
  static constexpr float EndDelay = 2.0f;
  static const std::vector<std::vector<std::string>>& Vehicles();

  // Template fields.
  engine::Handle<engine::Object> Items, Options;
  Prefab spawnStar;
  engine::Handle<engine::Object> TutorialHand;
  // World y the copies rise to (the holders are scaled to fit the view, so the rise is too).
  float optionY = -4.5f;

  // What the child sees, for the end-to-end tests.
  const std::vector<engine::Handle<engine::Object>>& targets() const { return AllItems; }
  const std::vector<engine::Handle<engine::Object>>& options() const { return AllOptions; }
  int level() const { return levelCount; }
  int levels() const { return static_cast<int>(localGameImageSets.size()); }
  int answered() const { return ansCount; }
  bool Touchable(const engine::Object& o) const;
  bool HandShown() const { return TutorialHand && TutorialHand->activeInHierarchy(); }
  // The silhouette an option belongs on.
  engine::Object* TargetOf(const engine::Object& option) const;

 protected:
  void Start() override;

 private:
  void LoadNext();
  void OnLoaded(CommonData::SpriteSets sets);
  void Leave();
  void InitializeGame();
  void ItemScaleBig();
  void OptionMoveIn();
  void SetHandTutorial();
  void Tutorial();
  void PlayInstruction();
  void CheckDrag(engine::Object& option, engine::Vec3 point);
  void CheckAns(engine::Object& option, engine::Vec3 start);
  void AllScaleZero();
  void killTweens();
  void endGame();

  std::vector<std::vector<std::string>> vehicle;
  std::vector<int> Num = {0, 1, 2};
  std::vector<engine::Handle<engine::Object>> AllItems, AllOptions;
  std::vector<std::vector<std::shared_ptr<engine::Sprite>>> localGameImageSets;
  int spritesLoop = 0;
  int levelCount = 0;
  int ansCount = 0;
  engine::Vec3 Tutorial_startPoint, Tutorial_endPoint;
  engine::tween::Tween handTween;
  bool hintStarted_ = false;
  std::vector<engine::tween::Tween> moves_;
};

}  // namespace Zentaly::Games::Words
