#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/testing/app_test.h"
#include "app/testing/catalogue_copy.h"
#include "engine/animator/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/sorting/common/feeding_game.h"
#include "games/sorting/common/sorting_test_support.h"

namespace Zentaly::Games::Sorting {

// Whether a text lies wholly inside the main camera's view.
inline bool TextInsideView(engine::TextMesh& text) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  float halfW = camera->viewWidth() / 2, halfH = camera->viewHeight() / 2;
  engine::Vec3 eye = camera->transform().position();
  auto b = text.bounds();
  return b.size.x > 0 && b.min().x >= eye.x - halfW && b.max().x <= eye.x + halfW && b.min().y >= eye.y - halfH &&
         b.max().y <= eye.y + halfH;
}

class FeedingGameTest : public Zentaly::Testing::AppTest {
 protected:
  // The level is in and its options may be dragged: its instruction has been said.
  bool WaitForLevel(FeedingGame& game, int level, const std::string& instruction) {
    return app().RunUntil(
        [&] {
          if (game.level() != level || TimesHeard(instruction) != level + 1) return false;
          for (auto& o : game.options()) {
            auto* c = o->GetComponent<engine::Collider2D>();
            if (o->activeSelf() && c && c->enabled()) return true;
          }
          return false;
        },
        20);
  }
  // Drags `option` onto the middle of `character` and lets the answer play.
  void DropOn(engine::Object& option, engine::Object& character) {
    app().Drag(option, character.transform().position() + engine::Vec3{0, 1.6f, 0}, 0.4f);
    app().Step(2);
  }
  static std::string State(engine::Object& character) {
    return character.GetChild(0)->GetComponent<engine::Animator>()->currentStateName();
  }
  static std::string Picture(engine::Object& o) {
    auto* r = o.GetComponent<engine::SpriteRenderer>();
    return r && r->sprite ? r->sprite->name : std::string();
  }
  static int Shown(const std::vector<engine::Handle<engine::Object>>& objects) {
    int n = 0;
    for (auto& o : objects) n += o->activeSelf() ? 1 : 0;
    return n;
  }
  static bool HandShown(FeedingGame& game) { return game.TutorialHand && game.TutorialHand->activeInHierarchy(); }
  // Every character and option of the level inside the view.
  static void ExpectInsideView(FeedingGame& game) {
    for (auto& o : game.options()) {
      if (o->activeSelf()) {
        EXPECT_TRUE(InsideView(*o)) << o->name();
      }
    }
    for (auto& c : game.characters())
      for (auto* r : c->GetComponentsInChildren<engine::SpriteRenderer>())
        EXPECT_TRUE(InsideView(r->object())) << c->name() << "/" << r->object().name();
  }
};

// A game's fixture on a catalogue whose fruit pictures are only those `kept` holds for.
template <class GameTest>
class ShortFruitCatalogue : public GameTest {
 protected:
  std::string CatalogueDir() override {
    copy_ = std::make_unique<Testing::CatalogueCopy>(
        std::map<std::string, std::string>{}, std::map<std::string, Testing::CatalogueCopy::Added>{},
        [this](const std::string& id) { return id.rfind("AllImages/fruits_", 0) == 0 && !kept(id); });
    return copy_->dir();
  }
  std::function<bool(const std::string&)> kept = [](const std::string&) { return false; };
  std::unique_ptr<Testing::CatalogueCopy> copy_;
};

}  // namespace Zentaly::Games::Sorting
