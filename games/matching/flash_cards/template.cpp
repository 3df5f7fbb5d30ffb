/*
 * Lays out the flash card scene and hands it to the game component. The builder creates the photo
 * slots, the letter row and the arrow buttons as children of one root, then adds FlashCards to
 * that root and fills its fields with handles to those children. Each arrow's click goes to the
 * same handler, with the arrow itself as the argument. Registration ties the builder to the
 * template id.
 */
#include "engine/assets/template.h"

#include <string>

#include "core/touch/drag_drop_handler.h"
#include "engine/render/sprite_renderer.h"
#include "games/matching/flash_cards/event_trigger.h"
#include "games/matching/flash_cards/flash_card_art.h"
#include "games/matching/flash_cards/flash_cards.h"
#include "games/matching/matching.h"

namespace Zentaly::Games::Matching {

namespace {

constexpr float PhotoSize = 3.84f;          // a photo's side in its own units
constexpr float LetterPixelsPerUnit = 200;  // the longest photo word fits the view
constexpr float ButtonPixelsPerUnit = 200;  // the arrows as large as the host's back button
constexpr float ButtonRadius = 0.62f;

// A photo slot: the photo on a white card, tappable.
engine::TemplateNode PhotoSlot(engine::TemplateNode root, const char* name) {
  auto slot = root.Child(name);
  slot.Add<engine::SpriteRenderer>().SetSortingOrder(5);
  slot.BoxCollider({PhotoSize, PhotoSize});
  slot.Add<DragDropHandler>();
  // The card sits one sorting step below the photo, 4 against 5. The two divisors differ so that a
  // 6.4 by 4.8 panel comes out square: 3.84 * 1.15 = 4.416, giving scales of 0.69 and 0.92.
  slot.Child("Card")
      .Sprite("UI/Panels/Panel", "Default", 4)
      .Scale(PhotoSize * 1.15f / 6.4f, PhotoSize * 1.15f / 4.8f);
  return slot;
}

engine::TemplateNode ArrowButton(engine::TemplateBuilder& t, engine::TemplateNode root, const char* name) {
  auto button = root.Child(name);
  button.Add<engine::SpriteRenderer>().sprite =
      AtPixelsPerUnit(t.Sprite("UI/Buttons/Back"), ButtonPixelsPerUnit);
  // Order 10 keeps the arrows drawn above the photos (5) and their cards (4) while these slide
  // past.
  button.Object().GetComponent<engine::SpriteRenderer>()->SetSortingOrder(10);
  button.CircleCollider(ButtonRadius);
  return button;
}

}  // namespace

void BuildFlashCards(engine::TemplateBuilder& t) {
  auto root = t.Root("FlashCards");
  auto left = PhotoSlot(root, "LeftImage");
  auto centre = PhotoSlot(root, "CentreImage");
  auto right = PhotoSlot(root, "RightImage");
  auto letterRow = root.Child("LetterRow");
  auto prev = ArrowButton(t, root, "PrevBtn");
  auto next = ArrowButton(t, root, "NextBtn");

  auto& game = root.Add<FlashCards>();
  // The order matters: centreSlot() takes index 1, and returns null unless there are exactly three
  // slots.
  game.selObjs = {left.Handle(), centre.Handle(), right.Handle()};
  game.letterObj = letterRow.Handle();
  game.all_letters = LowerCaseLetters(t, LetterPixelsPerUnit);
  game.prevbtn = prev.Handle();
  game.nextbtn = next.Handle();
  game.bgColors = {engine::Color::Hex(0xEAF6FD), engine::Color::Hex(0xFFF1D6), engine::Color::Hex(0xE3F1FF),
                   engine::Color::Hex(0xEFE6FB), engine::Color::Hex(0xFDE8E4), engine::Color::Hex(0xE4F5E1)};
  // The last argument is what gotoAction receives, so each button must pass its own handle;
  // swapping them would swap the directions.
  prev.Add<EventTrigger>().AddListener(EventTrigger::EventTriggerType::PointerClick, FlashCards::ButtonMethod,
                                       game.Bind(&FlashCards::gotoAction), prev.Handle());
  next.Add<EventTrigger>().AddListener(EventTrigger::EventTriggerType::PointerClick, FlashCards::ButtonMethod,
                                       game.Bind(&FlashCards::gotoAction), next.Handle());
}

void RegisterFlashCardsTemplate() {
  engine::TemplateRegistry::Global().Register(FlashCards::TemplateId, {"GamePrefab"}, BuildFlashCards);
}

}  // namespace Zentaly::Games::Matching
