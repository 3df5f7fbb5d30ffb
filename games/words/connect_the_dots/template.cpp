/*
 * Builds the object trees of the copy-the-pattern and alphabet dots games, with the letter dot,
 * probe and line they make during play. Each game builder lays out its scene, then adds the
 * handler and fills its fields with handles, sprites and prefab ids. Those ids must match the ones
 * registered at the end, where the same constants are used. Sorting orders are shared across the
 * templates: panels at 0, the puzzle picture at 1, lines at 3, dots at 4 or 5 and letters at 6, so
 * a line runs over the picture and under the dots.
 */
#include "engine/assets/template.h"

#include "engine/physics/collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/words/connect_the_dots/game_data_handler_ctda.h"
#include "games/words/connect_the_dots/game_handler_ctd.h"
#include "games/words/connect_the_dots/game_handler_ctda.h"
#include "games/words/words.h"

namespace Zentaly::Games::Words {

namespace {

using ConnectTheDots::CTDSet;
using ConnectTheDots::GameHandler_CTD;
using ConnectTheDotsAlphabets::CTDA_GameData;
using ConnectTheDotsAlphabets::GameDataHandler_CTDA;
using ConnectTheDotsAlphabets::GameHandler_CTDA;

constexpr const char* CopyThePatternId = "Games/Words/CopyThePattern";
constexpr const char* AlphabetDotsId = "Games/Words/ConnectTheDotsAlphabets";
constexpr const char* ProbeId = "Games/Words/DotProbe";
constexpr const char* LineId = "Games/Words/DotLine";
constexpr const char* LetterDotId = "Games/Words/LetterDot";
// Used here as a reference alone; RegisterConnectTheDotsTemplates does not register it.
constexpr const char* StarId = "Core/StarEffect";

// In world units, as the probe has no scale. With a letter dot's radius of 0.33, they touch when
// their centres are within 0.48.
constexpr float ProbeRadius = 0.15f;
constexpr float RoundButtonRadius = 1.28f;  // the round button sprites, in their own units
constexpr float LineWidth = 0.16f;

// --- copy the pattern ---------------------------------------------------------------

// The cards sit left and right of the middle; at 4:3 both stay inside the view.
constexpr float CardX = 3.4f;
constexpr float CardY = -0.2f;
// The right card covers x from 0.8 to 6.0 and y from -2.8 to 2.4, which leaves the pencil's home
// at y -3.7 below both cards.
constexpr float CardSide = 5.2f;
// Gives a dot a radius of 1.28 * 0.25 = 0.32 in the card's units.
constexpr float CardDotScale = 0.25f;
const engine::Vec3 PencilHome{0, -3.7f, -0.5f};
constexpr float PencilScale = 0.32f;
constexpr const char* PencilSprite = "AllImages/schoolobjects_pencil_2_#_#_write";

// Levels of each card: dots numbered row by row from the top left.
constexpr const char* Levels4 = R"({"levels": [
  "1-2|2-4", "1-3|3-4", "1-2|1-3|3-4", "1-4|2-3", "1-2|2-4|4-3|3-1", "1-2|2-3|3-4"]})";
// The rows are 1 2 3 and 4 5 6, so "1-4|4-5|5-6" goes down the left side and along the bottom.
constexpr const char* Levels6 = R"({"levels": [
  "1-2|2-3", "1-4|4-5|5-6", "1-2|2-5|5-4", "3-2|2-5|5-6|6-3", "1-4|4-5|5-2|2-3|3-6", "1-5|5-3|4-2|2-6"]})";
// The rows are 1 2 3, 4 5 6 and 7 8 9. A segment may pass over a dot: "1-3" runs across dot 2.
constexpr const char* Levels9 = R"({"levels": [
  "1-5|5-9", "1-2|2-3|3-6|6-9", "2-4|4-8|8-6|6-2", "1-3|3-9|9-7|7-1", "1-5|5-3|7-5|5-9|2-8",
  "4-1|1-2|2-6|6-9|9-8|8-4"]})";

