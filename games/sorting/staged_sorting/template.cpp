/*
 * Registers one template per staged sorting game, all built by the same function from a small
 * table. The variants differ only in their id, character picture and animation set; trays, boxes,
 * hand and game component are the same. Registration stores a builder for each id, and the builder
 * creates the object tree and then hands the finished parts to the game component as handles.
 */
#include "engine/assets/template.h"

#include <string>
#include <vector>

#include "engine/animator/animator.h"
#include "games/sorting/common/sorting_characters.h"
#include "games/sorting/common/tray_layout.h"
#include "games/sorting/sorting.h"
#include "games/sorting/staged_sorting/foodvs_vegetables.h"

namespace Zentaly::Games::Sorting {

namespace {

// One template per list entry: the same trays with their own character.
struct StagedVariant {
  const char* templateId;
  const char* character;  // a picture of Characters/
  const char* animations;
};

// The vector is static because the registered builders keep references to its elements and run
// after registration has returned.
const std::vector<StagedVariant>& Variants() {
  static const std::vector<StagedVariant> variants = {
      {"Games/Sorting/FoodvsVegetables_Vegetables", "Girl", "Helper"},
      {"Games/Sorting/FoodvsVegetables_Shapes", "Caterpillar", "Character"},
      {"Games/Sorting/FoodvsVegetables_ToysAndMusic", "Panda", "Character"},
      {"Games/Sorting/FoodvsVegetables_2D3D", "Fox", "Helper"},
      {"Games/Sorting/FoodvsVegetables_Train", "Train", "Train"},
      {"Games/Sorting/FoodvsVegetables_WildVsFarm", "Boy", "Farmer"},
  };
  return variants;
}

// Wide enough apart for the character between them.
constexpr float BoxX = 3.9f;
// With centres at -3.9 and 3.9 and a width of 5, the inner edges of the boxes lie at -1.4 and 1.4,
// which leaves 2.8 units between them.
constexpr float BoxWidth = 5.0f;
constexpr float DropX = 1.5f;
const engine::Vec3 CharacterAt{0, -3.0f, 0};
constexpr float CharacterScale = 0.6f;

// The order of children matters: Body has to stay the first child of Player, and Picture the first
// child of Body, because the screen test finds the character by those positions.
void BuildStaged(engine::TemplateBuilder& t, const StagedVariant& v) {
  std::string id = v.templateId;
  // The root is named after the last part of the id: "Games/Sorting/FoodvsVegetables_Train" gives
  // "FoodvsVegetables_Train". An id without a slash would be used whole.
  auto root = t.Root(id.substr(id.rfind('/') + 1));
  root.Child("Bg").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto options = AddOptionTray(root);
  // The character carries the boxes: they ride in and out with it.
  auto player = root.Child("Player").At(0, 0, 0);
  // The animations move "Body" (its scale included), so the picture sits on a child of it.
  player.Child("Body")
      .At(CharacterAt)
      .Child("Picture")
      .Scale(CharacterScale)
      .Sprite(std::string("Characters/") + v.character, "Default", 8);
  auto& animator = player.Add<engine::Animator>();
  animator.controller = SortingCharacterController(v.animations);
  auto targets = player.Child("TargetTray").At(0, 0, 0);
  AddTrayBox(targets, "Box_0", {-BoxX, BoxWidth, DropX, true});
  AddTrayBox(targets, "Box_1", {BoxX, BoxWidth, DropX, true});
  // Built inactive, so the hand stays hidden until the game turns it on.
  auto hand = root.Child("TutorialHand").Active(false).Scale(0.6f);
  hand.Child("Hand").Child("Sprite").Sprite("UI/TutorialHand", "Foreground", 100);

  auto& game = root.Add<FoodvsVegetables>();
  game.OptionTray = options.Handle();
  game.TargetTray = targets.Handle();
  game.TutorialHand = hand.Handle();
  game.starAnim = {"Core/StarEffect"};
  game.DefaultOptionSprite = t.Sprite("UI/Frames/Slot");
  game.player = player.Handle();
  game.PlayerCharacter = engine::Handle<engine::Animator>(&animator);
  game.pictureScale = OptionScale;
}

}  // namespace

void RegisterStagedSortingTemplates() {
  for (const auto& v : Variants())
    engine::TemplateRegistry::Global().Register(v.templateId, {"GamePrefab"},
                                                [&v](engine::TemplateBuilder& t) { BuildStaged(t, v); });
}

}  // namespace Zentaly::Games::Sorting
