/*
 * Lays out the scene of the feed-her game and registers it under
 * "Games/Sorting/EatingWithCharacter". One girl stands on the right, the options on the left, with
 * the prompt and the hand added after them. The game component comes last and receives handles to
 * these objects.
 */
#include "engine/assets/template.h"

#include "engine/render/text_mesh.h"
#include "games/sorting/common/feeding_template.h"
#include "games/sorting/feed_her/eating_with_character.h"
#include "games/sorting/sorting.h"

namespace Zentaly::Games::Sorting {

namespace {

constexpr float GirlX = 3.0f;
// The three fruits wait in a column beside her, the prompt above.
const std::vector<engine::Vec2> OptionPlaces = {{-3.4f, 2.0f}, {-3.4f, -0.6f}, {-3.4f, -3.2f}};
constexpr float OptionScale = 0.55f;
const engine::Vec3 PromptAt{1.6f, 3.9f, 0};
constexpr float PromptSize = 6.0f;

void BuildFeedHer(engine::TemplateBuilder& t) {
  auto root = t.Root("EatingWithCharacter");
  root.Child("Bg").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto targets = root.Child("TargetTray").At(0, 0, 0);
  AddFeedingChild(targets, "girl1", GirlX, "blue");
  auto options = AddFeedingOptions(root, OptionPlaces, OptionScale);
  // The prompt starts inactive; the game switches it on in ShowCloud(), once there is a sentence
  // to show.
  auto prompt = root.Child("Prompt").At(PromptAt).Active(false);
  auto& text = prompt.Add<engine::TextMesh>();
  text.fontSize = PromptSize;
  text.color = engine::Color::Black();
  // Order 30 keeps the text in front of the background at -20.
  text.SetSortingOrder(30);
  auto hand = AddFeedingHand(root);

  auto& game = root.Add<EatingWithCharacter>();
  game.TargetTray = targets.Handle();
  game.OptionTray = options.Handle();
  game.TutorialHand = hand.Handle();
  // The game gets the text component itself, not its object, since it writes the sentence and
  // fades the colour through it.
  game.textField = engine::Handle<engine::TextMesh>(&text);
}

}  // namespace

void RegisterFeedHerTemplate() {
  engine::TemplateRegistry::Global().Register("Games/Sorting/EatingWithCharacter", {"GamePrefab"}, BuildFeedHer);
}

}  // namespace Zentaly::Games::Sorting