// Gives the dot centres relative to the card, left to right and then downwards; this order decides
// the dot numbers used in the level texts. Four dots make 2 by 2, nine make 3 by 3, and any other
// count gets the six-dot layout of three across and two down.
std::vector<engine::Vec2> Grid(int dots) {
  std::vector<float> xs = dots == 4 ? std::vector<float>{-1.2f, 1.2f} : std::vector<float>{-1.6f, 0, 1.6f};
  std::vector<float> ys = dots == 9 ? std::vector<float>{1.6f, 0, -1.6f} : std::vector<float>{1.1f, -1.1f};
  // Replaces the two-row spacing of 1.1 so that the four dots form a square.
  if (dots == 4) ys = {1.2f, -1.2f};
  std::vector<engine::Vec2> out;
  for (float y : ys)
    for (float x : xs) out.push_back({x, y});
  return out;
}

// The dots are added first and in number order, since the handler takes a card's first children as
// its dots. Another child must go after them.
engine::TemplateNode AddCard(engine::TemplateNode& root, const std::string& name, float x, int dots) {
  auto card = root.Child(name).At(x, CardY).Sprite("UI/Panels/Panel", "Foreground", 0);
  auto& panel = *card.Object().GetComponent<engine::SpriteRenderer>();
  // Sliced mode lets the panel take the card's size without stretching its corners.
  panel.drawMode = engine::SpriteDrawMode::Sliced;
  panel.size = {CardSide, CardSide};
  int n = 0;
  for (engine::Vec2 p : Grid(dots)) {
    auto dot = card.Child("Dot" + std::to_string(++n))
                   .Sprite("UI/Buttons/Round_Blue", "Foreground", 4)
                   .At(p.x, p.y, -0.01f)
                   .Scale(CardDotScale);
    dot.CircleCollider(RoundButtonRadius);
  }
  return card;
}

// The three sets share one pencil sprite and differ in colour and levels.
CTDSet MakeSet(engine::TemplateBuilder& t, engine::Color bg, const char* levels) {
  CTDSet set;
  set.bgColor = bg;
  set.pencil = t.Sprite(PencilSprite);
  set.JSON = levels;
  return set;
}

void BuildCopyThePattern(engine::TemplateBuilder& t) {
  auto root = t.Root("CopyThePattern");
  // The child presses anywhere on the screen to draw.
  root.BoxCollider({60, 30});
  auto q4 = AddCard(root, "QuestionCard4Dots", -CardX, 4), a4 = AddCard(root, "AnswerCard4Dots", CardX, 4);
  auto q6 = AddCard(root, "QuestionCard6Dots", -CardX, 6), a6 = AddCard(root, "AnswerCard6Dots", CardX, 6);
  auto q9 = AddCard(root, "QuestionCard9Dots", -CardX, 9), a9 = AddCard(root, "AnswerCard9Dots", CardX, 9);
  // The pencil gets a renderer but no sprite here; each CTDSet carries one.
  auto pencil = root.Child("Pencil").At(PencilHome).Scale(PencilScale);
  pencil.Add<engine::SpriteRenderer>().SetSortingLayerName("Overlay");

  // Added after the cards and the pencil because its fields need their handles.
  auto& game = root.Add<GameHandler_CTD>();
  game.questionCard4Dots = q4.Handle();
  game.answerCard4Dots = a4.Handle();
  game.questionCard6Dots = q6.Handle();
  game.answerCard6Dots = a6.Handle();
  game.questionCard9Dots = q9.Handle();
  game.answerCard9Dots = a9.Handle();
  game.CTD4Dots = MakeSet(t, {0.80f, 0.91f, 0.98f, 1}, Levels4);
  game.CTD6Dots = MakeSet(t, {0.86f, 0.95f, 0.84f, 1}, Levels6);
  game.CTD9Dots = MakeSet(t, {0.99f, 0.92f, 0.82f, 1}, Levels9);
  game.pencil = pencil.Handle();
  game.lineRenderer = {LineId};
  game.probe = {ProbeId};
  game.spawnStar = {StarId};
}

// --- alphabet dots ------------------------------------------------------------------

