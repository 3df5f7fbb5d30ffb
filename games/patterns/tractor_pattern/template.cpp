/*
 * Builds the tractor pattern stage: a reference train above, a target train with the same wagon
 * spacing below it, and a tray of option wagons at the bottom. BuildTractorPattern calls Train
 * twice for the engines and animators, adds the wagon nodes itself and finally passes sprites and
 * handles to TractorPattern. The wagon nodes start without pictures, and registration only stores
 * the builder under its name.
 */
#include "engine/assets/template.h"

#include <string>
#include <vector>

#include "core/content/animations.h"
#include "engine/animator/animator.h"
#include "engine/render/sprite_renderer.h"
#include "games/patterns/patterns.h"
#include "games/patterns/tractor_pattern/tractor_pattern.h"

namespace Zentaly::Games::Patterns {

namespace {

constexpr int Wagons = 4;
constexpr float WagonScale = 0.42f;
constexpr float WagonStep = 1.75f;
constexpr float FirstWagonX = 2.9f;  // behind the engine, then leftwards
constexpr float EngineX = 4.75f;
constexpr float EngineScale = 0.5f;
constexpr float ReferenceY = 1.9f;
constexpr float TargetY = -1.0f;
constexpr float OptionY = -3.75f;
constexpr float OptionStep = 2.2f;
constexpr float WagonHalf = 1.5f;  // half a wagon picture in picture units, before its scale

// Lists 24 pictures: six patterns in four colours each. Patterns 1 to 3 use the first palette and
// 4 to 6 the second, while the wagon kind repeats every three, so pattern 5 in orange is
// Wagons_tankwagon_1_orange_pattern5_#.
std::vector<std::string> WagonAddresses() {
  static const char* const Kinds[] = {"boxwagon", "tankwagon", "hopperwagon"};
  // Each palette needs exactly Wagons colours: a shorter one would leave null pointers for the
  // string building below.
  static const char* const Palettes[][Wagons] = {{"red", "blue", "green", "yellow"},
                                                 {"orange", "purple", "pink", "brown"}};
  std::vector<std::string> out;
  for (int n = 1; n <= 6; ++n)
    for (const char* colour : Palettes[(n - 1) / 3])
      out.push_back(std::string("AllImages/Wagons/Wagons_") + Kinds[(n - 1) % 3] + "_1_" + colour + "_pattern" +
                    std::to_string(n) + "_#");
  return out;
}

// A train: its engine moves as "Body" under the animator, its wagons ride behind it in `tray`.
engine::TemplateNode Train(engine::TemplateNode& root, const std::string& name, float y,
                           engine::Animator*& animator) {
  auto train = root.Child(name).At(0, y);
  // The engine picture faces left: turned round, it pulls its wagons to the right.
  auto loco = train.Child("Body").Child("Engine").At(EngineX, 0.25f).Scale(EngineScale);
  // Sprite comes first, as the next line uses the renderer without a null check.
  loco.Sprite("Characters/Train", "Default", 6);
  loco.Object().GetComponent<engine::SpriteRenderer>()->flipX = true;
  // The animator sits on the train, above Body, and goes back to the caller through the reference
  // parameter.
  animator = &train.Add<engine::Animator>();
  animator->controller = AnimationController("PatternTrain");
  return train;
}

void BuildTractorPattern(engine::TemplateBuilder& t) {
  auto root = t.Root("TractorPattern");
  root.Child("Bg").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  const auto empty = t.Sprite("AllImages/Wagons/emptywagon");

  engine::Animator* refAnimator = nullptr;
  engine::Animator* targetAnimator = nullptr;
  auto reference = Train(root, "PlayerReference", ReferenceY, refAnimator);
  auto target = Train(root, "PlayerTarget", TargetY, targetAnimator);
  auto display = reference.Child("DisplayTray");
  auto places = target.Child("TargetTray");
  for (int i = 0; i < Wagons; ++i) {
    // Counts leftwards from the engine: 2.9, 1.15, -0.6 and -2.35. Box and place share x, so each
    // place lies straight below its model.
    const float x = FirstWagonX - WagonStep * i;
    auto box = display.Child("Box_" + std::to_string(i)).At(x, 0).Scale(WagonScale);
    box.Add<engine::SpriteRenderer>().SetSortingOrder(5);
    auto place = places.Child("Place_" + std::to_string(i)).At(x, 0).Scale(WagonScale);
    place.Add<engine::SpriteRenderer>().SetSortingOrder(5);
    // This is 2.4 by 2.1 in picture units, about 1.0 by 0.88 once scaled, so with wagons 1.75
    // apart neighbouring places do not overlap. The reference boxes get no collider.
    place.BoxCollider({WagonHalf * 1.6f, WagonHalf * 1.4f});
  }
  // The tray stays at the world origin: a wagon goes back to its local place as a world one.
  auto options = root.Child("OptionTray");
  for (int i = 0; i < Wagons; ++i) {
    // Centres the row of options on x = 0: -3.3, -1.1, 1.1 and 3.3.
    auto option = options.Child("Option_" + std::to_string(i))
                      .At(OptionStep * (i - (Wagons - 1) / 2.0f), OptionY)
                      .Scale(WagonScale);
    // Above the wagons at 5 and the engine at 6, so a dragged option stays in front of both
    // trains.
    option.Add<engine::SpriteRenderer>().SetSortingOrder(20);
    option.BoxCollider({WagonHalf * 1.6f, WagonHalf * 1.4f});
  }
  auto hand = root.Child("TutorialHand");
  hand.Child("Hand").Child("HandSprite").Sprite("UI/TutorialHand", "Foreground", 100).At(0, -1.28f);

  auto& game = root.Add<TractorPattern>();
  game.allSprites = t.Sprites(WagonAddresses());
  game.playerReference = reference.Handle();
  game.playerTarget = target.Handle();
  game.displayTray = display.Handle();
  game.TargetTray = places.Handle();
  game.OptionTray = options.Handle();
  game.DefaultOptionSprite = empty;
  game.RefPlayerCharacter = engine::Handle<engine::Animator>(refAnimator);
  game.TargetPlayerCharacter = engine::Handle<engine::Animator>(targetAnimator);
  game.starAnim = {"Core/StarEffect"};
  game.TutorialHand = hand.Handle();
}

}  // namespace

void RegisterTractorPatternTemplates() {
  engine::TemplateRegistry::Global().Register("Games/Patterns/TractorPattern", {"GamePrefab"},
                                              BuildTractorPattern);
}

}  // namespace Zentaly::Games::Patterns
