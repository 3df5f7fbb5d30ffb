#include "engine/assets/template.h"

#include <string>
#include <vector>

#include "core/touch/drag_drop_handler.h"
#include "engine/render/sprite_renderer.h"
#include "games/patterns/jigsaw_puzzle/jigsaw_puzzle_common.h"
#include "games/patterns/patterns.h"

namespace Zentaly::Games::Patterns {

namespace {

// The board holds the trays and the picture at one scale, so a piece at its slot's scale
// covers the slot exactly; every move of the game is in world positions.
constexpr float BoardScale = 0.6f;
// Types 0 and 3 keep the template's picture place: left of the column their pieces stand in.
const engine::Vec3 SideDisplayAt{-3.0f, 0, 0};
const engine::Vec3 OptionTrayAt{0, -5.4f, 0};
const engine::Vec3 ExtraPlaces[] = {{-8.5f, 1, 0}, {8.5f, 1, 0}};  // pieces 4 and 5
constexpr float RestBox = 8.0f;
constexpr float BackgroundMargin = 0.8f;
constexpr int BackgroundOrder = 1, SlotOrder = 10, PieceOrder = 20, WholeOrder = 25;

struct Theme {
  const char* name;     // the template is "JigsawPuzzle_<name>", the entry "Jigsaw_<name>"
  int columns, rows;    // the cut of its pictures
  float width, height;  // a picture in board units (its pixels / 100)
  float trayScale;      // a piece at its tray place
  bool pieceColumn;     // its pieces stand in one column on the right
  std::vector<const char*> pictures;
};

const Theme Themes[] = {
    {"Animals", 2, 2, 9.0f, 9.0f, 0.45f, true, {"Cow", "Lion", "Elephant"}},
    {"Birds", 2, 2, 9.0f, 9.0f, 0.45f, false, {"Parrot", "Owl", "Peacock"}},
    {"Fruits", 2, 2, 9.0f, 9.0f, 0.45f, false, {"Apple", "Pineapple", "Watermelon"}},
    {"Vehicles", 2, 2, 9.0f, 9.0f, 0.45f, true, {"Car", "Bus", "FireEngine"}},
    {"Flower", 3, 2, 9.6f, 6.4f, 0.55f, false, {"Sunflower", "Tulip", "Hibiscus"}},
    {"Houses", 3, 2, 9.6f, 6.4f, 0.55f, false, {"House", "Garden", "Castle"}},
    {"UnderWater", 3, 2, 9.6f, 6.4f, 0.55f, false, {"Octopus", "Fish", "Turtle"}},
    {"Farm", 3, 2, 9.6f, 6.4f, 0.55f, false, {"Tractor", "Pig", "Rooster"}},
};

std::string PictureAddress(const Theme& theme, const char* picture) {
  return std::string("AllImages/Jigsaw/Jigsaw_") + theme.name + "_" + picture;
}
std::string PieceAddress(const Theme& theme, const char* picture, int i) {
  return PictureAddress(theme, picture) + "_Piece_" + std::to_string(i);
}

void BuildJigsaw(engine::TemplateBuilder& t, const Theme& theme) {
  const int pieces = theme.columns * theme.rows;
  auto root = t.Root(std::string("JigsawPuzzle_") + theme.name);
  root.Child("Bg").Sprite("Common/Backgrounds/Sky", "Default", -20);
  auto board = root.Child("Board").Scale(BoardScale);

  // Slots at the middles of their cells, row by row from the top left, as the pieces are cut.
  auto display = board.Child("DisplayTray").At(theme.pieceColumn ? SideDisplayAt : engine::Vec3{});
  const float cellW = theme.width / static_cast<float>(theme.columns),
              cellH = theme.height / static_cast<float>(theme.rows);
  for (int i = 0; i < pieces; ++i) {
    const int c = i % theme.columns, r = i / theme.columns;
    display.Child("Piece_" + std::to_string(i))
        .At(-theme.width / 2 + cellW * (static_cast<float>(c) + 0.5f),
            theme.height / 2 - cellH * (static_cast<float>(r) + 0.5f))
        .Sprite(PieceAddress(theme, theme.pictures[0], i), "Default", SlotOrder)
        .Active(false);
  }
  auto background = display.Child("Background").Sprite("UI/Panels/Panel", "Default", BackgroundOrder);
  auto* frame = background.Object().GetComponent<engine::SpriteRenderer>();
  frame->drawMode = engine::SpriteDrawMode::Sliced;
  frame->size = {theme.width + BackgroundMargin, theme.height + BackgroundMargin};
  frame->color = {0.96f, 0.86f, 0.7f, 0};

  auto holder = board.Child("OriginalImage");
  holder.Child("ImageChild").Sprite(PictureAddress(theme, theme.pictures[0]), "Default", WholeOrder);

  auto tray = board.Child("OptionTray").At(OptionTrayAt);
  for (int i = 0; i < pieces; ++i) {
    auto piece = tray.Child("Piece_" + std::to_string(i))
                     .At(i < 4 ? engine::Vec3{} : ExtraPlaces[i - 4])
                     .Scale(theme.trayScale)
                     .Sprite(PieceAddress(theme, theme.pictures[0], i), "Default", PieceOrder)
                     .BoxCollider({RestBox, RestBox})
                     .Active(false);
    piece.Add<DragDropHandler>();
  }

  auto hand = root.Child("TutorialHand");
  hand.Child("Hand").Child("HandSprite").Sprite("UI/TutorialHand", "Foreground", 100).At(0, -1.28f);

  auto& game = root.Add<JigsawPuzzle_Common>();
  std::vector<std::string> whole, parts;
  for (const char* picture : theme.pictures) {
    whole.push_back(PictureAddress(theme, picture));
    for (int i = 0; i < pieces; ++i) parts.push_back(PieceAddress(theme, picture, i));
  }
  game.AllOriginalImages = t.Sprites(whole);
  game.AllOptionImages = t.Sprites(parts);
  game.OptionTray = tray.Handle();
  game.displayTray = display.Handle();
  game.OriginalImage = holder.Handle();
  game.starAnim = {"Core/StarEffect"};
  game.TutorialHand = hand.Handle();
}

}  // namespace

void RegisterJigsawPuzzleTemplates() {
  for (const Theme& theme : Themes)
    engine::TemplateRegistry::Global().Register(
        std::string("Games/Patterns/JigsawPuzzle_") + theme.name, {"GamePrefab"},
        [&theme](engine::TemplateBuilder& t) { BuildJigsaw(t, theme); });
}

}  // namespace Zentaly::Games::Patterns
