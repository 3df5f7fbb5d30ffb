/*
 * Builds the scene of the book game in code and registers the builder under the game's key. The
 * tree holds a background, a row of five slots, a panel of five options below it and the tutorial
 * hand. Slots and options come from the same helper, so both carry a picture, a collider and a
 * number label. The game component is added last, once the row, panel and hand whose handles it
 * stores are in place.
 */
#include "engine/assets/template.h"

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/patterns/number_seriation/book_number.h"
#include "games/patterns/number_seriation/number_seriation.h"
#include "games/patterns/patterns.h"

namespace Zentaly::Games::Patterns {

namespace {

constexpr int Books = 5;
constexpr float RowY = 1.0f;
constexpr float RowStep = 2.1f;
constexpr float SlotScale = 0.45f;
// The option panel is drawn at half size: its books grow to the row's size while dragged.
constexpr float PanelScale = 0.5f;
constexpr float OptionY = -6.8f;  // in the panel, 3.4 below the middle of the view
constexpr float OptionStep = 4.4f;
constexpr float OptionScale = 0.5f;
constexpr float LabelSize = 16;

// A book with its number on a label of its own in front of it.
void AddBook(engine::TemplateNode node, int order, const std::shared_ptr<engine::Sprite>& picture) {
  auto& r = node.Add<engine::SpriteRenderer>();
  r.sprite = picture;
  r.SetSortingOrder(order);
  node.BoxCollider();
  auto label = node.Child("Label").At(0, -0.1f);
  auto& text = label.Add<engine::TextMesh>();
  text.fontSize = LabelSize;
  text.fontStyle = engine::FontStyle::Bold;
  text.color = engine::Color::White();
  // The number draws one step above its own cover: 11 over 10 in the row, 26 over 25 in the panel.
  // Options therefore also pass in front of the slots.
  text.SetSortingOrder(order + 1);
  node.Add<BookNumber>().textField = engine::Handle<engine::TextMesh>(&text);
}

void BuildNumberSeriation(engine::TemplateBuilder& t) {
  auto root = t.Root("NumberSeriation");
  root.Child("Bg").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto books =
      t.Sprites({"AllImages/Books/redbook", "AllImages/Books/greenbook", "AllImages/Books/bluebook",
                 "AllImages/Books/orangebook"});
  auto row = root.Child("Objects");
  // Positions are centred on zero: for five books the factors run from -2 to 2, so the slots stand
  // at x -4.2, -2.1, 0, 2.1 and 4.2. Dividing by 2.0f keeps the half step that an even number of
  // books would need.
  for (int i = 0; i < Books; ++i)
    AddBook(row.Child("Slot_" + std::to_string(i)).At(RowStep * (i - (Books - 1) / 2.0f), RowY).Scale(SlotScale), 10,
            books.front());
  auto panel = root.Child("OptionPanel").Scale(PanelScale);
  for (int i = 0; i < Books; ++i)
    AddBook(panel.Child("Option_" + std::to_string(i))
                .At(OptionStep * (i - (Books - 1) / 2.0f), OptionY)
                .Scale(OptionScale),
            25, books.front());
  auto hand = root.Child("TutorialHand");
  hand.Child("Hand").Child("HandSprite").Sprite("UI/TutorialHand", "Foreground", 100).At(0, -1.28f);

  auto& game = root.Add<NumberSeriation>();
  game.objects = row.Handle();
  game.optionPanel = panel.Handle();
  game.tutorialHand = hand.Handle();
  game.missingSprite = t.Sprite("AllImages/Books/missingbook");
  game.imageSprites = books;
}

}  // namespace

void RegisterNumberSeriationTemplates() {
  engine::TemplateRegistry::Global().Register("Games/Patterns/NumberSeriation", {"GamePrefab"},
                                              BuildNumberSeriation);
}

}  // namespace Zentaly::Games::Patterns
