/*
 * Builds the object tree of the bigger-or-smaller game and registers its builder under a template
 * name. The builder lays out the background, two options, the prompt and a hidden hint hand, then
 * gives the game component handles to them.
 */
#include "engine/assets/template.h"

#include "core/touch/drag_drop_handler.h"
#include "engine/render/text_mesh.h"
#include "games/sorting/big_or_small/big_vs_small.h"
#include "games/sorting/sorting.h"

namespace Zentaly::Games::Sorting {

namespace {

constexpr float PictureSize = 3.84f;
// The big thing is shown big and the small thing small, so the answer looks right as
// well as being right; the two places swap at random each level.
constexpr float BigScale = 0.95f;
constexpr float SmallScale = 0.5f;
// The options stand at -3.3 and 3.3, so their centres are 6.6 apart.
constexpr float OptionX = 3.3f;
constexpr float OptionY = -0.6f;
const engine::Vec3 PromptAt{0, 3.6f, 0};
constexpr float PromptSize = 7.0f;

void BuildBigVsSmall(engine::TemplateBuilder& t) {
  auto root = t.Root("BigVsSmall");
  root.Child("Bg").Sprite("Common/Backgrounds/Sky", "Default", -20);
  auto tray = root.Child("OptionTray").At(0, 0, 0);
  // The names are part of the game's logic: BigVsSmall compares them with its question and picks
  // each option's picture by them. The first entry goes on the left, but only as a starting place.
  const std::pair<const char*, float> options[] = {{"Big", BigScale}, {"Small", SmallScale}};
  for (int i = 0; i < 2; ++i) {
    auto option = tray.Child(options[i].first)
                      .At(i == 0 ? -OptionX : OptionX, OptionY)
                      .Scale(options[i].second)
                      .Sprite("UI/Frames/Slot", "Default", 25)
                      .BoxCollider({PictureSize, PictureSize});
    option.Add<DragDropHandler>();
  }
  auto prompt = root.Child("Prompt").At(PromptAt);
  auto& text = prompt.Add<engine::TextMesh>();
  text.fontSize = PromptSize;
  text.color = engine::Color::Black();
  text.SetSortingOrder(30);
  auto hand = root.Child("TutorialHand").Active(false);
  hand.Child("Hand").Child("Sprite").Sprite("UI/TutorialHand", "Foreground", 100);

  // Added last, when all the objects its fields point to exist.
  auto& game = root.Add<BigVsSmall>();
  game.OptionTray = tray.Handle();
  game.textField = engine::Handle<engine::TextMesh>(&text);
  game.starAnim = {"Core/StarEffect"};
  game.TutorialHand = hand.Handle();
}

}  // namespace

void RegisterBigOrSmallTemplate() {
  engine::TemplateRegistry::Global().Register("Games/Sorting/BigVsSmall", {"GamePrefab"}, BuildBigVsSmall);
}

}  // namespace Zentaly::Games::Sorting
