#pragma once

// The drawing mechanism of the connect-the-dots games: straight lines between dots, each a
// line object named "LineRenderer_<start>_<end>" whose two world points sit on its dots.
// The lines are drawn in world space, so while a card moves or shrinks they are fixed to
// their dots again from their names.

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/catalogue/prefab.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/line_renderer.h"

namespace Zentaly::Games::Words::DotLines {

inline constexpr const char* LinePrefix = "LineRenderer_";

// A line from the template, child of `parent`, placed at `from` with both points there.
inline engine::LineRenderer* Begin(const Prefab& lineTemplate, engine::Object& parent, const engine::Object& from,
                                   const std::string& fromName) {
  engine::Vec3 at = from.transform().position();
  engine::Object* made = lineTemplate.Instantiate(at, &parent);
  if (!made) return nullptr;
  made->SetName(LinePrefix + fromName);
  auto* line = made->GetComponent<engine::LineRenderer>();
  if (!line) {
    engine::Destroy(made);
    return nullptr;
  }
  line->useWorldSpace = true;
  line->SetPositions({at, at});
  return line;
}

// The two dot names a finished line carries in its name; false for an unfinished one.
inline bool DotsOf(const std::string& lineName, std::string& a, std::string& b) {
  if (lineName.rfind(LinePrefix, 0) != 0) return false;
  std::string rest = lineName.substr(std::char_traits<char>::length(LinePrefix));
  size_t cut = rest.find('_');
  if (cut == std::string::npos) return false;
  a = rest.substr(0, cut);
  b = rest.substr(cut + 1);
  return !a.empty() && !b.empty();
}

// Point 0 on the start dot, point 1 and the line object on the end dot.
inline void Fix(engine::LineRenderer& line, const engine::Object& a, const engine::Object& b) {
  engine::Vec3 pa = a.transform().position(), pb = b.transform().position();
  line.SetPositionCount(2);
  line.SetPosition(0, pa);
  line.SetPosition(1, pb);
  line.object().transform().SetPosition(pb);
}

// Fixes every finished line of `lines` to the dots of `dots` that its name gives.
inline void FixAll(const std::vector<engine::Handle<engine::LineRenderer>>& lines,
                   const std::map<std::string, engine::Handle<engine::Object>>& dots) {
  for (const auto& h : lines) {
    engine::LineRenderer* line = h.Get();
    std::string a, b;
    if (!line || !DotsOf(line->object().name(), a, b)) continue;
    auto ia = dots.find(a), ib = dots.find(b);
    if (ia == dots.end() || ib == dots.end() || !ia->second || !ib->second) continue;
    Fix(*line, *ia->second, *ib->second);
  }
}

// Removes one segment joining a and b, in either direction; false when there is none.
template <class T>
bool TakeSegment(std::vector<std::pair<T, T>>& segments, const T& a, const T& b) {
  auto it = std::find_if(segments.begin(), segments.end(), [&](const std::pair<T, T>& s) {
    return (s.first == a && s.second == b) || (s.first == b && s.second == a);
  });
  if (it == segments.end()) return false;
  segments.erase(it);
  return true;
}

// Whether the two objects' colliders touched at the last physics step.
inline bool Touching(const engine::Object* a, const engine::Object* b) {
  auto* ca = a ? a->GetComponent<engine::Collider2D>() : nullptr;
  auto* cb = b ? b->GetComponent<engine::Collider2D>() : nullptr;
  return ca && cb && ca->IsTouching(*cb);
}

// The finger in the world, on the drawing plane.
inline engine::Vec3 Finger() {
  engine::Camera* cam = engine::Camera::main();
  engine::Vec3 p = cam ? cam->ScreenToWorldPoint(engine::Input::mousePosition()) : engine::Vec3{};
  return {p.x, p.y, 0};
}

// The game's own collider takes the presses that draw: on or off, all input goes with it.
inline void SetInput(engine::Component& game, bool on) {
  if (auto* c = game.GetComponent<engine::Collider2D>()) c->SetEnabled(on);
}
inline bool InputOn(const engine::Component& game) {
  auto* c = game.GetComponent<engine::Collider2D>();
  return c && c->enabled();
}

// Five stars of a finished picture: the middle and towards the four corners of a view of
// half-width w and half-height h.
inline void SpawnStars(const Prefab& star, float w, float h) {
  for (engine::Vec3 p : {engine::Vec3{0, 0, 0}, engine::Vec3{0.75f * w, 0.75f * h, 0},
                         engine::Vec3{-0.75f * w, 0.75f * h, 0}, engine::Vec3{-0.75f * w, -0.75f * h, 0},
                         engine::Vec3{0.75f * w, -0.75f * h, 0}})
    star.Instantiate(p);
}

// Ends a press: the point that followed the finger and a line it left unfinished go.
inline void DropTouch(engine::Handle<engine::Object>& probe, engine::Handle<engine::LineRenderer>& open) {
  if (probe) engine::Destroy(probe.Get());
  probe = {};
  if (engine::LineRenderer* line = open.Get()) engine::Destroy(&line->object());
  open = {};
}

inline int CountLive(const std::vector<engine::Handle<engine::LineRenderer>>& lines) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](auto& h) { return static_cast<bool>(h); }));
}

inline void DestroyAll(std::vector<engine::Handle<engine::LineRenderer>>& lines) {
  for (auto& h : lines)
    if (engine::LineRenderer* line = h.Get()) engine::Destroy(&line->object());
  lines.clear();
}

}  // namespace Zentaly::Games::Words::DotLines
