/*
 * Builds the object tree that the game component works on and registers its builder by name. Each
 * design becomes a card with a board and a grid of tiles, next to a panel, a tray of options
 * without sprites and the hint hand. The tree's child order is a contract with the component,
 * which tells a card's base from its pieces by index and finds the options as the tray's children.
 */
#include "engine/assets/template.h"

#include <string>
#include <vector>

#include "core/touch/drag_drop_handler.h"
#include "engine/render/sprite_renderer.h"
#include "games/patterns/block_design_on_cards/block_design_on_cards.h"
#include "games/patterns/common/solid_sprite.h"
#include "games/patterns/patterns.h"

namespace Zentaly::Games::Patterns {

namespace {

constexpr float Cell = 3.84f;          // one tile at scale 1
constexpr float PieceCollider = 3.2f;  // short of a cell, so a drop on a tile touches it alone
constexpr float CardX = -1.0f, CardY = -0.2f;
constexpr float BaseMargin = 0.5f, LineWidth = 0.08f;
constexpr int Options = 4;
constexpr float OptionStep = 2.1f;
constexpr float PanelWidth = 2.4f;

// A card: its grid side, its scale, and its tiles row by row from the top ("F" all red, "W"
// all white, "tl", "tr", "bl", "br" a red half in that corner).
struct CardDesign {
  int side;
  float scale;
  // Must hold side * side entries, since BuildCard reads one for each place in the grid.
  std::vector<const char*> tiles;
};
const CardDesign Designs[] = {
    {2, 0.75f, {"tl", "tr", "bl", "br"}},
    {2, 0.75f, {"br", "bl", "tr", "tl"}},
    {3, 0.62f, {"F", "W", "F", "W", "F", "W", "F", "W", "F"}},
    {3, 0.62f, {"br", "F", "bl", "F", "W", "F", "tr", "F", "tl"}},
    {3, 0.62f, {"tl", "W", "tr", "W", "F", "W", "bl", "W", "br"}},
};

// A corner code becomes the end of the sprite's name, so "tl" gives "block-tile-tl"; only the two
// plain tiles need names of their own.
std::string TileAddress(const std::string& tile) {
  if (tile == "F") return "AllImages/BlockDesign/block-tile-red";
  if (tile == "W") return "AllImages/BlockDesign/block-tile-white";
  return "AllImages/BlockDesign/block-tile-" + tile;
}

void BuildCard(engine::TemplateBuilder& t, engine::TemplateNode cards, int index, const CardDesign& design) {
  auto card = cards.Child("Card_" + std::to_string(index)).At(CardX, CardY).Scale(design.scale);
  const float grid = Cell * design.side;
  // The base stays when the pieces fade: a board with a line between the places.
  auto base = card.Child("Base");
  // The board's scale is its size in card units: two tiles and two margins give 7.68 + 1 = 8.68.
  auto& board = base.Scale(grid + 2 * BaseMargin).Add<engine::SpriteRenderer>();
  board.sprite = SolidSprite({0.93f, 0.9f, 0.84f, 1}, {0.5f, 0.5f}, "BlockCardBase");
  board.SetSortingOrder(5);
  const auto line = SolidSprite({0.45f, 0.42f, 0.38f, 1}, {0.5f, 0.5f}, "BlockCardLine");
  // The lines hang under the base, so that the pieces alone are children 1 onward.
  for (int k = 0; k <= design.side; ++k) {
    // The base's scale also applies to its children, so their places and widths are divided by it.
    // With side 2 the lines fall at -3.84 / 8.68 = -0.442, 0 and 0.442.
    const float at = (-grid / 2 + Cell * k) / (grid + 2 * BaseMargin);
    const float thin = LineWidth / (grid + 2 * BaseMargin);
    auto& v = base.Child("LineV_" + std::to_string(k)).At(at, 0).Scale(thin, grid / (grid + 2 * BaseMargin)).Add<engine::SpriteRenderer>();
    v.sprite = line;
    v.SetSortingOrder(6);
    auto& h = base.Child("LineH_" + std::to_string(k)).At(0, at).Scale(grid / (grid + 2 * BaseMargin), thin).Add<engine::SpriteRenderer>();
    h.sprite = line;
    h.SetSortingOrder(6);
  }
  for (int i = 0; i < design.side * design.side; ++i) {
    const int row = i / design.side, col = i % design.side;
    // Tiles run from the top left, each placed by its centre: with side 2, tile 0 sits at (-1.92,
    // 1.92) and tile 3 at (1.92, -1.92).
    auto piece = card.Child("Piece_" + std::to_string(i))
                     .At(-grid / 2 + Cell * (col + 0.5f), grid / 2 - Cell * (row + 0.5f));
    auto& r = piece.Add<engine::SpriteRenderer>();
    r.sprite = t.Sprite(TileAddress(design.tiles[i]));
    // Over the board at 5 and its lines at 6, but under the options at 20.
    r.SetSortingOrder(10);
    // An option dropped at a tile's centre reaches 1.92 card units sideways, while the neighbour's
    // box begins at 3.84 - 1.6 = 2.24. That leaves 0.32 of play before a second tile is touched.
    piece.BoxCollider({PieceCollider, PieceCollider});
  }
}

void BuildBlockDesignOnCards(engine::TemplateBuilder& t) {
  auto root = t.Root("BlockDesignOnCards");
  root.Child("Bg").Sprite("Common/Backgrounds/Sky", "Default", -20);
  auto cards = root.Child("Cards");
  for (size_t i = 0; i < std::size(Designs); ++i) BuildCard(t, cards, static_cast<int>(i), Designs[i]);
  // No position is given, because ActivateLevel moves the panel and the tray to the screen's edge.
  auto panel = root.Child("OptionPanel").Scale(PanelWidth, 10.0f);
  auto& back = panel.Add<engine::SpriteRenderer>();
  back.sprite = SolidSprite({1, 1, 1, 0.6f}, {0.5f, 0.5f}, "BlockOptionPanel");
  back.SetSortingOrder(1);
  auto tray = root.Child("OptionTray");
  for (int i = 0; i < Options; ++i) {
    // Centres the column on the tray, with options at y = 3.15, 1.05, -1.05 and -3.15. Each is
    // 3.84 * 0.4 = 1.536 high, so a step of 2.1 keeps them apart.
    auto option = tray.Child("Option_" + std::to_string(i)).At(0, OptionStep * (1.5f - i)).Scale(BlockDesignOnCards::OptionScale);
    // The sprite is left unset; SetOptionSprites deals one for each card.
    option.Add<engine::SpriteRenderer>().SetSortingOrder(20);
    option.BoxCollider({Cell, Cell});
    option.Add<DragDropHandler>();
  }
  auto hand = root.Child("TutorialHand");
  hand.Child("Hand").Child("HandSprite").Sprite("UI/TutorialHand", "Foreground", 100).At(0, -1.28f);

  auto& game = root.Add<BlockDesignOnCards>();
  game.Cards = cards.Handle();
  game.OptionPanel = panel.Handle();
  game.OptionTray = tray.Handle();
  game.starAnim = {"Core/StarEffect"};
  game.TutorialHand = hand.Handle();
}

}  // namespace

void RegisterBlockDesignOnCardsTemplates() {
  engine::TemplateRegistry::Global().Register("Games/Patterns/BlockDesignOnCards", {"GamePrefab"},
                                              BuildBlockDesignOnCards);
}

}  // namespace Zentaly::Games::Patterns
