/*
 * Runs the quiz without its story, on a small scene built by hand, to check what happens when
 * fewer pictures arrive than there are levels. SetUp() makes the camera, the label and two answers
 * and links them to the handler. The test then delivers the two picture sets itself and taps the
 * fruit at each level until the count reaches the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/touch/click_handler.h"
#include "engine/core/camera.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/testing/headless_app.h"
#include "games/lifeskills/sam_biting/game_handler.h"

namespace Zentaly::Games::SamBiting {
namespace {

// The quiz on its own: two answers and the label, and picture sets handed in as the picture
// service would hand them, some shorter than the three levels.
class ShortSetsTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessApp app{{.openCatalogue = false}};
  GameHandler* game = nullptr;

  // Only a name and a 200 by 200 rectangle are filled in; the test recognises pictures by name.
  static CommonData::SpriteRef Picture(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->rect = {0, 0, 200, 200};
    return sprite;
  }

  void SetUp() override {
    engine::Object& cam = engine::NewObject("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<engine::Camera>();
    engine::Object& scene3 = engine::NewObject("Scene3");
    // Board, Panel and Label are nested as in the game's template, so that the label sits at the
    // same path.
    engine::Object& panel = engine::NewObject("Panel", &engine::NewObject("Board", &scene3));
    engine::NewObject("Label", &panel).AddComponent<engine::TextMesh>();
    engine::Object& items = engine::NewObject("Items");
    // The places match the template's: three units to either side and below the view.
    for (float x : {-3.0f, 3.0f}) {
      engine::Object& answer = engine::NewObject("Item", &items);
      answer.transform().SetPosition({x, -10, 0});
      answer.AddComponent<engine::SpriteRenderer>();
      answer.AddComponent<engine::BoxCollider2D>().size = {2, 2};
      answer.AddComponent<ClickHandler>();
    }
    engine::Object& host = engine::NewObject("SamBiting");
    game = &host.AddComponent<GameHandler>();
    // Both handles are set before the first step, so the handler has them when it first runs. The
    // story's fields stay empty.
    game->Scene3 = scene3.handle();
    game->items = items.handle();
    app.Step();
  }

  std::string Shown(const engine::Handle<engine::Object>& answer) {
    auto* r = answer->GetComponent<engine::SpriteRenderer>();
    return r->sprite ? r->sprite->name : std::string();
  }
};

// One fruit and two vehicles arrived of the three each: every level still asks, with what
// arrived going round again.
TEST_F(ShortSetsTest, ASetShorterThanTheLevelsGoesRoundAgain) {
  // The fruits must be delivered first, as in the handler's category list; the second delivery
  // starts the quiz.
  game->OnComplete({{Picture("fruits_apple_1_green_#_eat")}});
  game->OnComplete({{Picture("vehicles$land_bus_1_#_#_ride"), Picture("vehicles$land_car_1_red_#_ride")}});
  // The picture for a level is the level modulo the size of the set: with two vehicles, level 2
  // gives 2 % 2 = 0, the bus again. The single fruit serves every level.
  const std::vector<std::string> vehicles = {"vehicles$land_bus_1_#_#_ride", "vehicles$land_car_1_red_#_ride",
                                             "vehicles$land_bus_1_#_#_ride"};
  for (int level = 0; level < game->levels(); ++level) {
    ASSERT_TRUE(app.RunUntil(
        [&] {
          // An enabled collider on the first answer is the sign that the level is ready for a tap.
          return game->level() == level && game->answers()[0]->GetComponent<engine::Collider2D>()->enabled();
        },
        10))
        << "level " << level;
    std::string fruit, vehicle;
    engine::Handle<engine::Object> right;
    // The order of the two answers is not fixed, so the right one is found by its picture.
    for (const auto& answer : game->answers()) {
      if (Shown(answer).rfind("fruits_", 0) == 0) {
        fruit = Shown(answer);
        right = answer;
      } else {
        vehicle = Shown(answer);
      }
    }
    EXPECT_EQ(fruit, "fruits_apple_1_green_#_eat") << "level " << level;
    EXPECT_EQ(vehicle, vehicles[level]) << "level " << level;
    ASSERT_TRUE(right);
    app.Tap(*right);
  }
  // The count runs from 0 while levels are being asked, so reaching 3 means that the last one was
  // answered.
  ASSERT_TRUE(app.RunUntil([&] { return game->level() == game->levels(); }, 5));
}

}  // namespace
}  // namespace Zentaly::Games::SamBiting
