#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/pictures/data_provider.h"
#include "games/counting/common/counting_game.h"

namespace Zentaly::Games::Counting {

// Five to nine fish of several colours drop in; the child taps every fish of the asked
// colour. Four levels. `Fishes` holds nine fish (sprite renderer and 2D collider each); the
// question label is the text of the component's second child's first child's first child.
class C48_SelectFish : public CountingGame {
 public:
  static constexpr int gameLevels = 4;
  static constexpr int MinNoOfObjects = 5, MaxNoOfObjects = 9;
  static constexpr const char* IMG_PAth = "C48_SelectedFish";
  static constexpr std::array<float, 9> SizeVariationAtStart = {1, 1, 1, 1, 0.7f, 0.7f, 0.7f, 1.3f, 1.3f};
  // The places of the fish by their count; fish i takes place i.
  static const std::vector<engine::Vec2>& Places(int count);

  engine::Handle<engine::Object> Fishes;

  // --- what a test reads ---
  int level() const { return levelCount; }
  int rightFound() const { return AnsCount; }
  int rightInLevel() const;
  const std::string& askedColour() const;
  // The fish of this level that still take taps.
  const std::vector<engine::Handle<engine::Object>>& activeFish() const { return _activeObjects; }
  const std::vector<engine::Handle<engine::Object>>& levelFish() const { return AllFishes; }
  bool levelLoaded() const { return !localGameImageSets.empty(); }
  static std::string Colour(const engine::Object& fish);

 protected:
  void Start() override;
  void ToggleCollider(bool status) override;

 private:
  void LoadGameSprites();
  void OnLevelSprites(CommonData::SpriteSets sets);
  void InitializeGame();
  engine::Routine Entry(int count);
  void SetText();
  engine::Routine AskQuestion(std::string colour);
  engine::Routine Float();
  void CheckClick(engine::Object& fish);
  engine::Routine WrongFish(engine::Handle<engine::Object> fish);
  void RightFish(engine::Object& fish);
  void LevelComplete();
  void PlayCalappingSound();
  void ExitObjects();
  void DestroyFishes();
  void endGame();
  engine::TextMesh* QuestionLabel() const;
  void SetActiveColliders(bool status);
  // Fish places fitted to the view: clear of the question line and the back button, whole
  // at 16:9 and 4:3.
  engine::Vec3 PlaceOf(int count, int i) const;

  std::vector<float> SizeVariation{SizeVariationAtStart.begin(), SizeVariationAtStart.end()};
  std::vector<int> TotalObjectsPerLevel;
  std::vector<int> AllTotalCorrectAns;
  std::vector<std::string> CorrectColor;
  std::vector<std::vector<CommonData::SpriteRef>> localGameImageSets;
  int spritesLoop = 0;
  int levelCount = 0;
  int AnsCount = 0;
  std::vector<engine::Handle<engine::Object>> AllFishes;
  std::vector<engine::Handle<engine::Object>> _activeObjects;
  engine::Vec3 itemPos;
  engine::RoutineId floating_;
  bool levelDone_ = false;
};

}  // namespace Zentaly::Games::Counting
