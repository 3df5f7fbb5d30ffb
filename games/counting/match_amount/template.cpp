/*
 * Builds the object tree for a matching game: a row of three plates above a row of three number
 * blocks, plus five hidden groups of item slots. BuildMatchAmount lays out both rows column by
 * column, calls BuildGroup for the slots, and finally hands the parents to the MatchAmount
 * component on the root. Amounts, item pictures and number texts are left unset here.
 * RegisterMatchAmountTemplate stores the builder in the global registry under TemplateId.
 */
#include "engine/assets/template.h"

#include <string>

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "games/counting/common/counting_templates.h"
#include "games/counting/counting.h"
#include "games/counting/match_amount/draw_line.h"
#include "games/counting/match_amount/match_amount.h"
#include "games/counting/match_amount/number_block.h"

namespace Zentaly::Games::Counting {

namespace {

constexpr const char* TemplateId = "Games/Counting/MatchAmount";
// Plates on the upper row, blocks on the lower, three columns that fit a 4:3 view.
constexpr int Groups = 5;
constexpr float ColumnStep = 4.2f;
constexpr float PlateY = 1.3f;
constexpr float BlockY = -3.0f;
constexpr float TrayScale = 0.68f;
const engine::Vec2 PlateBox{3.4f, 2.6f};
constexpr float BlockScale = 0.8f;
constexpr float BlockRadius = 1.25f;
// A group's items at their popped scale of 0.5: about 0.85 units across.
constexpr float GroupScale = 0.4f;
constexpr float ItemStep = 0.85f / GroupScale;
// The rows sit in the tray, below the plate's centre.
constexpr float ItemsDrop = 0.5f;
const engine::Color LineColour{0.3f, 0.25f, 0.6f, 1};
constexpr float LineWidth = 0.12f;

void AddLine(engine::TemplateNode node) {
  auto& line = node.Add<engine::LineRenderer>();
  line.startWidth = line.endWidth = LineWidth;
  line.startColor = line.endColor = LineColour;
  line.SetSortingLayerName("Foreground");
  line.SetSortingOrder(40);
}

// Up to three items a row, rows centred; group k holds k + 1 items.
void BuildGroup(engine::TemplateNode items, int k) {
  auto group = items.Child("Group_" + std::to_string(k + 1)).Scale(GroupScale);
  int n = k + 1;
  int rows = (n + 2) / 3;
  for (int i = 0; i < n; ++i) {
    int row = i / 3;
    int inRow = row < rows - 1 ? 3 : n - row * 3;
    float x = (i % 3 - (inRow - 1) * 0.5f) * ItemStep;
    float y = ((rows - 1) * 0.5f - row) * ItemStep - ItemsDrop / GroupScale;
    // A slot starts at zero scale and without a sprite, so nothing shows until both are set.
    group.Child("Item_" + std::to_string(i))
        .At(x, y)
        .Scale(0)
        .Add<engine::SpriteRenderer>()
        .SetSortingLayerName("Foreground");
  }
}

void BuildMatchAmount(engine::TemplateBuilder& t) {
  auto root = t.Root("MatchAmount");
  root.Child("Background").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto items = root.Child("Items").At(0, PlateY);
  for (int k = 0; k < Groups; ++k) BuildGroup(items, k);
  auto plates = root.Child("Plates");
  auto blocks = root.Child("NumberBlocks");
  // Indexed by column, so PLATE_AND_BLOCK_COUNT may not exceed the three colours.
  const char* colours[3] = {"Blue", "Orange", "Green"};
  for (int i = 0; i < MatchAmount::PLATE_AND_BLOCK_COUNT; ++i) {
    // The middle column is at 0: x runs -4.2, 0, 4.2.
    float x = (i - 1) * ColumnStep;
    auto plate = plates.Child("Plate_" + std::to_string(i)).At(x, PlateY).BoxCollider(PlateBox);
    plate.Add<NumberBlock>();
    plate.Add<DrawLine>().isPlate = true;
    AddLine(plate);
    plate.Child("Block").Child("Tray").At(0, -0.4f).Scale(TrayScale).Sprite("Common/Tray", "Default", 2);
    // Just inside the plate's lower edge (its box reaches 1.3 down), facing the block's Point,
    // which lies just inside the top of the circle.
    plate.Child("Point").At(0, -1.25f);

    auto block = blocks.Child("NumberBlock_" + std::to_string(i)).At(x, BlockY).CircleCollider(BlockRadius);
    block.Add<NumberBlock>();
    block.Add<DrawLine>().isBlock = true;
    AddLine(block);
    auto face = block.Child("Block");
    face.Child("Face").Scale(BlockScale).Sprite(std::string("UI/Buttons/Round_") + colours[i], "Default", 2);
    AddLabel(face.Child("Canvas").Child("Number"), "", 14, engine::Color::White(), 12);
    block.Child("Point").At(0, BlockRadius - 0.15f);
  }
  auto hand = AddHand(root);

  // Added last, since it takes handles to parents that must exist by then.
  auto& game = root.Add<MatchAmount>();
  game.items = items.Handle();
  game.plates = plates.Handle();
  game.numberBlock = blocks.Handle();
  game.tutorialHand = hand.Handle();
  game.spawnStar = {"Core/StarEffect"};
}

}  // namespace

void RegisterMatchAmountTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildMatchAmount);
}

}  // namespace Zentaly::Games::Counting