// The outlines are drawings on a 100 x 100 grid, drawn 15/16 of a 3.84-unit picture, and
// shown at PuzzleScale; a dot's place on the grid gives its world position.
constexpr float PuzzleScale = 2.2f;
// The card, the picture and the dot positions all use this point; moving one of them alone would
// pull the dots off the drawing.
const engine::Vec2 PuzzleCentre{0, -0.25f};
// One grid unit is 0.036 in the picture's own units and 0.0792 in the world after PuzzleScale.
constexpr float GridUnit = 3.84f * 15 / 16 / 100;
// Across; dots of one puzzle stand 16 grid units (1.2 world units) apart at least, so the
// finger's point never touches two at once.
constexpr float LetterDotWorld = 0.66f;
const engine::Color PuzzleLine{0.16f, 0.24f, 0.45f, 1};

// The order of the points matters: they get letters in turn, and the handler joins each to the
// next. The house starts and ends at its bottom corners, so its base is not one of the child's
// lines.
struct Outline {
  const char* drawing;
  std::vector<engine::Vec2> grid;  // the dots in joining order, on the drawing's grid
};

// Built on the first call and kept, so both letter cases use the same list.
const std::vector<Outline>& Outlines() {
  static const std::vector<Outline> outlines = {
      {"ctda-house", {{20, 88}, {20, 48}, {50, 18}, {80, 48}, {80, 88}}},
      {"ctda-crown", {{14, 78}, {14, 34}, {32, 56}, {50, 24}, {68, 56}, {86, 34}, {86, 78}}},
      {"ctda-tree",
       {{40, 93}, {40, 77}, {10, 77}, {30, 55}, {14, 55}, {50, 8}, {86, 55}, {70, 55}, {90, 77}, {60, 77},
        {60, 93}}},
      {"ctda-star",
       {{50, 8}, {61, 38}, {93, 38}, {67, 57}, {77, 90}, {50, 70}, {23, 90}, {33, 57}, {7, 38}, {39, 38}}},
      {"ctda-boat", {{10, 62}, {24, 84}, {76, 84}, {90, 62}}},
      {"ctda-fish", {{12, 50}, {30, 31}, {55, 27}, {75, 42}, {90, 27}, {90, 73}, {75, 58}, {55, 73}, {30, 69}}},
  };
  return outlines;
}

// Makes one puzzle for each outline, with letters counted up from firstLetter: the five dots of
// the house become A to E, or a to e. An outline of more than 26 dots would run past the alphabet.
std::vector<CTDA_GameData> Puzzles(engine::TemplateBuilder& t, char firstLetter) {
  std::vector<CTDA_GameData> out;
  for (const Outline& o : Outlines()) {
    CTDA_GameData data;
    data.pattern = t.Sprite(std::string("AllImages/ConnectTheDots/") + o.drawing);
    data.lineColor = PuzzleLine;
    data.lineWidth = LineWidth;
    char letter = firstLetter;
    for (engine::Vec2 g : o.grid) {
      // Grid y grows downwards and world y upwards, hence 50 - g.y. The house's first dot (20, 88)
      // lands at x = -30 * 0.0792 = -2.38 and y = -0.25 - 38 * 0.0792 = -3.26.
      engine::Vec2 world{PuzzleCentre.x + (g.x - 50) * GridUnit * PuzzleScale,
                         PuzzleCentre.y + (50 - g.y) * GridUnit * PuzzleScale};
      data.dots.push_back({std::string(1, letter++), world});
    }
    out.push_back(std::move(data));
  }
  return out;
}

