#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "games/patterns/common/seriation_row.h"

namespace Zentaly::Games::Patterns {

// Number ordering: a row of books numbered in a run has gaps; the child drags the book of
// each missing number into its gap, among books of numbers outside the run. At the end of a
// level every book of the row says its number, left to right.
class NumberSeriation : public SeriationRow {
 public:
  using SpriteRef = std::shared_ptr<engine::Sprite>;

  // Template fields (besides the row's).
  SpriteRef missingSprite;
  std::vector<SpriteRef> imageSprites;

  int Gaps() const { return noOfAnswer; }

 protected:
  void Start() override;

 private:
  void StartGame();
  void SetObjImgs();
  void SetOptionImgs();
  void CheckAnsForTut() override;
  const char* Instruction() const override;
  void OnDragStart(engine::Object& option, engine::Vec3 pos) override;
  void OnDragComplete(engine::Object& option, engine::Vec3 pos) override;
  void DoRightAnim(engine::Object& slot, engine::Object& option);
  void Raise(engine::Object& option, int by) override;
  float RestScale() const override { return 0.5f; }
  void PlayNumberSequence();
  void StartNextLevel();
  void OnExited() override;

  int randomStartNo = 0, noOfAnswer = 0;
  std::vector<int> rowNumbers_, optionNumbers_;
  SpriteRef levelSprite_;
};

}  // namespace Zentaly::Games::Patterns
