#include "engine/assets/template.h"

#include <string>
#include <vector>

#include "engine/animator/animator.h"
#include "engine/render/sprite_renderer.h"
#include "games/sorting/common/sorting_characters.h"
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

// In world units of the game camera (10 high); both boxes fit a 4:3 view.
constexpr float PictureSize = 3.84f;
constexpr float OptionScale = 0.35f;
constexpr float SampleScale = 0.4f;
constexpr float OptionRowY = 2.4f;
const float OptionXs[] = {-4.5f, -1.5f, 1.5f, 4.5f};
constexpr float BoxX = 3.9f;
constexpr float BoxY = -2.3f;
const engine::Vec2 BoxSize{5.0f, 4.4f};
constexpr float SampleY = 1.0f;
constexpr float DropY = -0.9f;
constexpr float DropX = 1.5f;
// A drop slot takes a picture dropped anywhere on its half of the box.
const engine::Vec2 DropArea{7.0f, 6.0f};
const engine::Vec3 CharacterAt{0, -3.0f, 0};
constexpr float CharacterScale = 0.6f;

void AddBox(engine::TemplateNode& tray, const char* name, float x) {
  auto box = tray.Child(name).At(x, BoxY).Sprite("UI/Panels/Panel", "Default", 5);
  auto* panel = box.Object().GetComponent<engine::SpriteRenderer>();
  panel->drawMode = engine::SpriteDrawMode::Sliced;
  panel->size = BoxSize;
  box.Child("DisplayImage").At(0, SampleY).Scale(SampleScale).Sprite("UI/Frames/Slot", "Default", 10);
  for (int i = 1; i <= 2; ++i)
    box.Child("Slot_" + std::to_string(i))
        .At(i == 1 ? -DropX : DropX, DropY)
        .Scale(OptionScale)
        .Sprite("UI/Frames/Slot", "Default", 10)
        .BoxCollider(DropArea);
}

void BuildStaged(engine::TemplateBuilder& t, const StagedVariant& v) {
  std::string id = v.templateId;
  auto root = t.Root(id.substr(id.rfind('/') + 1));
  root.Child("Bg").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto options = root.Child("OptionTray").At(0, 0, 0);
  for (int i = 0; i < 4; ++i)
    options.Child("Option_" + std::to_string(i))
        .At(OptionXs[i], OptionRowY)
        .Scale(OptionScale)
        .Sprite("UI/Frames/Slot", "Default", 25)
        .BoxCollider({PictureSize, PictureSize});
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
  AddBox(targets, "Box_0", -BoxX);
  AddBox(targets, "Box_1", BoxX);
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
