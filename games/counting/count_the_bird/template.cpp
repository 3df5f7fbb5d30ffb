/*
 * Builds the object trees for the bird-counting game and its bird kinds, and registers a builder
 * for each under a string id. BuildCountTheBird lays out the scene first and adds the CountTheBird
 * component last, because the component's fields are filled with handles to the objects just made.
 * The game refers to birds by id alone, so the ids in birdTemplateList have to match the
 * registered ones; BirdTemplateId produces both.
 */
#include "engine/assets/template.h"

#include <string>

#include "core/touch/drag_drop_handler.h"
#include "engine/animator/animator.h"
#include "engine/render/text_mesh.h"
#include "games/counting/common/bird_animations.h"
#include "games/counting/common/counting_templates.h"
#include "games/counting/count_the_bird/count_the_bird.h"
#include "games/counting/counting.h"

namespace Zentaly::Games::Counting {

namespace {

constexpr const char* TemplateId = "Games/Counting/CountTheBird";
constexpr int BirdKinds = 4;
constexpr int Slots = 6;
constexpr int Bubbles = 3;
// The row of six is 15 units from end to end; at this scale it stays inside a 4:3 view.
constexpr float RowScale = 0.72f;
const engine::Vec3 RowPos{0, 0.6f, 0};
const engine::Vec3 BubblesPos{0, -3.1f, 0};
constexpr float BubbleSpacing = 3.0f;
constexpr float BubbleScale = 0.65f;
constexpr float BirdScale = 0.55f;

std::string BirdTemplateId(int i) { return "Games/Counting/Birds/Bird_" + std::to_string(i); }

void BuildBird(engine::TemplateBuilder& t, int i) {
  auto root = t.Root("Bird");
  auto body = root.Child("Body").Sprite("AllImages/CountingImages/Birds/counting bird_" + std::to_string(i),
                                        "Foreground", 5);
  body.Scale(BirdScale);
  body.Add<engine::Animator>().controller = BirdController();
}

void BuildCountTheBird(engine::TemplateBuilder& t) {
  auto root = t.Root("CountTheBird");
  root.Child("Background").Sprite("Common/Backgrounds/Sky", "Default", -20);
  // The scale on the parent shrinks the slot row as a whole: 15 units become 15 * 0.72 = 10.8.
  auto birds = root.Child("Birds").At(RowPos).Scale(RowScale);
  for (int k = 0; k < Slots; ++k) birds.Child("Slot_" + std::to_string(k));
  auto bubbles = root.Child("Bubbles").At(BubblesPos);
  // One name per bubble: raising Bubbles without adding a colour would leave a null pointer to be
  // appended to the sprite path.
  const char* colours[Bubbles] = {"Blue", "Orange", "Green"};
  for (int i = 0; i < Bubbles; ++i) {
    // Centres the bubbles on their parent: (i - 1) * 3 gives x = -3, 0 and 3.
    auto bubble = bubbles.Child("Bubble_" + std::to_string(i))
                      .At((i - (Bubbles - 1) * 0.5f) * BubbleSpacing, 0)
                      .Scale(BubbleScale);
    bubble.Sprite(std::string("UI/Buttons/Round_") + colours[i], "Foreground", 10).BoxCollider();
    bubble.Add<DragDropHandler>();
    // The child names must spell the path in CountTheBird::CountLabel, or the number label can't
    // be found by it. The text starts empty because the number depends on the level.
    AddLabel(bubble.Child("Canvas").Child("Count"), "", 18, engine::Color::White(), 11);
  }
  auto question = root.Child("QuestionPanel").At(QuestionPos);
  AddLabel(question, "How many birds do you see?", QuestionFont, QuestionColour, 20);
  auto hand = AddHand(root);

  auto& game = root.Add<CountTheBird>();
  // Bird ids and pictures are numbered from 1, so this loop and the one that registers them both
  // run from 1 to BirdKinds.
  for (int i = 1; i <= BirdKinds; ++i) game.birdTemplateList.push_back({BirdTemplateId(i)});
  game.birdsGameObj = birds.Handle();
  game.numberBubbleGameObj = bubbles.Handle();
  game.quesCanvas = question.Handle();
  game.tutorialHand = hand.Handle();
  game.spawnStar = {"Core/StarEffect"};
}

}  // namespace

void RegisterCountTheBirdTemplates() {
  auto& registry = engine::TemplateRegistry::Global();
  registry.Register(TemplateId, {"GamePrefab"}, BuildCountTheBird);
  // The builder captures i by value, since it may run after the loop has ended.
  for (int i = 1; i <= BirdKinds; ++i)
    registry.Register(BirdTemplateId(i), {"CountingBirds"},
                      [i](engine::TemplateBuilder& t) { BuildBird(t, i); });
}

}  // namespace Zentaly::Games::Counting
