/*
 * Builds the three tracing boards from one JSON stroke table and registers them together with the
 * trace point template. Every stroke becomes an inactive object with its own path, guide, markers,
 * handler and animator. The root's GameSwitchHandler_Tracing receives the strokes in table order
 * and turns them on one at a time. One point list feeds the band, the guide and the collider, so
 * the drawn path and the judged path stay the same shape.
 */
#include "engine/assets/template.h"

#include <nlohmann/json.hpp>

#include "core/content/animations.h"
#include "core/content/embedded_content.h"
#include "engine/animator/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_layout.h"
#include "engine/render/trail_renderer.h"
#include "games/words/common/trace_marker.h"
#include "games/words/line_tracing/game_handler_tracing.h"
#include "games/words/line_tracing/game_switch_handler_tracing.h"
#include "games/words/words.h"

namespace Zentaly::Games::Words {

namespace {

using Tracing::GameHandler_Tracing;
using Tracing::GameSwitchHandler_Tracing;

constexpr const char* StrokeTable = "tracing/line_strokes.json";
constexpr const char* TracePointId = "Games/Words/TracePoint";
// How far the finger may stray from a stroke's middle line, and the printed band that shows it.
constexpr float Tolerance = 0.6f;
constexpr float GuideWidth = 0.12f;
constexpr float MarkerScale = 0.42f;
// Scaled by MarkerScale this is about 0.54 board units, just inside the 0.6 half-width of the
// band.
constexpr float MarkerRadius = 1.28f;  // the whole round button, in its own units
// Adds to the path's edge radius: at unit scale the two colliders overlap until the point's centre
// is 0.6 + 0.15 = 0.75 from the middle line.
constexpr float TracePointRadius = 0.15f;
// Ten minutes, so the start of the line does not fade while the child is still tracing.
constexpr float TrailSeconds = 600.0f;
constexpr float BoardY = -0.3f;

struct Stroke {
  std::vector<engine::Vec2> points;
  engine::Color color = engine::Color::White();
};

// The strokes of one game name from the stroke table; a broken table gives none.
std::vector<Stroke> StrokesOf(const std::string& kind) {
  std::vector<Stroke> out;
  // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
  // check turns into an empty list.
  const auto table = nlohmann::json::parse(EmbeddedContent(StrokeTable), nullptr, false);
  if (table.is_discarded() || !table.contains(kind)) {
    engine::log::Error(std::string("No tracing strokes for ") + kind + " in " + StrokeTable);
    return out;
  }
  for (const auto& s : table[kind]) {
    Stroke stroke;
    for (const auto& p : s.value("points", nlohmann::json::array()))
      if (p.is_array() && p.size() == 2) stroke.points.push_back({p[0].get<float>(), p[1].get<float>()});
    engine::ParseHtmlColor(s.value("color", "#FFFFFF"), stroke.color);
    // BuildTracing takes the first and last point as the two ends, so a stroke needs at least two.
    // Malformed pairs were skipped above: three pairs with one bad still make a stroke.
    if (stroke.points.size() >= 2) out.push_back(std::move(stroke));
  }
  return out;
}

engine::TemplateNode AddMarker(engine::TemplateNode& stroke, const std::string& name, engine::Vec2 at,
                               const char* sprite) {
  auto marker = stroke.Child(name).Sprite(sprite, "Foreground", 8).At(at.x, at.y, -0.02f).Scale(MarkerScale);
  marker.CircleCollider(MarkerRadius);
  return marker;
}

void BuildTracing(engine::TemplateBuilder& t, const std::string& kind) {
  auto root = t.Root(kind);
  root.Child("Background").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto board = root.Child("Strokes").At(0, BoardY);
  std::vector<engine::Handle<engine::Object>> strokes;
  int index = 0;
  for (const Stroke& s : StrokesOf(kind)) {
    auto stroke = board.Child("Stroke" + std::to_string(++index)).Active(false);
    std::vector<engine::Vec3> line;
    for (auto p : s.points) line.push_back({p.x, p.y, 0});
    auto path = stroke.Child("TracePath");
    auto& band = path.Add<engine::LineRenderer>();
    // Local points move with the board's BoardY offset, as the collider's do; in world space the
    // band would be drawn 0.3 above the path that is judged.
    band.useWorldSpace = false;
    band.SetPositions(line);
    // The width spans both sides of the middle line, 2 * 0.6 = 1.2, while edgeRadius below is
    // measured from the line to one side.
    band.startWidth = band.endWidth = 2 * Tolerance;
    band.startColor = band.endColor = {1, 1, 1, 0.85f};
    band.SetSortingLayerName("Foreground");
    band.SetSortingOrder(1);
    auto& edge = path.Add<engine::EdgeCollider2D>();
    edge.points = s.points;
    edge.edgeRadius = Tolerance;
    auto guide = stroke.Child("Guide");
    auto& middle = guide.Add<engine::LineRenderer>();
    middle.useWorldSpace = false;
    middle.SetPositions(line);
    middle.startWidth = middle.endWidth = GuideWidth;
    middle.startColor = middle.endColor = {0.62f, 0.68f, 0.75f, 1};
    middle.SetSortingLayerName("Foreground");
    middle.SetSortingOrder(2);
    auto p1 = AddMarker(stroke, "Point1", s.points.front(), "UI/Buttons/Round_Green");
    auto p2 = AddMarker(stroke, "Point2", s.points.back(), "UI/Buttons/Round_Orange");

    auto& game = stroke.Add<GameHandler_Tracing>();
    game.point1 = p1.Handle();
    game.point2 = p2.Handle();
    game.tracePath = path.Handle();
    game.touchPoint = {TracePointId};
    game.lineColor = s.color;
    stroke.Add<engine::Animator>().controller = AnimationController("TracingStroke");
    // Both markers share this handler, so the stroke can be started from either end.
    engine::Handle<GameHandler_Tracing> handler(&game);
    p1.Add<TraceMarker<GameHandler_Tracing>>().stroke = handler;
    p2.Add<TraceMarker<GameHandler_Tracing>>().stroke = handler;
    strokes.push_back(stroke.Handle());
  }
  // A broken table leaves this list empty, and GameSwitchHandler_Tracing::Start then ends the
  // game.
  root.Add<GameSwitchHandler_Tracing>().games = strokes;
}

// The point that follows the finger: a small collider and the trail it leaves.
void BuildTracePoint(engine::TemplateBuilder& t) {
  auto root = t.Root("TracePoint");
  root.CircleCollider(TracePointRadius);
  auto& trail = root.Add<engine::TrailRenderer>();
  trail.time = TrailSeconds;
  trail.minVertexDistance = 0.05f;
  trail.SetSortingLayerName("Foreground");
  // Above the band (1) and the guide (2) but below the markers (8), so the end buttons stay
  // visible over the trace.
  trail.SetSortingOrder(5);
}

}  // namespace

void RegisterLineTracingTemplates() {
  auto& r = engine::TemplateRegistry::Global();
  // Each name serves as template path, root name and key into the stroke table, so all three must
  // agree. The lambda keeps only the pointer, which stays valid because it points to a string
  // literal.
  for (const char* kind : {"LineTracing", "CurveTracing", "ZigZagTracing"})
    r.Register(std::string("Games/Words/") + kind, {"GamePrefab"},
               [kind](engine::TemplateBuilder& t) { BuildTracing(t, kind); });
  r.Register(TracePointId, {"WordsTemplate"}, BuildTracePoint);
}

}  // namespace Zentaly::Games::Words
