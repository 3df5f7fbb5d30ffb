#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "games/sorting/common/sorting_tray.h"

namespace Zentaly::Games::Sorting {

// Tray sorting of two categories: each level deals the pictures of two categories, one of
// each as the sample of its box, the others as options the child drags into the box of
// their category. Four levels, then the victory. Twelve list entries choose the categories.
class Gen_Sorting : public SortingTray {
 public:
  // Our hand picture is smaller than the design's 0.3, so it is shown at twice that.
  static constexpr float HandScale = 0.6f;

  // Template fields.
  engine::Handle<engine::Object> Bg;
  std::vector<SpriteRef> AllBg;
  // The local height of a sample slot in "RoadWaterVehicles", whose samples sit higher.
  float raisedSampleY = 1.6f;

 protected:
  void Start() override;

 private:
  std::vector<std::string> JudgedValues(const std::string& pictureName) const override;
  void OnComplete(SpriteSets sets) override;
  void CheckIfMatched(engine::Object& option, engine::Vec3 position) override;
  void LoadRoomGameData();
  void LoadGameSprites();
  std::vector<std::string> Fetch(int count, const std::string& word,
                                 const std::vector<std::string>& exclusion);
  void ActivateLevel();
  void initializeGame();
  void ResetGame();
  void placeOut();
  void SetAlpha(float alpha);
  void SelectQuestion();
  void SetSprite();
  engine::Routine SetAlphaToMax(float waitTime);
  void PlayInstruction();
  void CheckifCorrect(engine::Object& slot, engine::Object& option);
  engine::Routine switchActivity(float waitTime);
  void tweenObjecttoZero();

  std::vector<std::string> bedRoomThings;
  std::vector<std::string> livingRoomThings;
  std::vector<float> StorePosition;
  float storedX = 1;
  float storedDisplayX = 1;
  float Switchtime = 0;
};

}  // namespace Zentaly::Games::Sorting
