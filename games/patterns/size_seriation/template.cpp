/*
 * Builds the size ordering stage: three shelves of silhouette slots on the left and a panel of
 * options on the right, then hands their handles to GameHandlerSizeSeriation, which fills in the
 * pictures. Registration stores the builder under the template's name.
 */
#include "engine/assets/template.h"

#include <string>

#include "engine/render/sprite_renderer.h"
#include "games/patterns/common/solid_sprite.h"
#include "games/patterns/patterns.h"
#include "games/patterns/size_seriation/game_handler_size_seriation.h"

namespace Zentaly::Games::Patterns {

namespace {

// Also the number of options in a deal; it matches the three rows, so a deal holds one toy at
// every size.
constexpr int Slots = 3;
constexpr float PictureSize = 3.84f;  // one of our pictures at scale 1
constexpr float SlotX0 = -4.4f, SlotStep = 2.4f;
// Each row stands on its shelf; the three sizes differ enough to tell at a glance.
struct RowPlace {
  const char* name;
  float y, scale;
};
constexpr RowPlace Rows[] = {{"SetBig", 1.95f, 0.55f}, {"SetMedium", -0.65f, 0.4f}, {"SetSmall", -2.85f, 0.26f}};
constexpr float OptionX = 4.6f;
// The gaps are at least 2.45 and the largest picture is 3.84 * 0.55 = 2.11 high, so any option can
// take any size without overlap.
constexpr float OptionY[Slots] = {2.2f, -0.35f, -2.8f};
constexpr float ShelfWidth = 7.6f, ShelfHeight = 0.18f;

void BuildSizeSeriation(engine::TemplateBuilder& t) {
  auto root = t.Root("SizeSeriation");
  root.Child("Bg").Sprite("Common/Backgrounds/Sky", "Default", -20);
  const auto shelf = SolidSprite({0.62f, 0.45f, 0.3f, 1}, {0.5f, 1.0f}, "SizeShelf");
  const auto panel = SolidSprite({1, 1, 1, 0.55f}, {0.5f, 0.5f}, "SizeOptionPanel");
  auto& back = root.Child("OptionPanel").At(OptionX, -0.3f).Scale(2.9f, 7.8f).Add<engine::SpriteRenderer>();
  back.sprite = panel;
  back.SetSortingOrder(-5);

  engine::Handle<engine::Object> rows[3];
  for (int r = 0; r < 3; ++r) {
    auto row = root.Child(Rows[r].name);
    // The lower edge of the row's pictures: for the big row 1.95 - 3.84 * 0.55 / 2 = 0.894.
    const float bottom = Rows[r].y - PictureSize * Rows[r].scale / 2;
    auto& board = root.Child(std::string(Rows[r].name) + "Shelf")
                      .At(SlotX0 + SlotStep, bottom)
                      .Scale(ShelfWidth, ShelfHeight)
                      .Add<engine::SpriteRenderer>();
    board.sprite = shelf;
    board.SetSortingOrder(-4);
    for (int i = 0; i < Slots; ++i) {
      auto slot = row.Child("Slot_" + std::to_string(i)).At(SlotX0 + SlotStep * i, Rows[r].y).Scale(Rows[r].scale);
      slot.Add<engine::SpriteRenderer>().SetSortingOrder(10);
      slot.BoxCollider({PictureSize, PictureSize});
    }
    rows[r] = row.Handle();
  }
  auto options = root.Child("Options");
  for (int i = 0; i < Slots; ++i) {
    // Neither the tray nor the option is scaled here, as the game grows the options to the world
    // scale of a row.
    auto option = options.Child("Option_" + std::to_string(i)).At(OptionX, OptionY[i]);
    option.Add<engine::SpriteRenderer>().SetSortingOrder(25);
    option.BoxCollider({PictureSize, PictureSize});
  }

  auto& game = root.Add<GameHandlerSizeSeriation>();
  // Follows the order of Rows, big to small.
  game.setBig = rows[0];
  game.setMedium = rows[1];
  game.setSmall = rows[2];
  game.options = options.Handle();
}

}  // namespace

void RegisterSizeSeriationTemplates() {
  engine::TemplateRegistry::Global().Register("Games/Patterns/SizeSeriation", {"GamePrefab"}, BuildSizeSeriation);
}

}  // namespace Zentaly::Games::Patterns
