/*
 * Builds the node tree of the yes/no card game in code and registers the builder under its
 * template id. Background, question, picture parent, cards and hint hand are made first; the
 * YesNo_Questions component is then added to the root and given handles to those nodes, so they
 * must exist by then.
 */
#include "engine/assets/template.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/questions/questions.h"
#include "games/questions/yes_no_cards/yes_no_questions.h"

namespace Zentaly::Games::Questions {

namespace {

constexpr const char* TemplateId = "Games/Questions/YesNo_Questions";
const engine::Vec3 QuestionPos{0.4f, 3.9f, 0};
constexpr float QuestionFont = 5.0f;
// The picture stands a little low, under the question; at scale 2 it is 4.6 units wide,
// clear of the cards at 4:3.
const engine::Vec3 PicturePos{0, -0.4f, 0};
constexpr float PictureParentScale = 0.6f;
constexpr float CardLabelFont = 6.0f;
constexpr float OffScreen = 20.0f;

// The name is both the object's name and the printed label, and the tests find a card by comparing
// it with the game's answer. Order 6 draws the label over the art, which has order 5 on the same
// layer.
engine::TemplateNode Card(engine::TemplateNode& root, const char* name, const char* art, float x) {
  auto card = root.Child(name).At(x, 0);
  card.Sprite(art, "Foreground", 5);
  auto label = card.Child("Label");
  auto& text = label.Add<engine::TextMesh>();
  text.text = name;
  text.fontSize = CardLabelFont;
  text.color = engine::Color::White();
  text.SetSortingLayerName("Foreground");
  text.SetSortingOrder(6);
  return card;
}

void BuildYesNoQuestions(engine::TemplateBuilder& t) {
  auto root = t.Root("YesNo_Questions");
  auto bg = root.Child("Background").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto question = root.Child("Question").At(QuestionPos);
  auto& text = question.Add<engine::TextMesh>();
  text.fontSize = QuestionFont;
  text.color = engine::Color::Black();
  text.SetSortingOrder(10);
  auto pictures = root.Child("ObjectPos").At(PicturePos).Scale(PictureParentScale);
  // The cards start 20 units either side of the centre, YES to the right and NO to the left.
  auto yes = Card(root, "YES", "UI/Buttons/Round_Green", OffScreen);
  auto no = Card(root, "NO", "UI/Buttons/Round_Orange", -OffScreen);
  // Starts inactive; order 100 draws the hand over the cards and their labels.
  auto hand = root.Child("TutorialHand").Active(false);
  hand.Child("Hand").Child("Sprite").Sprite("UI/TutorialHand", "Foreground", 100);

  auto& game = root.Add<YesNo_Questions>();
  game.ques = engine::Handle<engine::TextMesh>(&text);
  game.background = engine::Handle<engine::SpriteRenderer>(bg.Object().GetComponent<engine::SpriteRenderer>());
  game.backgroundopt = t.Sprites({"Common/Backgrounds/Meadow", "Common/Backgrounds/Sky", "Common/Backgrounds/Meadow",
                                  "Common/Backgrounds/Sky"});
  game.yesOpt = yes.Handle();
  game.noOpt = no.Handle();
  game.objectPos = pictures.Handle();
  game.TutorialHand = hand.Handle();
  game.stars = {"Core/StarEffect"};
}

}  // namespace

void RegisterYesNoCardsTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildYesNoQuestions);
}

}  // namespace Zentaly::Games::Questions
