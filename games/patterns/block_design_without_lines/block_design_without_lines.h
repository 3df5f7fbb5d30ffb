#pragma once

#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "engine/core/engine.h"

namespace Zentaly::Games::Patterns {

// Block designs without lines: a reference picture of the design slides down, the design's
// own pieces are invisible, and the child drags loose pieces onto their places; the pieces
// come in two batches, the second once the first is placed. Five designs, in random order.
class BlockDesignWithoutLines : public engine::Component {
 public:
  // Template fields.
  engine::Handle<engine::Object> Designs;     // "Design1" to "Design5"; their children are the pieces
  engine::Handle<engine::Object> References;  // child i pictures design i
  Prefab spawnStar;

  static constexpr int gameLevels = 5;
  static constexpr float RestScale = 0.6f, DragScale = 0.9f;
  static constexpr float EndDelay = 2.0f;
  static constexpr const char* Label = "Complete the puzzle";

  engine::Object* CurrentDesign() const;
  const std::vector<engine::Handle<engine::Object>>& Options() const { return AllOptions; }
  int Placed() const { return AnsCount; }

 protected:
  void Start() override;

 private:
  struct Place {
    int option;
    float x, y;
  };
  struct Batches {
    const char* design;
    std::vector<Place> first, second;
    int k;  // right drops before the second batch moves in
  };
  static const Batches* BatchesOf(const std::string& design);

  void InitializeGame();
  void SetBoard();
  void SetText();
  void EnterOptions();
  void MoveIn(const std::vector<Place>& places);
  void ObjectClicked(engine::Object& option, engine::Vec3 pos);
  void CheckIfMatched(engine::Object& option, engine::Vec3 orgPos);
  int& RightDrops();
  void OptionFade();
  void DestroyOptions();
  engine::Routine NextDesign();
  void endGame();
  void ShowText(const std::string& text);
  engine::Object* OptionContainer() const;
  engine::Object* Reference() const;

  std::vector<engine::Handle<engine::Object>> AllDesigns, AllReferences, AllOptions;
  std::vector<int> RandomNum;
  int levelCount = 0;
  int AnsCount = 0;
  int x = 0;
  int o1 = 0, o2 = 0, o3 = 0, o4 = 0, o5 = 0;
};

}  // namespace Zentaly::Games::Patterns
