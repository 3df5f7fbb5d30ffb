#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "games/patterns/common/seriation_row.h"
#include "games/patterns/seriation_color/game_data_handler.h"

namespace Zentaly::Games::Seriation::ColorShading {

// Shade ordering: the four shades of one colour of a shape stand light to dark; two of them
// are outlines, and the child drags the two missing shades into their outlines.
class SeriationColor : public Patterns::SeriationRow {
 public:
  using SpriteRef = std::shared_ptr<engine::Sprite>;
  static constexpr int noOfAnswer = 2;

  int Levels() const { return static_cast<int>(levels_.size()); }
  const SpriteRef& Outline() const { return outline_; }

 protected:
  void Start() override;

 private:
  struct Level {
    std::vector<SpriteRef> shades;
    SpriteRef outline;
  };
  void LoadGameSprites();
  void OnComplete(std::vector<GameData> records, std::vector<SpriteRef> sprites);
  void StartGame();
  void SetObjImgs();
  void SetPanelImgs();
  void CheckAnsForTut() override;
  const char* Instruction() const override;
  void OnDragStart(engine::Object& option, engine::Vec3 pos) override;
  void OnDragComplete(engine::Object& option, engine::Vec3 pos) override;
  void DoRightAnim(engine::Object& slot, engine::Object& option);
  void Raise(engine::Object& option, int by) override;
  float RestScale() const override { return 0.7f; }
  void StartNextLevel();
  void GameFinish();

  std::vector<Level> levels_;
  std::vector<SpriteRef> levelOptions_;
  SpriteRef outline_;
  engine::Handle<engine::Object> hintTarget_;
};

}  // namespace Zentaly::Games::Seriation::ColorShading
