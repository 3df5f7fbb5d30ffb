#include "engine/assets/template.h"

#include <string>

#include "engine/physics/collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "games/matching/line_matching/game_handler_lm.h"
#include "games/matching/line_matching/game_obj_handler_lm.h"
#include "games/matching/line_matching/object_touch_handler_lm.h"
#include "games/matching/line_matching/register.h"

namespace Zentaly::Games::Matching {

namespace {

using namespace Zentaly::Games::B5::LineMatching;

// Our pictures are 384 pixels (3.84 units); at this size four cards and their gaps fit
// the 10-unit high view with room for the lines between the rows, clear of the back button.
constexpr float CardScale = 0.45f;
constexpr float RowY = 2.3f;
// The match point sits on the side of the card that faces the other row.
constexpr float MatchPointY = 2.6f;
constexpr float MatchPointScale = 0.3f;
constexpr float CardBgScale = 1.15f;
constexpr float LineWidth = 0.12f;
const engine::Color LineColor = engine::Color::Hex(0x3D5A80);
constexpr int CardsPerRow = 4;

enum Order { LineOrder = 0, CardBgOrder = 1, PictureOrder = 2, MatchPointOrder = 3 };

engine::SpriteRenderer& EmptySprite(engine::TemplateNode& node, int order) {
  auto& r = node.Add<engine::SpriteRenderer>();
  r.SetSortingOrder(order);
  return r;
}

void AddLine(engine::TemplateNode& node) {
  auto& line = node.Add<engine::LineRenderer>();
  line.startWidth = line.endWidth = LineWidth;
  line.startColor = line.endColor = LineColor;
  line.useWorldSpace = true;
  line.SetPositionCount(2);
  line.SetSortingOrder(LineOrder);
}

void AddMatchPoint(engine::TemplateNode& card, float towardOtherRow) {
  auto point = card.Child(ObjectTouchHandlerLm::ObjectMatchPoint)
                   .At(0, towardOtherRow * MatchPointY)
                   .Scale(MatchPointScale);
  EmptySprite(point, MatchPointOrder);
}

// A picture card: the picture on the card itself, the card background first (it is the
// part punched on a right pair), then the match point.
void PictureCard(engine::TemplateNode& row, int index, float towardOtherRow) {
  auto card = row.Child("Card" + std::to_string(index + 1)).Scale(CardScale);
  EmptySprite(card, PictureOrder);
  // Covers the picture and the match point, so a line can start from either.
  card.BoxCollider({4.2f, 5.8f}, {0, towardOtherRow * 0.9f});
  AddLine(card);
  card.Add<ObjectTouchHandlerLm>();
  auto cardBg = card.Child("ObjectBg").Scale(CardBgScale);
  EmptySprite(cardBg, CardBgOrder);
  AddMatchPoint(card, towardOtherRow);
}

// An angle or size card: the picture is the first child and carries the touch parts; the
// match point stays with the card while the picture turns or grows.
void SinglePictureCard(engine::TemplateNode& row, int index, float towardOtherRow) {
  auto card = row.Child("Card" + std::to_string(index + 1)).Scale(CardScale);
  auto picture = card.Child("Picture");
  EmptySprite(picture, PictureOrder);
  picture.BoxCollider({3.84f, 3.84f});
  AddLine(picture);
  picture.Add<ObjectTouchHandlerLm>();
  AddMatchPoint(card, towardOtherRow);
}

LineMatchingGameData SpriteThemes(engine::TemplateBuilder& t, bool cardBgs) {
  LineMatchingGameData d;
  d.bgType = BgType::Sprite;
  d.bgs = t.Sprites({"Common/Backgrounds/Sky", "Common/Backgrounds/Meadow"});
  d.matchPoints = t.Sprites({"UI/Buttons/Round_Blue", "UI/Buttons/Round_Green"});
  if (cardBgs) d.cardBgs = t.Sprites({"UI/Frames/Frame", "UI/Frames/Slot"});
  return d;
}

LineMatchingGameData ColorTheme(engine::TemplateBuilder& t, engine::Color color, const char* matchPoint) {
  LineMatchingGameData d;
  d.bgType = BgType::Color;
  d.bgColors = {color};
  d.matchPoints = t.Sprites({matchPoint});
  d.cardBgs = t.Sprites({"UI/Frames/Frame"});
  return d;
}

void FillRegistry(engine::TemplateBuilder& t, GameObjHandlerLm& r) {
  r.spawnStar = {"Core/StarEffect"};
  r.whiteMatchPoint = t.Sprite("UI/Buttons/Round_Yellow");
  r.matchSimilar = SpriteThemes(t, true);
  r.matchByFunction = SpriteThemes(t, true);
  r.matchByColor = SpriteThemes(t, true);
  r.matchByClass = SpriteThemes(t, true);
  r.matchCapitalLetters = ColorTheme(t, engine::Color::Hex(0xFCE7C8), "UI/Buttons/Round_Orange");
  r.matchSmallLetters = ColorTheme(t, engine::Color::Hex(0xD8F0E0), "UI/Buttons/Round_Green");
  r.matchMixedLetters = ColorTheme(t, engine::Color::Hex(0xE4DDF4), "UI/Buttons/Round_Purple");
  r.matchAssociated = SpriteThemes(t, true);
  r.matchByShadowFood = SpriteThemes(t, false);
  r.matchByShadowClothes = SpriteThemes(t, false);
  r.matchByShadowVehicles = SpriteThemes(t, false);
  r.matchByAngle = ColorTheme(t, engine::Color::Hex(0xD6ECF7), "UI/Buttons/Round_Blue");
  r.matchBySize = ColorTheme(t, engine::Color::Hex(0xFBE0EA), "UI/Buttons/Round_Pink");
}

template <class MakeCard>
void BuildLineMatching(engine::TemplateBuilder& t, MakeCard makeCard) {
  auto root = t.Root("LineMatching");
  auto bg = root.Child("Bg");
  EmptySprite(bg, -20);
  auto set1 = root.Child("Set1").At(0, RowY);
  auto set2 = root.Child("Set2").At(0, -RowY);
  for (int i = 0; i < CardsPerRow; ++i) {
    makeCard(set1, i, -1.0f);
    makeCard(set2, i, 1.0f);
  }
  // The registry comes first so its theme table is built before the game starts.
  auto& registry = root.Add<GameObjHandlerLm>();
  registry.bg = bg.Handle();
  registry.set1 = set1.Handle();
  registry.set2 = set2.Handle();
  FillRegistry(t, registry);
  root.Add<GameHandlerLm>();
}

}  // namespace

void RegisterLineMatchingTemplates() {
  auto& r = engine::TemplateRegistry::Global();
  r.Register(GameHandlerLm::TemplateId, {"GamePrefab"},
             [](engine::TemplateBuilder& t) { BuildLineMatching(t, PictureCard); });
  r.Register(GameHandlerLm::AngleSizeTemplateId, {"GamePrefab"},
             [](engine::TemplateBuilder& t) { BuildLineMatching(t, SinglePictureCard); });
}

}  // namespace Zentaly::Games::Matching
