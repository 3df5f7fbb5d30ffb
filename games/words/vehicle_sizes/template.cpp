#include "engine/assets/template.h"

#include <string>

#include "core/touch/drag_drop_handler.h"
#include "engine/render/sprite_renderer.h"
#include "games/words/vehicle_sizes/game_script_v.h"
#include "games/words/words.h"

namespace Zentaly::Games::Words {

namespace {

// Both holders share one scale, so a copy at a silhouette's local scale is its size; it
// keeps the biggest vehicle and both copies inside a 4:3 view.
constexpr float HolderScale = 0.42f;
constexpr float Box = 3.84f * 0.75f;  // a vehicle's ink, in its picture's units
constexpr float TargetY = 1.4f;
const float TargetX[3] = {-4.3f, 0.1f, 3.9f};
constexpr float OptionY = -3.2f;

void BuildVehicleSizes(engine::TemplateBuilder& t) {
  auto root = t.Root("VehicleSizes");
  root.Child("BG").Sprite("Common/Backgrounds/Sky", "Default", -20);
  auto items = root.Child("Items").Scale(HolderScale);
  for (int i = 0; i < 3; ++i) {
    auto target = items.Child("Target" + std::to_string(i)).At(TargetX[i] / HolderScale, TargetY / HolderScale).Scale(0);
    target.Add<engine::SpriteRenderer>().SetSortingOrder(1);
    target.BoxCollider({Box, Box});
  }
  auto options = root.Child("Options").Scale(HolderScale);
  for (int i = 0; i < 2; ++i) {
    auto option = options.Child("Option" + std::to_string(i)).At(0, GameScriptV::OptionStartY / HolderScale);
    option.Add<engine::SpriteRenderer>().SetSortingOrder(10);
    option.BoxCollider({Box, Box});
    option.Add<DragDropHandler>();
  }
  auto hand = root.Child("TutorialHand").Active(false);
  hand.Child("Hand").Child("Sprite").At(0.3f, -0.6f).Sprite("UI/TutorialHand", "Foreground", 100);

  auto& game = root.Add<GameScriptV>();
  game.Items = items.Handle();
  game.Options = options.Handle();
  game.spawnStar = {"Core/StarEffect"};
  game.TutorialHand = hand.Handle();
  game.optionY = OptionY;
}

}  // namespace

void RegisterVehicleSizesTemplate() {
  engine::TemplateRegistry::Global().Register("Games/Words/VehicleSizes", {"GamePrefab"}, BuildVehicleSizes);
}

}  // namespace Zentaly::Games::Words
