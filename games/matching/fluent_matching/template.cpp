/*
 * Builds the fluent matching templates from one shared layout and a table of themes. Registration
 * only stores a callback per theme; when a callback runs, it lays two rows of cards beyond the
 * sides of the view and hands the rows, the match point pictures and the entrance settings to the
 * game handler on the root. Card and match point renderers get no picture here.
 */
#include "engine/assets/template.h"

#include <string>
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "games/matching/fluent_matching/game_handler_fm.h"
#include "games/matching/fluent_matching/object_touch_handler_fm.h"
#include "games/matching/fluent_matching/register.h"

namespace Zentaly::Games::Matching {

namespace {

using B5::FluentMatching::GameHandlerFm;
using B5::FluentMatching::ObjectTouchHandlerFm;

constexpr const char* FrameSprite = "UI/Frames/Frame";
constexpr const char* StarTemplate = "Core/StarEffect";
constexpr const char* WhiteMatchPoint = "UI/Buttons/Round_Yellow";
constexpr float PictureSize = 3.84f;  // our pictures are 384 pixels
constexpr float CardScale = 0.72f;
constexpr float FrameScale = 1.12f;
constexpr float MatchPointScale = 0.28f;
constexpr float MatchPointOffset = 2.45f;  // from the card's centre, towards the other row
constexpr float Row1Y = 2.0f;              // clear of the back button
constexpr float Row2Y = -2.8f;
constexpr float OffStageX = 20.0f;  // beyond the widest view
constexpr float SetsAnimDuration = 0.75f;
constexpr float ObjsAnimDuration = 0.4f;
constexpr float LineWidth = 0.14f;
const engine::Color LineColor = engine::Color::Hex(0x4A4A68);

// One template's variations: id is the key it is registered under, rootName the name of its root
// object. cardsPerRow must be 3 or 4, the layouts ColumnsX has.
struct Theme {
  const char* id;
  const char* rootName;
  int cardsPerRow;
  uint32_t bgColor;
  const char* matchPoint;
};

// Three cards per row where the pictures are few (numbers, vehicles, helpers, solids).
const Theme kThemes[] = {
    {"Games/Matching/FluentMatching_Match2DShapes", "FluentMatching_Match2DShapes", 4, 0xE3F1FB,
     "UI/Buttons/Round_Blue"},
    {"Games/Matching/FluentMatching_Match3DShapes", "FluentMatching_Match3DShapes", 3, 0xF3E8FA,
     "UI/Buttons/Round_Purple"},
    {"Games/Matching/FluentMatching_MatchAnimals", "FluentMatching_MatchAnimals", 4, 0xE6F4E1,
     "UI/Buttons/Round_Green"},
    {"Games/Matching/FluentMatching_MatchVehicles", "FluentMatching_MatchVehicles", 3, 0xFDF0DC,
     "UI/Buttons/Round_Orange"},
    {"Games/Matching/FluentMatching_MatchNumbers", "FluentMatching_MatchNumbers", 3, 0xFCE6EE,
     "UI/Buttons/Round_Pink"},
    {"Games/Matching/FluentMatching_CommunityHelpers", "FluentMatching_CommunityHelpers", 3, 0xE2F2F1,
     "UI/Buttons/Round_Blue"},
};

std::vector<float> ColumnsX(int cards) {
  if (cards == 3) return {-5.0f, 0.0f, 5.0f};
  return {-5.7f, -1.9f, 1.9f, 5.7f};
}

// A card: its picture, the collider the finger lands on, the line drawn from it and, as
// first child, the frame that pulses on a right pair; the match point faces the other row.
void Card(engine::TemplateNode row, int index, float x, float towardsOtherRow) {
  auto card = row.Child("Card" + std::to_string(index + 1)).At(x, 0).Scale(CardScale);
  card.Add<engine::SpriteRenderer>().SetSortingOrder(2);
  card.BoxCollider({PictureSize, PictureSize});
  auto& line = card.Add<engine::LineRenderer>();
  line.SetPositionCount(2);
  line.startWidth = line.endWidth = LineWidth;
  line.startColor = line.endColor = LineColor;
  // World coordinates keep the line's ends independent of the card's own position and scale.
  line.useWorldSpace = true;
  line.SetSortingOrder(5);
  card.Add<ObjectTouchHandlerFm>();
  // The frame is created before the match point because it has to be the first child.
  card.Child("Frame").Sprite(FrameSprite, "Default", 1).Scale(FrameScale);
  auto point = card.Child(ObjectTouchHandlerFm::ObjectMatchPoint);
  // The offset is local and shrinks with the card: 2.45 * 0.72 = 1.76. Row 1's points end up at y
  // = 0.24 and row 2's at -1.04, leaving a channel between the rows.
  point.At(0, towardsOtherRow * MatchPointOffset).Scale(MatchPointScale);
  point.Add<engine::SpriteRenderer>().SetSortingOrder(4);
}

void BuildFluentMatching(engine::TemplateBuilder& t, const Theme& theme) {
  auto root = t.Root(theme.rootName);
  std::vector<float> xs = ColumnsX(theme.cardsPerRow);
  auto row1 = root.Child("Set1").At(-OffStageX, Row1Y);
  auto row2 = root.Child("Set2").At(OffStageX, Row2Y);
  for (int i = 0; i < theme.cardsPerRow; ++i) {
    // The upper row's match points face down, the lower row's face up.
    Card(row1, i, xs[i], -1);
    Card(row2, i, xs[i], 1);
  }
  auto& game = root.Add<GameHandlerFm>();
  game.set1 = row1.Handle();
  game.set2 = row2.Handle();
  game.spawnStar = Prefab{StarTemplate};
  game.whiteMatchPoint = t.Sprite(WhiteMatchPoint);
  auto& data = game.gameData;
  data.matchPoint = t.Sprite(theme.matchPoint);
  data.bgColor = engine::Color::Hex(theme.bgColor);
  // Row 1 comes in from the left and row 2 from the right.
  data.animDetail.startPosSet1 = {-OffStageX, Row1Y, 0};
  // Start positions repeat where the rows were built, so the entrance begins without a jump.
  data.animDetail.startPosSet2 = {OffStageX, Row2Y, 0};
  data.animDetail.endPosSet1 = {0, Row1Y, 0};
  data.animDetail.endPosSet2 = {0, Row2Y, 0};
  data.animDetail.setsAnimDuration = SetsAnimDuration;
  // Tiny rather than zero, which keeps the scale invertible; the end scale equals the one the
  // cards are built with.
  data.animDetail.objsStartScale = {0.001f, 0.001f, 0.001f};
  data.animDetail.objsEndScale = {CardScale, CardScale, CardScale};
  data.animDetail.objsAnimDuration = ObjsAnimDuration;
}

}  // namespace

void RegisterFluentMatchingTemplates() {
  auto& r = engine::TemplateRegistry::Global();
  // The callback outlives this loop, so theme has to be a reference into the static table; a loop
  // copy would leave it dangling.
  for (const Theme& theme : kThemes)
    r.Register(theme.id, {"GamePrefab"},
               [&theme](engine::TemplateBuilder& t) { BuildFluentMatching(t, theme); });
}

}  // namespace Zentaly::Games::Matching
