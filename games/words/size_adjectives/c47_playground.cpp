/*
 * Supplies the values, picture lists and tap binding with which the shared flow plays the
 * playground game.
 */
#include "games/words/size_adjectives/c47_playground.h"

#include "core/touch/click_handler.h"
#include "core/words/load_adjectives_images.h"

namespace Zentaly::Games::Adjectives {

C47Playground::C47Playground() {
  GAME_REPETITION = 3;
  // Five lists are loaded for three levels, so two may fail without shortening the game.
  gameLevels = 5;
  rightAnim = {"cat_right", "cat_right3"};
  wrongAnim = {"cat_wrong"};
  victoryAnim = "cat_right2";
  IMG_PAth = "Adjectives/Adjectives_Playground";
  showTapHand = false;
}

std::vector<std::vector<std::string>>* C47Playground::Table() {
  return &LoadAdjectivesImages::GetInstance().playGroundImgs;
}

void C47Playground::BindTouch(engine::Object& child) {
  if (auto* click = child.GetComponent<ClickHandler>()) click->SetAction(Bind(&C47AdjectiveGame::OnClick));
}

}  // namespace Zentaly::Games::Adjectives
