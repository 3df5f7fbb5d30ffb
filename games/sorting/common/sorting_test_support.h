#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/testing/app_test.h"
#include "app/testing/catalogue_copy.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "games/sorting/common/sorting_tray.h"

namespace Zentaly::Games::Sorting {

// Whether the picture an object draws lies wholly inside the main camera's view.
inline bool InsideView(engine::Object& o) {
  engine::Camera* camera = engine::Camera::main();
  auto* r = o.GetComponent<engine::SpriteRenderer>();
  if (!camera || !r) return false;
  float halfW = camera->viewWidth() / 2, halfH = camera->viewHeight() / 2;
  engine::Vec3 eye = camera->transform().position();
  auto b = r->bounds();
  return b.min().x >= eye.x - halfW - 1e-3f && b.max().x <= eye.x + halfW + 1e-3f &&
         b.min().y >= eye.y - halfH - 1e-3f && b.max().y <= eye.y + halfH + 1e-3f;
}

// A copy of the built catalogue without the built-in pictures (by name) that `dropped` holds
// for: a game on it receives fewer pictures than it asks for.
inline std::unique_ptr<Testing::CatalogueCopy> CatalogueWithout(
    const std::function<bool(const std::string& picture)>& dropped) {
  return std::make_unique<Testing::CatalogueCopy>(
      std::map<std::string, std::string>{}, std::map<std::string, Testing::CatalogueCopy::Added>{},
      [dropped](const std::string& id) {
        const std::string prefix = "AllImages/";
        return id.rfind(prefix, 0) == 0 && id.find('/', prefix.size()) == std::string::npos &&
               dropped(id.substr(prefix.size()));
      });
}

// Whether the picture an object draws keeps clear of the host's back button on screen.
inline bool ClearOfBack(engine::testing::HeadlessApp& app, engine::Object& o) {
  auto* host = MainApp::GamePlay::GameLoader::Instance();
  auto* r = o.GetComponent<engine::SpriteRenderer>();
  if (!host || !host->backBtn || !r) return true;
  engine::Rect back = engine::RectTransformUtility::ScreenRect(engine::RectTransform::Of(*host->backBtn));
  engine::Vec2 a = app.WorldToScreen(r->bounds().min()), z = app.WorldToScreen(r->bounds().max());
  engine::Rect s{std::min(a.x, z.x), std::min(a.y, z.y), std::abs(z.x - a.x), std::abs(z.y - a.y)};
  return !(s.x < back.x + back.width && back.x < s.x + s.width && s.y < back.y + back.height &&
           back.y < s.y + s.height);
}

class SortingGameTest : public Zentaly::Testing::AppTest {
 protected:
  // The level is in and the child may drag: its instruction has been said.
  bool WaitForLevel(SortingTray& game, int level, const std::string& instruction) {
    return app().RunUntil(
        [&] {
          if (game.level() != level || TimesHeard(instruction) != level + 1 || game.options().empty())
            return false;
          auto* c = game.options()[0]->GetComponent<engine::Collider2D>();
          return c && c->enabled();
        },
        20);
  }
  static void ExpectInsideView(SortingTray& game) {
    for (auto& o : game.options()) EXPECT_TRUE(InsideView(*o)) << o->name();
    for (auto& b : game.boxes()) EXPECT_TRUE(InsideView(*b)) << b->name();
    for (auto& s : game.slots()) EXPECT_TRUE(InsideView(*s)) << s->parent()->name() << "/" << s->name();
  }
};

}  // namespace Zentaly::Games::Sorting
