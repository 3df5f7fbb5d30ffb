/*
 * Describes the tracing board's objects in code and registers them as templates: the board, the
 * bar's button, and one template for each letter and digit. Letters get their strokes from a JSON
 * table, and each stroke becomes an inactive object that AlphabetPathHandler turns on in its turn.
 * Names tie the parts together: the board's lists and the registration must form the same ids, and
 * a letter's name selects its picture, its strokes and its sound.
 */
#include "engine/assets/template.h"

#include <nlohmann/json.hpp>

#include "core/content/embedded_content.h"
#include "core/touch/click_handler.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/words/common/trace_marker.h"
#include "games/words/tracing_board/alphabet_path_handler.h"
#include "games/words/tracing_board/alphabet_scroll_handler.h"
#include "games/words/tracing_board/alphabet_setup.h"
#include "games/words/tracing_board/alphabet_trace.h"
#include "games/words/words.h"

namespace Zentaly::Games::Words {

namespace {

constexpr const char* BoardId = "Games/Words/AlphabetTracingBoard";
constexpr const char* ButtonId = "Games/Words/AlphabetButton";
constexpr const char* LetterIdPrefix = "Games/Words/TracingLetter_";
constexpr const char* TracePointId = "Games/Words/TracePoint";
constexpr const char* StrokeTable = "tracing/letter_strokes.json";

// In a letter's own units (its picture's pixels / 100): how far the finger may stray from a
// stroke's middle line, and the size of the end markers.
constexpr float Tolerance = 0.3f;
// The collider radius is scaled too: 1.28 * 0.14 is about 0.18 letter units, or 0.26 world units
// at LetterScale.
constexpr float MarkerScale = 0.14f;
constexpr float MarkerRadius = 1.28f;
constexpr float GuideWidth = 0.05f;
constexpr float TrailWidth = 0.4f;  // world units
// Applied to the letters' parent, so the Tolerance of 0.3 becomes 0.3 * 1.45 = 0.435 world units
// on the board.
constexpr float LetterScale = 1.45f;
constexpr float LetterY = 0.9f;
constexpr float BarY = -3.95f;
constexpr float SideButtonX = 5.7f;
constexpr float SideButtonScale = 0.45f;
// Centred on BarY, the panel reaches from -4.9 to -3.0 in height and from -6.3 to 6.3 in width,
// which takes in the side buttons at 5.7.
constexpr engine::Vec2 BarSize{12.6f, 1.9f};
constexpr float ButtonScale = 0.5f;

// The table maps a picture name to its strokes, each a list of [x, y] points. It is parsed once,
// on first use.
const nlohmann::json& Strokes() {
  static const nlohmann::json table = [] {
    auto t = nlohmann::json::parse(EmbeddedContent(StrokeTable), nullptr, false);
    // Parsing runs with exceptions off, so bad text arrives here as a discarded value. value() in
    // BuildLetter throws on anything but an object, hence the empty object in its place; the
    // letters then have no strokes.
    if (t.is_discarded() || !t.is_object()) {
      engine::log::Error(std::string("The letter strokes are unreadable: ") + StrokeTable);
      return nlohmann::json::object();
    }
    return t;
  }();
  return table;
}

std::string PictureOf(const std::string& name) {
  return name.rfind("Number_", 0) == 0 ? "AllImages/Numbers/" + name : "AllImages/Alphabets/" + name;
}

// A letter: its faded picture to trace on, the full picture shown when it is done, and one
// object per stroke with its path, its guide line and its two end markers.
void BuildLetter(engine::TemplateBuilder& t, const std::string& name) {
  // LetterName reads this root name back to choose the sound, so it must stay the picture name.
  auto root = t.Root(name);
  std::string picture = PictureOf(name);
  auto front = root.Child("Front").Sprite(picture, "Foreground", 2);
  front.Object().GetComponent<engine::SpriteRenderer>()->color = {1, 1, 1, 0.35f};
  // Drawn over the trails once the letter is done.
  auto original = root.Child("Original").Sprite(picture, "Foreground", 6).Active(false);
  std::vector<engine::Handle<engine::Object>> paths;
  int index = 0;
  for (const auto& s : Strokes().value(name, nlohmann::json::array())) {
    std::vector<engine::Vec2> points;
    for (const auto& p : s)
      if (p.is_array() && p.size() == 2) points.push_back({p[0].get<float>(), p[1].get<float>()});
    // A line needs two points; a shorter stroke is left out and uses up no stroke number.
    if (points.size() < 2) continue;
    auto stroke = root.Child("Stroke" + std::to_string(++index)).Active(false);
    auto path = stroke.Child("TracePath");
    auto& edge = path.Add<engine::EdgeCollider2D>();
    edge.points = points;
    // Widens the line into a band reaching 0.3 to each side, the area in which Trace lets the
    // finger move.
    edge.edgeRadius = Tolerance;
    auto& guide = path.Add<engine::LineRenderer>();
    // The points are in the letter's own space; taken as world positions, the line would ignore
    // the letter's scale and place.
    guide.useWorldSpace = false;
    std::vector<engine::Vec3> line;
    for (auto p : points) line.push_back({p.x, p.y, 0});
    guide.SetPositions(line);
    guide.startWidth = guide.endWidth = GuideWidth;
    guide.startColor = guide.endColor = {0.35f, 0.4f, 0.48f, 0.8f};
    guide.SetSortingLayerName("Foreground");
    guide.SetSortingOrder(4);
    auto p1 = stroke.Child("Point1")
                  .Sprite("UI/Buttons/Round_Green", "Foreground", 7)
                  .At(points.front().x, points.front().y, -0.02f)
                  .Scale(MarkerScale);
    p1.CircleCollider(MarkerRadius);
    auto p2 = stroke.Child("Point2")
                  .Sprite("UI/Buttons/Round_Orange", "Foreground", 7)
                  .At(points.back().x, points.back().y, -0.02f)
                  .Scale(MarkerScale);
    p2.CircleCollider(MarkerRadius);
    auto& trace = stroke.Add<AlphabetTrace>();
    trace.tracePointTemplate = {TracePointId};
    trace.point1 = p1.Handle();
    trace.point2 = p2.Handle();
    trace.tracePath = path.Handle();
    trace.lineWidth = TrailWidth;
    // Both markers get the same stroke, so it can be traced from either end.
    engine::Handle<AlphabetTrace> handle(&trace);
    p1.Add<TraceMarker<AlphabetTrace>>().stroke = handle;
    p2.Add<TraceMarker<AlphabetTrace>>().stroke = handle;
    // The table's order becomes the tracing order, since pathComplete steps through paths by
    // index.
    paths.push_back(stroke.Handle());
  }
  auto& letter = root.Add<AlphabetPathHandler>();
  letter.paths = paths;
  letter.spawnStar = {"Core/StarEffect"};
  letter.originalSprite = original.Handle();
  letter.frontObj = front.Handle();
}

void BuildButton(engine::TemplateBuilder& t) {
  auto root = t.Root("AlphabetButton").Sprite("UI/Buttons/Round_Blue", "Foreground", 12).Scale(ButtonScale);
  // At ButtonScale 0.5 the box is 1.2 units wide, less than the ButtonGap of 1.5, so neighbours do
  // not overlap.
  root.BoxCollider({2.4f, 2.4f});
  // AlphabetButton::Awake hooks the press to this component; without it the button would show but
  // not answer.
  root.Add<ClickHandler>();
  // The bar finds this child by its name to write the letter on it, so both places must use the
  // same name.
  auto& label = root.Child("AlphabetName").At(0, 0, -0.01f).Add<engine::TextMesh>();
  label.fontSize = 14;
  label.color = engine::Color::White();
  label.SetSortingLayerName("Foreground");
  label.SetSortingOrder(13);
  root.Add<AlphabetButton>();
}

std::vector<SetDetails> Styles(engine::TemplateBuilder& t, std::initializer_list<const char*> colours) {
  static const char* buttons[] = {"UI/Buttons/Round_Blue", "UI/Buttons/Round_Green",
                                  "UI/Buttons/Round_Orange", "UI/Buttons/Round_Purple",
                                  "UI/Buttons/Round_Pink"};
  static const char* grounds[] = {"Common/Backgrounds/Sky", "Common/Backgrounds/Meadow"};
  std::vector<SetDetails> out;
  int i = 0;
  for (const char* colour : colours) {
    out.push_back({t.Sprite(grounds[i % 2]), t.Sprite(buttons[i % 5]), colour});
    ++i;
  }
  return out;
}

std::vector<Prefab> LetterTemplates(const std::string& prefix, int from, int to) {
  std::vector<Prefab> out;
  // Both ends are included, so 1 to 26 gives 26 ids. The position in the list is the index that
  // Place takes: index 0 is "Capital_Letters_1" for capitals but "Number_0" for digits.
  for (int n = from; n <= to; ++n) out.push_back({LetterIdPrefix + prefix + std::to_string(n)});
  return out;
}

void BuildBoard(engine::TemplateBuilder& t) {
  auto root = t.Root("AlphabetTracingBoard");
  auto bg = root.Child("Background").Sprite("Common/Backgrounds/Sky", "Default", -20);
  auto parent = root.Child("CurrentAlphabetParent").At(0, LetterY).Scale(LetterScale);
  auto bar = root.Child("ScrollCanvas");
  auto barBg = bar.Child("ScrollBg").Sprite("UI/Panels/Panel", "Foreground", 10).At(0, BarY);
  auto& panel = *barBg.Object().GetComponent<engine::SpriteRenderer>();
  panel.drawMode = engine::SpriteDrawMode::Sliced;
  panel.size = BarSize;
  auto left = bar.Child("LeftButton")
                  .Sprite("UI/Buttons/Back", "Foreground", 12)
                  .At(-SideButtonX, BarY)
                  .Scale(SideButtonScale);
  left.CircleCollider(MarkerRadius);
  auto right = bar.Child("RightButton")
                   .Sprite("UI/Buttons/Back", "Foreground", 12)
                   .At(SideButtonX, BarY)
                   .Scale(SideButtonScale);
  right.Object().GetComponent<engine::SpriteRenderer>()->flipX = true;
  right.CircleCollider(MarkerRadius);
  auto content = bar.Child("Content").At(0, BarY);

  // The board wakes before the bar, which reads the board's game name.
  auto& board = root.Add<AlphabetSetup>();
  // The whole bar hangs on this object, so the slide moves the panel, the side buttons and the
  // letter buttons together.
  board.canvas = bar.Handle();
  board.CurrentAlphabetParent = parent.Handle();
  board.alphabetScriptable.capitalAlphabetTemplates = LetterTemplates("Capital_Letters_", 1, 26);
  board.alphabetScriptable.smallAlphabetTemplates = LetterTemplates("Small_Letters_", 1, 26);
  board.alphabetScriptable.numberTemplates = LetterTemplates("Number_", 0, 9);

  auto& scroll = root.Add<AlphabetScrollHandler>();
  scroll.Content = content.Handle();
  scroll.alphabetScroll = {ButtonId};
  scroll.scrollBgObj = barBg.Handle();
  scroll.leftBtn = left.Handle();
  scroll.rightBtn = right.Handle();
  // The board's background picture, which a highlighted button replaces with its own.
  scroll.bgImg = engine::Handle<engine::SpriteRenderer>(bg.Object().GetComponent<engine::SpriteRenderer>());
  auto& styles = scroll.alphabetBgAndBtn;
  styles.bgAndButtonSpriteSet.capitalLetters =
      Styles(t, {"#FFD166", "#8FD3FF", "#FFB3D1", "#A0E7A0", "#C9B6FF"});
  styles.bgAndButtonSpriteSet.smallLetters =
      Styles(t, {"#8FD3FF", "#FFB3D1", "#FFD166", "#C9B6FF", "#A0E7A0"});
  styles.bgAndButtonSpriteSet.numbers = Styles(t, {"#FFB3D1", "#A0E7A0", "#8FD3FF", "#FFD166", "#C9B6FF"});
  ScrollImgs images{t.Sprite("UI/Panels/Panel"), t.Sprite("UI/Buttons/Back"), t.Sprite("UI/Buttons/Back")};
  styles.scrollImages = {images, images, images};
  engine::Handle<AlphabetScrollHandler> scrollHandle(&scroll);
  // isRightButton keeps its default of false here, which makes this button scroll left.
  left.Add<ScrollButtons>().alphabetScrollHandler = scrollHandle;
  auto& rightScroll = right.Add<ScrollButtons>();
  rightScroll.alphabetScrollHandler = scrollHandle;
  rightScroll.isRightButton = true;
}

}  // namespace

void RegisterTracingBoardTemplates() {
  auto& r = engine::TemplateRegistry::Global();
  r.Register(BoardId, {"GamePrefab"}, BuildBoard);
  r.Register(ButtonId, {"WordsTemplate"}, BuildButton);
  // Holds 26 + 26 + 10 = 62 names; the ranges must match the lists in BuildBoard, which refer to
  // these ids.
  std::vector<std::string> names;
  for (int n = 1; n <= 26; ++n) names.push_back("Capital_Letters_" + std::to_string(n));
  for (int n = 1; n <= 26; ++n) names.push_back("Small_Letters_" + std::to_string(n));
  for (int n = 0; n <= 9; ++n) names.push_back("Number_" + std::to_string(n));
  // The builder captures name by value because it can be called after names is gone.
  for (const auto& name : names)
    r.Register(LetterIdPrefix + name, {"WordsTemplate"},
               [name](engine::TemplateBuilder& t) { BuildLetter(t, name); });
}

}  // namespace Zentaly::Games::Words
