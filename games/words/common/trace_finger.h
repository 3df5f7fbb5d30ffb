#pragma once

// Test support of the tracing games: a finger that presses, slides and lifts on the headless
// app at a frame rate of the test's choosing, and a stroke's middle line in world space.

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/testing/headless_app.h"

namespace Zentaly::Games::Words {

class TraceFinger {
 public:
  explicit TraceFinger(std::function<engine::testing::HeadlessApp&()> app) : app_(std::move(app)) {}

  float dt = 1.0f / 60;
  void Frame() { app_().Step(1, dt); }
  void Frames(float seconds) {
    for (float t = 0; t < seconds; t += dt) Frame();
  }
  void Down(engine::Vec3 w) {
    engine::Input::InjectPointerDown(0, app_().WorldToScreen(w));
    Frame();
  }
  void Move(engine::Vec3 w) {
    engine::Input::InjectPointerMove(0, app_().WorldToScreen(w));
    Frame();
  }
  void Up(engine::Vec3 w) {
    engine::Input::InjectPointerUp(0, app_().WorldToScreen(w));
    Frame();
  }
  // Slides along `path` at 4 units a second, whatever the frame rate.
  void Slide(const std::vector<engine::Vec3>& path, const std::function<void()>& eachFrame = {}) {
    float step = 4.0f * dt;
    for (size_t i = 1; i < path.size(); ++i) {
      engine::Vec3 a = path[i - 1], b = path[i];
      int n = std::max(1, static_cast<int>(std::ceil((b - a).Length() / step)));
      for (int k = 1; k <= n; ++k) {
        Move(a + (b - a) * (static_cast<float>(k) / n));
        if (eachFrame) eachFrame();
      }
    }
  }

  // The middle line of a stroke's path collider in world space, from its first point or,
  // `fromEnd`, from its last.
  static std::vector<engine::Vec3> MiddleLine(const engine::Object& tracePath, bool fromEnd) {
    auto* edge = tracePath.GetComponent<engine::EdgeCollider2D>();
    std::vector<engine::Vec3> out;
    for (auto p : edge->points) out.push_back(tracePath.transform().TransformPoint({p.x, p.y, 0}));
    if (fromEnd) std::reverse(out.begin(), out.end());
    return out;
  }

 private:
  std::function<engine::testing::HeadlessApp&()> app_;
};

}  // namespace Zentaly::Games::Words
