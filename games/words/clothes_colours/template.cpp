/*
 * Builds the template for a game that shows two items side by side under a question line, and
 * registers its builder under a template key. The builder lays out the child objects first, then
 * adds the game component and gives it handles to them, so the component itself searches for
 * nothing here.
 */
#include "engine/assets/template.h"

#include "engine/render/text_mesh.h"
#include "games/words/clothes_colours/c47_adjectives.h"
#include "games/words/words.h"

namespace Zentaly::Games::Words {

namespace {

// Where the two pictures come to rest: apart, and inside a 4:3 view at their scale.
constexpr float MarkerX = 3.3f, MarkerY = -0.7f;
const engine::Vec3 QuestionPos{0.4f, 4.0f, 0};

void BuildClothesColours(engine::TemplateBuilder& t) {
  auto root = t.Root("C47Adjectives");
  root.Child("BG").Sprite("Common/Backgrounds/Sky", "Default", -20);
  // The items mirror each other about x = 0, at -3.3 and 3.3, on the same height.
  auto item1 = root.Child("Item1").At(-MarkerX, MarkerY);
  auto item2 = root.Child("Item2").At(MarkerX, MarkerY);
  auto objects = root.Child("ObjectsPos");
  auto& text = root.Child("Question").At(QuestionPos).Add<engine::TextMesh>();
  text.fontSize = 5.0f;
  text.color = engine::Color::Black();
  text.SetSortingLayerName("Foreground");
  text.SetSortingOrder(10);

  auto& game = root.Add<C47Adjectives>();
  game.item1 = item1.Handle();
  game.item2 = item2.Handle();
  game.objectsPos = objects.Handle();
  game.question = engine::Handle<engine::TextMesh>(&text);
  game.spawnStar = {"Core/StarEffect"};
}

}  // namespace

void RegisterClothesColoursTemplate() {
  engine::TemplateRegistry::Global().Register("Games/Words/C47Adjectives", {"GamePrefab"}, BuildClothesColours);
}

}  // namespace Zentaly::Games::Words
