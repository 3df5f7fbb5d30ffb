#pragma once

#include "games/words/size_adjectives/c47_adjective_game.h"

namespace Zentaly::Games::Adjectives {

// Household objects: five levels of one object kind each, tapped; the cat reacts, and a
// hand blinks on the answer in the first level.
class C47AdjectivesHome : public C47AdjectiveGame {
 public:
  engine::Handle<engine::Animator> catAnim;

  C47AdjectivesHome();

 protected:
  engine::Animator* Mascot() const override { return catAnim.Get(); }
  std::vector<std::vector<std::string>>* Table() override;
  void BindTouch(engine::Object& child) override;
};

}  // namespace Zentaly::Games::Adjectives
