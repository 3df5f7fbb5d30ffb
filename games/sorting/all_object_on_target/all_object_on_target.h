#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "games/sorting/common/sorting_tray.h"

namespace engine {
class TextMesh;
}

namespace Zentaly::Games::Sorting {

// Every picture of one kind onto its place: the road, the jungle, the water or the sky
// takes its vehicles or animals, two or three a level among pictures of another kind, and
// shows each on a slot of its own. Three levels, then the victory. Four list entries.
class AllObjectOnTarget : public SortingTray {
 public:
  static constexpr int Levels = 3;
  static constexpr float HandScale = 0.6f;  // our hand picture is smaller than the design's

  // Template fields.
  engine::Handle<engine::Object> Bg;
  std::vector<SpriteRef> AllBg;  // sky, road, water
  engine::Handle<engine::TextMesh> textField;
  // The world x of the slots in a level of two and of three pictures.
  std::vector<float> TwoObjectPosX;
  std::vector<float> ThreeObjectPosX;
  // The local height the middle slot rises to in a level of three on the water or in the sky.
  float raisedSlotY = 2.75f;

  int activity() const { return ActivityCounter; }
  int rightCount() const { return CorrectAnswerCount; }
  int placed() const { return ObjectCounter; }
  engine::Object* area() const { return TargetTray.Get(); }
  // Whether a picture belongs on the area.
  bool IsRight(const std::string& pictureName) const;

 protected:
  void Start() override;

 private:
  std::vector<std::string> JudgedValues(const std::string& pictureName) const override;
  void OnComplete(SpriteSets sets) override;
  void CheckIfMatched(engine::Object& option, engine::Vec3 position) override;
  void ObjectClicked(engine::Object& option, engine::Vec3 position) override;
  void LoadGameSprites();
  void ActivateLevel();
  void initializeGame();
  void ResetGame();
  void SetQuestion();
  void setOptionSprite();
  void ActivateCollider();
  void PlayInstruction();
  void StartHint();
  void ObjectMoved();
  void SwitchActivity();

  std::vector<engine::Handle<engine::Object>> slots_;
  int CorrectAnswerCount = 0;
  int ObjectCounter = 0;
  int ActivityCounter = 0;
  engine::Vec3 OptionScale{1, 1, 1};
  engine::Vec3 TargetScale{1, 1, 1};
  engine::Vec3 SelectedObjectPosition;
  engine::Handle<engine::Object> hintOption_;
};

}  // namespace Zentaly::Games::Sorting
