#include "engine/assets/template.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/patterns/block_design_without_lines/block_design_without_lines.h"
#include "games/patterns/block_design_without_lines/wide_view.h"
#include "games/patterns/common/solid_sprite.h"
#include "games/patterns/patterns.h"

namespace Zentaly::Games::Patterns {

namespace {

constexpr float ViewSize = 8.0f;       // half the view height while the game is open
constexpr float BoardScale = 0.6f;     // of the designs and of the option container
constexpr float Cell = 3.84f * BlockDesignWithoutLines::DragScale;  // a placed piece, before the board's scale
constexpr float PieceCollider = 3.0f;  // short of a cell, so a drop on a piece touches it alone
constexpr float BoardX = -3.6f, BoardY = -0.6f;
constexpr float ReferenceX = 6.5f, ReferenceStartY = 14.0f, ReferenceScale = 0.6f;
constexpr float BoardWidth = 9.5f, BoardHeight = 11.5f;  // room for the widest and the tallest design
constexpr int OptionCount = 9;
const engine::Vec3 Parked{25, -2, 0};

struct Piece {
  const char* picture;  // "<shape>-<colour>"
  float x, y;           // in cells
};
struct Design {
  const char* name;
  std::vector<Piece> pieces;
};
// Piece 1 of "Design3" looks like piece 0, and piece 7 of "Design5" like piece 5: those
// options show the other piece's picture.
const Design Designs[] = {
    {"Design1",  // a flower
     {{"circle-yellow", 0, 0.5f}, {"circle-pink", -1, 0.5f}, {"circle-purple", 1, 0.5f}, {"circle-red", 0, 1.5f},
      {"tall-green", 0, -0.5f}}},
    {"Design2",  // a house
     {{"triangle-red", -0.5f, 1}, {"triangle-orange", 0.5f, 1}, {"square-yellow", -0.5f, 0}, {"square-blue", 0.5f, 0},
      {"wide-brown", -0.5f, -0.75f}, {"wide-green", 0.5f, -0.75f}}},
    {"Design3",  // a rocket under the sun and a cloud
     {{"triangle-red", -1, -1}, {"triangle-red", 1, -1}, {"triangle-orange", 0, 2}, {"square-yellow", 0, 1},
      {"circle-blue", 0, 0}, {"square-purple", 0, -1}, {"dome-orange", 0, -2}, {"circle-yellow", -1.3f, 1.8f},
      {"dome-blue", 1.3f, 1.6f}}},
    {"Design4",  // a boat on the waves
     {{"triangle-yellow", -0.5f, 1.1f}, {"triangle-orange", 0.5f, 1.1f}, {"wide-brown", -1, 0}, {"square-red", 0, 0},
      {"wide-purple", 1, 0}, {"dome-blue", -0.6f, -1}, {"circle-blue", 0.6f, -1}}},
    {"Design5",  // a train
     {{"square-red", -1.5f, 0}, {"square-yellow", -0.5f, 0}, {"square-green", 0.5f, 0}, {"square-blue", 1.5f, 0},
      {"triangle-orange", 1.5f, 1}, {"circle-brown", -1, -1}, {"dome-purple", -0.5f, 1}, {"circle-brown", 1, -1},
      {"tall-grey", -1.5f, 1}}},
};

std::string Address(const char* picture) { return std::string("AllImages/BlockDesign/design-") + picture; }

void Pieces(engine::TemplateBuilder& t, engine::TemplateNode parent, const Design& design, int order, bool colliders) {
  for (size_t i = 0; i < design.pieces.size(); ++i) {
    const Piece& p = design.pieces[i];
    auto piece = parent.Child("Piece_" + std::to_string(i)).At(p.x * Cell, p.y * Cell).Scale(BlockDesignWithoutLines::DragScale);
    auto& r = piece.Add<engine::SpriteRenderer>();
    r.sprite = t.Sprite(Address(p.picture));
    r.SetSortingOrder(order);
    if (colliders) piece.BoxCollider({PieceCollider, PieceCollider});
  }
}

void BuildBlockDesignWithoutLines(engine::TemplateBuilder& t) {
  auto root = t.Root("BlockDesignWithoutLines");
  root.Add<WideView>().orthographicSize = ViewSize;
  // Child 0 holds the label (child 0 of its child 0); child 1 the options.
  auto label = root.Child("Label").At(-2.0f, 6.6f);
  auto& text = label.Child("Board").Child("Text").Add<engine::TextMesh>();
  text.fontSize = 9;
  text.fontStyle = engine::FontStyle::Bold;
  text.color = {0.2f, 0.25f, 0.45f, 1};
  text.SetSortingOrder(40);
  auto options = root.Child("Options").Scale(BoardScale);
  for (int i = 0; i < OptionCount; ++i) {
    auto option = options.Child("Option_" + std::to_string(i)).At(Parked.x / BoardScale, Parked.y / BoardScale);
    option.Add<engine::SpriteRenderer>().SetSortingOrder(25);
  }
  root.Child("Bg").Scale(ViewSize / 5.0f).Sprite("Common/Backgrounds/Meadow", "Default", -20);

  // A pale board where the invisible pieces lie, so the child knows where to build.
  auto& area = root.Child("Board").At(BoardX, BoardY).Scale(BoardWidth, BoardHeight).Add<engine::SpriteRenderer>();
  area.sprite = SolidSprite({1, 1, 1, 0.45f}, {0.5f, 0.5f}, "DesignBoard");
  area.SetSortingOrder(-10);
  auto board = root.Child("Designs").At(BoardX, BoardY).Scale(BoardScale);
  auto references = root.Child("References");
  const auto card = SolidSprite({1, 1, 1, 0.85f}, {0.5f, 0.5f}, "DesignReferenceCard");
  for (const Design& design : Designs) {
    Pieces(t, board.Child(design.name), design, 5, true);
    auto reference = references.Child(std::string("Reference_") + design.name)
                         .At(ReferenceX, ReferenceStartY)
                         .Scale(BoardScale * ReferenceScale);
    float lx = 0, hx = 0, ly = 0, hy = 0;
    for (const Piece& p : design.pieces) {
      lx = std::min(lx, p.x), hx = std::max(hx, p.x), ly = std::min(ly, p.y), hy = std::max(hy, p.y);
    }
    auto& back = reference.Child("Card")
                     .At((lx + hx) / 2 * Cell, (ly + hy) / 2 * Cell)
                     .Scale((hx - lx + 1.3f) * Cell, (hy - ly + 1.3f) * Cell)
                     .Add<engine::SpriteRenderer>();
    back.sprite = card;
    back.SetSortingOrder(8);
    Pieces(t, reference, design, 10, false);
  }

  auto& game = root.Add<BlockDesignWithoutLines>();
  game.Designs = board.Handle();
  game.References = references.Handle();
  game.spawnStar = {"Core/StarEffect"};
}

}  // namespace

void RegisterBlockDesignWithoutLinesTemplates() {
  engine::TemplateRegistry::Global().Register("Games/Patterns/BlockDesignWithoutLines", {"GamePrefab"},
                                              BuildBlockDesignWithoutLines);
}

}  // namespace Zentaly::Games::Patterns
