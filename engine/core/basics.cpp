/*
 * Holds the process-wide state that screen, cameras, sorting layers and pointer hits rest on.
 * Cameras enlist while enabled, and their conversions between pixels and world units read the
 * current screen size at each call. Sorting layer names turn into numbers by their place in a
 * growing list, and raycasters are asked in turn for hits, which come back sorted. None of it is
 * locked.
 */
#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/camera.h"
#include "engine/core/pointer.h"
#include "engine/core/screen.h"
#include "engine/core/sorting.h"

namespace engine {

// ---------------------------------------------------------------- Screen

namespace {
int g_width = 1920;
int g_height = 1080;
std::optional<Rect> g_safe;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
void Screen::SetSize(int w, int h) {
  // At least 1 by 1, because the cameras divide by the height.
  g_width = std::max(1, w);
  g_height = std::max(1, h);
}
Rect Screen::safeArea() {
  // Without an area of its own the safe area is the whole screen and follows its size.
  return g_safe ? *g_safe : Rect(0, 0, static_cast<float>(g_width), static_cast<float>(g_height));
}
void Screen::SetSafeArea(Rect area) { g_safe = area; }
void Screen::ClearSafeArea() { g_safe.reset(); }
float Screen::dpi() { return 96.0f; }

// ---------------------------------------------------------------- Camera

namespace {
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> cams;
  return cams;
}
}  // namespace

void Camera::OnEnable() { Cameras().push_back(this); }
void Camera::OnDisable() { std::erase(Cameras(), this); }

Camera* Camera::main() {
  Camera* best = nullptr;
  for (Camera* c : Cameras())
    if (!best || c->depth < best->depth) best = c;
  return best;
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

// With orthographicSize 5 and a height of 180 this is 10 / 180, or 18 pixels to a unit.
float Camera::WorldPerPixel() const { return viewHeight() / static_cast<float>(Screen::height()); }

Vec3 Camera::ScreenToWorldPoint(Vec2 s) const {
  Vec3 c = transform().position();
  float k = WorldPerPixel();
  return {c.x + (s.x - Screen::width() * 0.5f) * k, c.y + (s.y - Screen::height() * 0.5f) * k, 0.0f};
}

Vec2 Camera::WorldToScreenPoint(Vec3 w) const {
  Vec3 c = transform().position();
  float k = WorldPerPixel();
  // Inverse of ScreenToWorldPoint: the camera's own position lands in the middle of the screen.
  return {(w.x - c.x) / k + Screen::width() * 0.5f, (w.y - c.y) / k + Screen::height() * 0.5f};
}

// ---------------------------------------------------------------- sorting layers

namespace SortingLayers {
namespace {
std::vector<std::string>& Names() {
  static std::vector<std::string> names{"Background", "Default", "Foreground", "Overlay"};
  return names;
}
}  // namespace
int Value(std::string_view name) {
  auto& n = Names();
  for (size_t i = 0; i < n.size(); ++i)
    if (n[i] == name) return static_cast<int>(i);
  // An unknown name becomes a new layer above all known ones, so the order of first use matters.
  n.emplace_back(name);
  return static_cast<int>(n.size()) - 1;
}
std::string Name(int value) {
  auto& n = Names();
  return value >= 0 && value < static_cast<int>(n.size()) ? n[value] : std::string("Default");
}
}  // namespace SortingLayers

// ---------------------------------------------------------------- raycasters

namespace Raycasters {
namespace {
std::vector<Raycaster*>& List() {
  static std::vector<Raycaster*> list;
  return list;
}
}  // namespace
void Add(Raycaster* r) {
  // Adding a caster twice would report its hits twice.
  if (std::find(List().begin(), List().end(), r) == List().end()) List().push_back(r);
}
void Remove(Raycaster* r) { std::erase(List(), r); }
std::vector<RaycastHit> All(Vec2 p) {
  std::vector<RaycastHit> hits;
  // Raycast must not add or remove casters, as the list is being walked.
  for (Raycaster* r : List()) r->Raycast(p, hits);
  // Greatest hit first; equal hits keep the order their casters were added in.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return b < a; });
  return hits;
}
}  // namespace Raycasters

}  // namespace engine