void BuildAlphabetDots(engine::TemplateBuilder& t) {
  auto root = t.Root("ConnectTheDotsAlphabets");
  root.BoxCollider({60, 30});
  auto bg = root.Child("Background").Sprite("Common/Backgrounds/Sky", "Default", -20);
  auto card = root.Child("Card").At(PuzzleCentre.x, PuzzleCentre.y).Sprite("UI/Panels/Panel", "Foreground", 0);
  auto& panel = *card.Object().GetComponent<engine::SpriteRenderer>();
  panel.drawMode = engine::SpriteDrawMode::Sliced;
  // Leaves a small margin round the picture, which is 3.84 * 2.2 = 8.45 units wide.
  panel.size = {8.9f, 8.9f};
  // The scale sits on this parent because the handler animates the child between almost 0 and 1;
  // on the child itself it would be overwritten.
  auto puzzle = root.Child("Puzzle").At(PuzzleCentre.x, PuzzleCentre.y).Scale(PuzzleScale);
  auto pattern = puzzle.Child("Pattern");
  auto& outline = pattern.Add<engine::SpriteRenderer>();
  outline.SetSortingLayerName("Foreground");
  outline.SetSortingOrder(1);

  // GameHandler_CTDA::Start asks this component for the puzzles of the chosen letter case.
  auto& data = root.Add<GameDataHandler_CTDA>();
  data.lowercaseGameData = Puzzles(t, 'a');
  data.uppercaseGameData = Puzzles(t, 'A');

  auto& game = root.Add<GameHandler_CTDA>();
  game.bg = bg.Handle();
  game.card = card.Handle();
  game.patternObj = pattern.Handle();
  game.dot = {LetterDotId};
  game.probe = {ProbeId};
  game.lineRenderer = {LineId};
  game.spawnStar = {StarId};
  // Start puts the sprites of the chosen case on the background and the card, replacing those set
  // above.
  game.uppercaseBg = t.Sprite("Common/Backgrounds/Sky");
  game.lowercaseBg = t.Sprite("Common/Backgrounds/Meadow");
  game.UppercaseCard = t.Sprite("UI/Panels/Panel");
  game.lowercaseCard = t.Sprite("UI/Panels/Panel");
}

// A letter dot, made under the puzzle's picture (which is drawn at PuzzleScale).
void BuildLetterDot(engine::TemplateBuilder& t) {
  // The dot inherits PuzzleScale from the picture, so it is divided out: 0.66 / 2.56 / 2.2 is
  // about 0.117, which gives 0.66 units across in the world.
  float scale = LetterDotWorld / (2 * RoundButtonRadius) / PuzzleScale;
  auto root = t.Root("LetterDot").Sprite("UI/Buttons/Round_Yellow", "Foreground", 5).Scale(scale);
  root.CircleCollider(RoundButtonRadius);
  // The text is left empty; LoadGame finds this label among the dot's children and writes the
  // letter.
  auto& label = root.Child("Label").At(0, -0.08f, -0.01f).Add<engine::TextMesh>();
  label.fontSize = 16.0f;
  label.color = {0.2f, 0.16f, 0.1f, 1};
  label.SetSortingLayerName("Foreground");
  label.SetSortingOrder(6);
}

// The point that follows the finger while a line is drawn.
void BuildProbe(engine::TemplateBuilder& t) { t.Root("DotProbe").CircleCollider(ProbeRadius); }

void BuildLine(engine::TemplateBuilder& t) {
  auto& line = t.Root("DotLine").Add<engine::LineRenderer>();
  // The handler sets line ends from world positions of dots and finger, so the points must not be
  // taken relative to the parent.
  line.useWorldSpace = true;
  line.startWidth = line.endWidth = LineWidth;
  // A default colour; the alphabet game replaces it, and the width, with the puzzle's own.
  line.startColor = line.endColor = {0.2f, 0.3f, 0.55f, 1};
  line.SetSortingLayerName("Foreground");
  line.SetSortingOrder(3);
}

}  // namespace

void RegisterConnectTheDotsTemplates() {
  auto& r = engine::TemplateRegistry::Global();
  r.Register(CopyThePatternId, {"GamePrefab"}, BuildCopyThePattern);
  r.Register(AlphabetDotsId, {"GamePrefab"}, BuildAlphabetDots);
  r.Register(LetterDotId, {"WordsTemplate"}, BuildLetterDot);
  r.Register(ProbeId, {"WordsTemplate"}, BuildProbe);
  r.Register(LineId, {"WordsTemplate"}, BuildLine);
}

}  // namespace Zentaly::Games::Words
