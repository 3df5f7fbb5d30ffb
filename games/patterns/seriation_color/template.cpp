#include "engine/assets/template.h"

#include <string>

#include "engine/render/sprite_renderer.h"
#include "games/patterns/patterns.h"
#include "games/patterns/seriation_color/game_data_handler.h"
#include "games/patterns/seriation_color/item_color.h"
#include "games/patterns/seriation_color/seriation_color.h"

namespace Zentaly::Games::Patterns {

namespace {

namespace Shading = Seriation::ColorShading;

constexpr int Slots = 4;
// The row hangs from a bar above the middle: lifted by the game it waits above the view.
constexpr float RowBarY = 2.2f;
constexpr float SlotY = -1.0f;
constexpr float SlotStep = 2.3f;
constexpr float SlotScale = 0.5f;
// The panel is drawn at half size: a shade grows to the row's size while dragged.
constexpr float PanelY = -3.3f;
constexpr float PanelScale = 0.5f;
constexpr float PictureHalf = 1.6f;  // half a shade picture in picture units

void BuildSeriationColor(engine::TemplateBuilder& t) {
  auto root = t.Root("SeriationColor");
  root.Child("Bg").Sprite("Common/Backgrounds/Sky", "Default", -20);
  auto row = root.Child("Objects").At(0, RowBarY);
  for (int i = 0; i < Slots; ++i) {
    auto slot = row.Child("Slot_" + std::to_string(i)).At(SlotStep * (i - (Slots - 1) / 2.0f), SlotY).Scale(SlotScale);
    slot.Add<engine::SpriteRenderer>().SetSortingOrder(10);
    slot.BoxCollider({PictureHalf * 2, PictureHalf * 2});
    slot.Add<Shading::ItemColor>();
  }
  auto panel = root.Child("OptionPanel").At(0, PanelY).Scale(PanelScale);
  for (int i = 0; i < 4; ++i) {
    auto option = panel.Child("Option_" + std::to_string(i)).Scale(0.7f).Active(false);
    option.Add<engine::SpriteRenderer>().SetSortingOrder(25);
    option.BoxCollider({PictureHalf * 1.6f, PictureHalf * 1.6f});
    option.Add<Shading::ItemColor>();
  }
  auto hand = root.Child("TutorialHand");
  hand.Child("Hand").Child("HandSprite").Sprite("UI/TutorialHand", "Foreground", 100).At(0, -1.28f);

  root.Add<Shading::GameDataHandler>();
  auto& game = root.Add<Shading::SeriationColor>();
  game.objects = row.Handle();
  game.optionPanel = panel.Handle();
  game.tutorialHand = hand.Handle();
}

}  // namespace

void RegisterSeriationColorTemplates() {
  engine::TemplateRegistry::Global().Register("Games/Patterns/SeriationColor", {"GamePrefab"}, BuildSeriationColor);
}

}  // namespace Zentaly::Games::Patterns
