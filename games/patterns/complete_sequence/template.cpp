#include "engine/assets/template.h"

#include <string>
#include <vector>

#include "core/content/animations.h"
#include "engine/animator/animator.h"
#include "engine/render/sprite_renderer.h"
#include "games/patterns/complete_sequence/complete_sequence.h"
#include "games/patterns/patterns.h"

namespace Zentaly::Games::Patterns {

namespace {

// One template per character; the game name picks the pictures.
struct SequenceVariant {
  const char* templateId;
  const char* character;  // a picture of Characters/
  const char* animations;
};

const std::vector<SequenceVariant>& Variants() {
  static const std::vector<SequenceVariant> variants = {
      {"Games/Patterns/CompleteSequence_Hippo", "Hippo", "SequenceHippo"},
      {"Games/Patterns/CompleteSequence_Cat", "Cat", "SequenceCat"},
      {"Games/Patterns/CompleteSequence_Crocodile", "Crocodile", "SequenceCrocodile"},
  };
  return variants;
}

// An even row with two options fewer than places, half of each picture: whichever way the
// pair is dealt, the options fill the row exactly.
constexpr int Places = 6;
constexpr int Options = Places - 2;
constexpr float PlaceY = 1.5f;
constexpr float PlaceStep = 2.0f;
constexpr float PictureScale = 0.42f;
constexpr float PictureHalf = 1.7f;  // half a picture in picture units, before its scale
constexpr float OptionY = -3.0f;
constexpr float OptionStep = 2.2f;
constexpr float OptionsX = -1.0f;  // the options leave room for the character on the right
const engine::Vec3 CharacterAt{5.0f, -2.8f, 0};
constexpr float CharacterScale = 0.5f;

void BuildCompleteSequence(engine::TemplateBuilder& t, const SequenceVariant& v) {
  std::string id = v.templateId;
  auto root = t.Root(id.substr(id.rfind('/') + 1));
  root.Child("Bg").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto row = root.Child("DisplayTray");
  for (int i = 0; i < Places; ++i) {
    auto place = row.Child("Place_" + std::to_string(i))
                     .At(PlaceStep * (i - (Places - 1) / 2.0f), PlaceY)
                     .Scale(PictureScale);
    place.Add<engine::SpriteRenderer>().SetSortingOrder(5);
    place.BoxCollider({PictureHalf * 2, PictureHalf * 2});
  }
  // At the world origin: an option goes back to its local place.
  auto options = root.Child("OptionTray");
  for (int i = 0; i < Options; ++i) {
    auto option = options.Child("Option_" + std::to_string(i))
                      .At(OptionsX + OptionStep * (i - (Options - 1) / 2.0f), OptionY)
                      .Scale(PictureScale);
    option.Add<engine::SpriteRenderer>().SetSortingOrder(10);
    option.BoxCollider({PictureHalf * 1.6f, PictureHalf * 1.6f});
  }
  auto player = root.Child("Player");
  // The animations move "Body", so the picture sits on a child of it.
  player.Child("Body")
      .At(CharacterAt)
      .Child("Picture")
      .Scale(CharacterScale)
      .Sprite(std::string("Characters/") + v.character, "Default", 8);
  auto& animator = player.Add<engine::Animator>();
  animator.controller = AnimationController(v.animations);
  auto hand = root.Child("TutorialHand");
  hand.Child("Hand").Child("HandSprite").Sprite("UI/TutorialHand", "Foreground", 100).At(0, -1.28f);

  auto& game = root.Add<CompleteSequence>();
  game.displayTray = row.Handle();
  game.optionTray = options.Handle();
  game.DefaultOptionSprite = t.Sprite("UI/Frames/Slot");
  game.PlayerCharacter = engine::Handle<engine::Animator>(&animator);
  game.starAnim = {"Core/StarEffect"};
  game.TutorialHand = hand.Handle();
}

}  // namespace

void RegisterCompleteSequenceTemplates() {
  for (const auto& v : Variants())
    engine::TemplateRegistry::Global().Register(v.templateId, {"GamePrefab"},
                                                [&v](engine::TemplateBuilder& t) { BuildCompleteSequence(t, v); });
}

}  // namespace Zentaly::Games::Patterns
