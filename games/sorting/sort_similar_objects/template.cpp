#include "engine/assets/template.h"

#include <string>

#include "engine/animator/animator.h"
#include "engine/render/sprite_renderer.h"
#include "games/sorting/common/sorting_characters.h"
#include "games/sorting/common/tray_layout.h"
#include "games/sorting/sort_similar_objects/sort_similar_objects.h"
#include "games/sorting/sorting.h"

namespace Zentaly::Games::Sorting {

namespace {

// The visitor of each variant and what it carries: the train pulls a box, the girl brings
// a basket for the fruit, the boy a box for the animals.
struct Visitor {
  const char* name;
  const char* character;
  const char* carries;
  float carriedScale;
  const char* background;
  bool facesLeft;
};
const Visitor kVisitors[] = {
    {"Train", "Train", "Common/Box", 0.75f, "Common/Backgrounds/Sky", true},
    {"Girl", "Girl", "Common/Tray", 0.62f, "Common/Backgrounds/Meadow", false},
    {"Boy", "Boy", "Common/Box", 0.75f, "Common/Backgrounds/Meadow", false},
};

// The visitor drives along the bottom; the sample waits at the left, the four options in
// two rows at the right, all inside a 4:3 view.
const engine::Vec3 CharacterAt{-2.6f, -2.7f, 0};
constexpr float CharacterScale = 0.5f;
const engine::Vec3 CarriedAt{0.7f, -2.6f, 0};
const engine::Vec3 SampleAt{-4.3f, 1.7f, 0};
constexpr float CloudScale = 0.55f;
constexpr float SampleScale = 0.42f;
const engine::Vec3 DropStart{0.7f, -0.2f, 0};
constexpr float DropEndY = -2.0f;  // just inside the box's rim
constexpr float DroppingScale = 0.36f;
const engine::Vec2 OptionAt[] = {{2.9f, 2.6f}, {5.1f, 2.6f}, {2.9f, 0.3f}, {5.1f, 0.3f}};
constexpr float SimilarOptionScale = 0.4f;

void BuildSortSimilarObjects(engine::TemplateBuilder& t) {
  auto root = t.Root("SortSimilarObjects");
  auto bg = root.Child("BG").Sprite("Common/Backgrounds/Sky", "Default", -20);
  auto cloud = root.Child("Cloud").At(SampleAt).Scale(CloudScale).Sprite("Common/Clouds/Cloud_1", "Default", 2);
  auto sample = root.Child("DisplaySprite").At(SampleAt).Scale(SampleScale).Sprite("UI/Frames/Slot", "Default", 5);
  auto dropping =
      root.Child("TweenSprite").At(DropStart).Scale(DroppingScale).Sprite("UI/Frames/Slot", "Default", 11);
  auto options = root.Child("OptionTray").At(0, 0, 0);
  for (int i = 0; i < 4; ++i)
    options.Child("Option_" + std::to_string(i))
        .At(OptionAt[i].x, OptionAt[i].y)
        .Scale(SimilarOptionScale)
        .Sprite("UI/Frames/Slot", "Default", 25)
        .BoxCollider({PictureSize, PictureSize});
  auto hand = root.Child("TutorialHand").Active(false);
  hand.Child("Hand").Child("Sprite").Sprite("UI/TutorialHand", "Foreground", 100);

  auto& game = root.Add<SortSimilarObjects>();
  for (const auto& v : kVisitors) {
    auto visitor = root.Child(v.name).At(0, 0, 0);
    // The animations move "Body" about its seat, so the seat gives the character its place.
    auto seat = visitor.Child("Seat").At(CharacterAt);
    auto picture = seat.Child("Body").Child("Picture").Scale(CharacterScale).Sprite(
        std::string("Characters/") + v.character, "Default", 8);
    // The engine faces left in its picture; it drives in from the left.
    picture.Object().GetComponent<engine::SpriteRenderer>()->flipX = v.facesLeft;
    auto& animator = seat.Add<engine::Animator>();
    animator.controller = SortingCharacterController("Train");
    // In front of the dropping picture, which sinks behind its rim.
    auto carried = visitor.Child("Target").At(CarriedAt).Scale(v.carriedScale).Sprite(v.carries, "Default", 12);
    carried.BoxCollider();
    game.player.push_back(visitor.Handle());
    game.PlayerCharacter.push_back(engine::Handle<engine::Animator>(&animator));
    game.AllTargetTray.push_back(carried.Handle());
    game.AllBg.push_back(t.Sprite(v.background));
    game.DisplayObjectPosition.push_back(SampleAt);
    game.TweenObjectPosition.push_back(DropStart);
    game.TweenToPosition.push_back(DropEndY);
  }
  game.OptionTray = options.Handle();
  game.TutorialHand = hand.Handle();
  game.starAnim = {"Core/StarEffect"};
  game.DefaultOptionSprite = t.Sprite("UI/Frames/Slot");
  game.Cloud = cloud.Handle();
  game.DisplaySprite = sample.Handle();
  game.TweenSprite = dropping.Handle();
  game.BG = bg.Handle();
}

}  // namespace

void RegisterSortSimilarObjectsTemplate() {
  engine::TemplateRegistry::Global().Register("Games/Sorting/SortSimilarObjects", {"GamePrefab"},
                                              BuildSortSimilarObjects);
}

}  // namespace Zentaly::Games::Sorting
