#include "engine/assets/template.h"

#include <string>

#include "core/touch/drag_drop_handler.h"
#include "engine/render/sprite_renderer.h"
#include "games/matching/matching.h"
#include "games/matching/memory_cards/memory_matching.h"
#include "games/matching/memory_cards/mm_game_handler.h"

namespace Zentaly::Games::Matching {

namespace {

constexpr float CardScale = 0.9f;
constexpr float CardSize = 3.84f;    // the frame's side in its own units
constexpr float CardSpacing = 3.9f;  // between card centres
const engine::Color FaceDownTint{0.62f, 0.8f, 1.0f};

// One card: the face-down side, and the picture side turned half a turn about y so that
// it reads unmirrored once the card has turned.
void Card(engine::TemplateNode container, int index, float x, float y) {
  auto card = container.Child("Card" + std::to_string(index)).At(x, y, 0).Scale(CardScale);
  card.BoxCollider({CardSize, CardSize});
  card.Add<DragDropHandler>();
  auto front = card.Child("CardFront").Sprite("UI/Frames/Slot", "Default", 1);
  front.Object().GetComponent<engine::SpriteRenderer>()->color = FaceDownTint;
  front.Child("Icon").Sprite("UI/Icons/Star", "Default", 2).Scale(1.4f);
  auto back = card.Child("CardBack").Rotate(engine::Vec3{0, 180, 0});
  // The panel is white all through; stretched to the card's square, beside the picture.
  back.Child("Fill").Sprite("UI/Panels/Panel", "Default", 3).Scale(CardSize / 6.4f, CardSize / 4.8f);
  auto image = back.Child("Image").Scale(0.72f);
  image.Add<engine::SpriteRenderer>().SetSortingOrder(4);
  auto& m = card.Add<MemoryMatching>();
  m.cardFront = front.Handle();
  m.cardImg = back.Handle();
}

}  // namespace

void BuildMemoryCards(engine::TemplateBuilder& t) {
  auto root = t.Root("MemoryCards");
  const float h = CardSpacing / 2;

  auto grid2x2 = root.Child("Grid2X2").Active(false);
  auto cards4 = grid2x2.Child("2X2Obj");
  Card(cards4, 1, -h, h);
  Card(cards4, 2, h, h);
  Card(cards4, 3, -h, -h);
  Card(cards4, 4, h, -h);

  auto grid2x3 = root.Child("Grid2X3").Active(false);
  auto cards6 = grid2x3.Child("2X3Obj");
  Card(cards6, 1, -CardSpacing, h);
  Card(cards6, 2, 0, h);
  Card(cards6, 3, CardSpacing, h);
  Card(cards6, 4, -CardSpacing, -h);
  Card(cards6, 5, 0, -h);
  Card(cards6, 6, CardSpacing, -h);

  auto& game = root.Add<MMGameHandler>();
  game.grid = {grid2x2.Handle(), grid2x3.Handle()};
  game.stars = {"Core/StarEffect"};
  game.bgColor1 = engine::Color::Hex(0xFDEBD3);
  game.bgColor2 = engine::Color::Hex(0xE2F3E4);
}

void RegisterMemoryCardsTemplate() {
  engine::TemplateRegistry::Global().Register(MMGameHandler::TemplateId, {"GamePrefab"}, BuildMemoryCards);
}

}  // namespace Zentaly::Games::Matching
