/*
 * Builds the object tree of one word game and registers the builder under TemplateId. The tree
 * holds a background, a picture, a tray of options with their letters, and a tutorial hand. The
 * root's WordSpelling component gets handles to the parts it drives. The picture and letter
 * renderers get no sprite here, because the component assigns them for each level.
 */
#include "engine/assets/template.h"

#include "core/touch/drag_drop_handler.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/words/word_spelling/word_spelling.h"
#include "games/words/words.h"

namespace Zentaly::Games::Words {

namespace {

constexpr const char* TemplateId = "Games/Words/WordSpelling";
constexpr float PictureY = 1.6f;
constexpr float PictureScale = 0.9f;
constexpr float OptionsY = -2.9f;
constexpr float OptionGap = 4.2f;
constexpr float OptionScale = 0.8f;
// In the option's own units: the plate is 4.8 x 2, the letters stand 1.5 apart on it.
constexpr float LetterGap = 1.5f;
constexpr float LetterScale = 0.4f;

void BuildWordSpelling(engine::TemplateBuilder& t) {
  auto root = t.Root("WordSpelling");
  root.Child("Background").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto picture = root.Child("DisplayImage").At(0, PictureY).Scale(PictureScale);
  picture.Add<engine::SpriteRenderer>().SetSortingLayerName("Foreground");
  auto tray = root.Child("OptionTray").At(0, OptionsY);
  const char* plates[] = {"UI/Buttons/Rounded_Blue", "UI/Buttons/Rounded_Green", "UI/Buttons/Rounded_Orange"};
  for (int i = 0; i < WordSpelling::OptionCount; ++i) {
    // Centred on the tray: i = 0, 1, 2 gives x = -4.2, 0 and 4.2. Both the i - 1 and the three
    // entries of plates rely on OptionCount being 3.
    auto option = tray.Child("Option" + std::to_string(i + 1))
                      .Sprite(plates[i], "Foreground", 1)
                      .At((i - 1) * OptionGap, 0)
                      .Scale(OptionScale);
    option.BoxCollider({4.8f, 2.0f});
    option.Add<DragDropHandler>();
    for (int k = 0; k < 3; ++k) {
      auto letter = option.Child("Letter" + std::to_string(k + 1))
                        .At((k - 1) * LetterGap, 0, -0.01f)
                        .Scale(LetterScale);
      auto& r = letter.Add<engine::SpriteRenderer>();
      r.SetSortingLayerName("Foreground");
      // One above the plate's order 1 on the same layer, so the letter is drawn over its plate.
      r.SetSortingOrder(2);
    }
  }
  // The component looks up the sprite through this exact nesting, so an extra level would hide it
  // from the blinking code.
  auto hand = root.Child("TutorialHand");
  hand.Child("Hand").Child("Sprite").Sprite("UI/TutorialHand", "Foreground", 100).At(0.4f, -1.2f, -0.1f);

  auto& game = root.Add<WordSpelling>();
  game.DisplayImage = picture.Handle();
  game.OptionTray = tray.Handle();
  game.starAnim = {"Core/StarEffect"};
  game.TutorialHand = hand.Handle();
}

}  // namespace

void RegisterWordSpellingTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildWordSpelling);
}

}  // namespace Zentaly::Games::Words
