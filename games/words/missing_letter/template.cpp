/*
 * Builds the object tree of the missing-letter game and registers the builder under the template
 * id. BuildMissingLetter lays out the background, the word row, the option row below it and the
 * tutorial hand, then adds the MissingLetter component and gives it handles to them. AddTile makes
 * the tiles of both rows, so they share one structure.
 */
#include "engine/assets/template.h"

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/words/missing_letter/missing_letter.h"
#include "games/words/words.h"

namespace Zentaly::Games::Words {

namespace {

constexpr const char* TemplateId = "Games/Words/MissingLetter";
// The tile's box is 2.3 wide, so at scale 1 neighbouring options keep 0.3 between their boxes.
constexpr float TileGap = 2.6f;
// The gap frame is wider than a letter tile.
constexpr float WordGap = 3.2f;
constexpr float LetterScale = 0.45f;

// A tile: its background sprite, a letter child drawn above it and a box of the tile's
// size. Tiles start at scale 0 and grow when a level is dealt.
engine::TemplateNode AddTile(engine::TemplateNode& parent, const std::string& name, float x, float y) {
  auto tile = parent.Child(name).Sprite("UI/Buttons/Round_Blue", "Foreground", 1).At(x, y).Scale(0.0f);
  tile.BoxCollider({2.3f, 2.3f});
  auto letter = tile.Child("Letter").Scale(LetterScale).At(0, 0, -0.01f);
  auto& r = letter.Add<engine::SpriteRenderer>();
  r.SetSortingLayerName("Foreground");
  r.SetSortingOrder(2);
  return tile;
}

void BuildMissingLetter(engine::TemplateBuilder& t) {
  auto root = t.Root("MissingLetter");
  root.Child("Background").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto word = root.Child("Word").At(0, 1.6f);
  std::vector<engine::Handle<engine::Object>> wordTiles;
  // The offset i - 1 centres three tiles, at x = -3.2, 0 and 3.2. They are stored left to right,
  // the order in which the test expects the letters to be spoken.
  for (int i = 0; i < MissingLetter::WordLength; ++i)
    wordTiles.push_back(AddTile(word, "WordTile" + std::to_string(i + 1), (i - 1) * WordGap, 0).Handle());
  auto options = root.Child("Options").At(0, -2.4f);
  std::vector<engine::Handle<engine::Object>> optionTiles;
  for (int i = 0; i < MissingLetter::OptionCount; ++i) {
    // Subtracting 1.5 centres four tiles, at x = -3.9, -1.3, 1.3 and 3.9.
    auto tile = AddTile(options, "Option" + std::to_string(i + 1), (i - 1.5f) * TileGap, 0);
    optionTiles.push_back(tile.Handle());
  }
  auto hand = root.Child("TutorialHand").Scale(0.6f);
  // The picture sits on a child, right of and below the parent, so the parent can be put on a
  // target without the picture covering its middle.
  hand.Child("Sprite").Sprite("UI/TutorialHand", "Foreground", 100).At(0.4f, -0.6f, -0.1f);

  auto& game = root.Add<MissingLetter>();
  game.wordPositions = wordTiles;
  game.optionPositions = optionTiles;
  game.optionSprite = t.Sprites({"UI/Buttons/Round_Blue", "UI/Buttons/Round_Green", "UI/Buttons/Round_Yellow",
                                 "UI/Buttons/Round_Orange", "UI/Buttons/Round_Purple"});
  game.missingSprite = t.Sprite("UI/Frames/Slot");
  game.word = word.Handle();
  game.spawnStar = {"Core/StarEffect"};
  game.tutorialHand = hand.Handle();
}

}  // namespace

void RegisterMissingLetterTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildMissingLetter);
}

}  // namespace Zentaly::Games::Words
