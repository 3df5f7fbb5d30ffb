#include "games/words/size_adjectives/c47_adjectives_home.h"

#include "core/touch/drag_drop_handler.h"
#include "core/words/load_adjectives_images.h"

namespace Zentaly::Games::Adjectives {

C47AdjectivesHome::C47AdjectivesHome() {
  GAME_REPETITION = 5;
  gameLevels = 5;
  rightAnim = {"cat_right", "cat_right3"};
  wrongAnim = {"cat_wrong"};
  victoryAnim = "cat_right2";
  IMG_PAth = "Adjectives/Adjectives_Home";
  showTapHand = true;
}

std::vector<std::vector<std::string>>* C47AdjectivesHome::Table() { return &LoadAdjectivesImages::GetInstance().C47home; }

// A touch released within the touch component's decision time answers; a longer press
// neither answers nor moves the object.
void C47AdjectivesHome::BindTouch(engine::Object& child) {
  auto* touch = child.GetComponent<DragDropHandler>();
  if (!touch) return;
  C47AdjectiveGame& game = *this;
  touch->OnClick.Add(game, &C47AdjectiveGame::OnClick);
  touch->OnDrag.Add(game, &C47AdjectiveGame::OnDragStart);
}

}  // namespace Zentaly::Games::Adjectives
