#pragma once

#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "engine/core/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace Zentaly::Games::Counting::Testing {

using Zentaly::Testing::AppTest;

// The clip of a spoken number ("3_Nubo").
inline std::string NumberClip(int n) { return std::to_string(n) + "_Nubo"; }

inline bool IsNumberClip(const std::string& c) {
  size_t at = c.find("_Nubo");
  return at != std::string::npos && at > 0 && at + 5 == c.size() && c.find_first_not_of("0123456789") == at;
}

// The clips among `played` that are spoken numbers, in order.
inline std::vector<std::string> Numbers(const std::vector<std::string>& played) {
  std::vector<std::string> out;
  for (const auto& c : played)
    if (IsNumberClip(c)) out.push_back(c);
  return out;
}

// Whether the renderer of `obj` (and of every child) lies wholly inside the view and clear
// of the host's back button, both on screen.
inline ::testing::AssertionResult InViewAndClearOfBack(engine::testing::HeadlessApp& app,
                                                       engine::Object& obj) {
  auto* host = MainApp::GamePlay::GameLoader::Instance();
  engine::Object* back = host ? host->backBtn.Get() : nullptr;
  engine::Rect backRect =
      back ? engine::RectTransformUtility::ScreenRect(engine::RectTransform::Of(*back)) : engine::Rect{};
  engine::Camera* cam = engine::Camera::main();
  float halfH = cam->orthographicSize, halfW = halfH * cam->aspect();
  engine::Vec3 c = cam->transform().position();
  for (auto* r : obj.GetComponentsInChildren<engine::Renderer2D>()) {
    engine::Bounds b = r->bounds();
    if (b.size.x <= 0) continue;
    engine::Vec3 lo = b.min(), hi = b.max();
    if (lo.x < c.x - halfW - 1e-3f || hi.x > c.x + halfW + 1e-3f || lo.y < c.y - halfH - 1e-3f ||
        hi.y > c.y + halfH + 1e-3f)
      return ::testing::AssertionFailure() << r->object().name() << " leaves the view";
    engine::Vec2 a = app.WorldToScreen(lo), z = app.WorldToScreen(hi);
    engine::Rect s{std::min(a.x, z.x), std::min(a.y, z.y), std::abs(z.x - a.x), std::abs(z.y - a.y)};
    bool overlap = backRect.width > 0 && s.x < backRect.x + backRect.width && backRect.x < s.x + s.width &&
                   s.y < backRect.y + backRect.height && backRect.y < s.y + s.height;
    if (overlap) return ::testing::AssertionFailure() << r->object().name() << " lies under the back button";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace Zentaly::Games::Counting::Testing
