#pragma once

#include "games/words/size_adjectives/c47_adjective_game.h"

namespace Zentaly::Games::Adjectives {

// Sports objects: three levels from five loaded lists, tapped; the cat reacts; no hint.
class C47Playground : public C47AdjectiveGame {
 public:
  engine::Handle<engine::Animator> catAnim;

  C47Playground();

 protected:
  engine::Animator* Mascot() const override { return catAnim.Get(); }
  std::vector<std::vector<std::string>>* Table() override;
  void BindTouch(engine::Object& child) override;
  void ShowHint() override {}
};

}  // namespace Zentaly::Games::Adjectives
