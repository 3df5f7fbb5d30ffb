/*
 * Builds the scene that BallsPosition plays in and registers it under its template name. The order
 * of children matters, since the component finds balls, numbers and question by position rather
 * than by name.
 */
#include "engine/assets/template.h"

#include <string>

#include "core/touch/click_handler.h"
#include "games/counting/balls_position/balls_position.h"
#include "games/counting/common/counting_templates.h"
#include "games/counting/counting.h"

namespace Zentaly::Games::Counting {

namespace {

constexpr const char* TemplateId = "Games/Counting/BallsPosition";
constexpr float BallRadius = 1.2f;  // of the 2.56-unit round picture
// One entry for each of the eight balls; the loop below indexes it directly, so more balls need
// more entries.
const char* const kColours[] = {"Blue", "Green", "Orange", "Purple", "Pink", "Yellow", "Blue", "Green"};

void BuildBallsPosition(engine::TemplateBuilder& t) {
  auto root = t.Root("BallsPosition");
  root.Child("Background").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto hand = AddHand(root);
  auto balls = root.Child("Balls");
  for (int i = 0; i < 8; ++i) {
    // Starts at zero scale, unseen until InitializeGame grows it.
    auto ball = balls.Child("Ball_" + std::to_string(i + 1)).Scale(0);
    ball.Sprite(std::string("UI/Buttons/Round_") + kColours[i], "Foreground", 10).CircleCollider(BallRadius);
    ball.Add<ClickHandler>();
    AddLabel(ball.Child("Canvas").Child("Number"), std::to_string(i + 1), 16, engine::Color::White(), 11);
  }
  // Must stay the last child added: the component takes the last child as the question and all
  // earlier ones as balls.
  auto question = balls.Child("Question").At(QuestionPos);
  AddLabel(question.Child("Text"), "", QuestionFont, QuestionColour, 20);

  auto& game = balls.Add<BallsPosition>();
  game.tutorialHand = hand.Handle();
  game.spawnStar = {"Core/StarEffect"};
}

}  // namespace

void RegisterBallsPositionTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildBallsPosition);
}

}  // namespace Zentaly::Games::Counting
