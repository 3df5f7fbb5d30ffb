/*
 * Drives the touch components through simulated presses in a headless app. The fixture sets up a
 * camera and one piece with a drag handler, and Listen records the handler's callbacks as strings,
 * so tests can check both their order and their arguments.
 */
#include <gtest/gtest.h>

#include "core/touch/click_handler.h"
#include "core/touch/drag_drop_handler.h"
#include "core/touch/draggable_object.h"
#include "engine/core/camera.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/headless_app.h"

namespace Zentaly {
namespace {

class TouchComponents : public ::testing::Test {
 protected:
  engine::testing::HeadlessApp app{{.openCatalogue = false}};
  engine::Object* piece = nullptr;
  DragDropHandler* drag = nullptr;
  std::vector<std::string> calls;

  void SetUp() override {
    engine::Object& cam = engine::NewObject("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<engine::Camera>();
    piece = &engine::NewObject("Piece");
    // The depth of 0.5 differs from the zero used in the drag paths, so a lost depth would show.
    piece->transform().SetPosition({1, 1, 0.5f});
    piece->AddComponent<engine::CircleCollider2D>().radius = 0.5f;
    drag = &piece->AddComponent<DragDropHandler>();
    // Lets the new components start before a test touches them.
    app.Step(2);
  }
  // Without the drag listener, DragDropHandler moves the piece itself, so the flag picks which
  // branch of its Update is tested.
  void Listen(bool withDrag) {
    drag->OnBeginDrag.Add([&](engine::Object&, engine::Vec3 p) { calls.push_back("begin " + Pos(p)); });
    if (withDrag) drag->OnDrag.Add([&](engine::Object&, engine::Vec3) { calls.push_back("drag"); });
    drag->OnCompleteDrag.Add([&](engine::Object&, engine::Vec3 p) { calls.push_back("complete " + Pos(p)); });
    drag->OnClick.Add(
        [&](engine::Object&) { calls.push_back("click@" + std::to_string(engine::Time::time())); });
  }
  // Truncates to whole units, which is enough for the piece's start at (1, 1).
  static std::string Pos(engine::Vec3 p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }
};

TEST_F(TouchComponents, AQuickTapIsAClickReportedAfterTheDecisionDelay) {
  Listen(true);
  engine::Vec2 at = app.ScreenPointOf(*piece);
  double down = engine::Time::time();
  app.Press(at);
  app.Release(at);  // about 0.03 s later
  app.StepSeconds(0.05f);
  EXPECT_TRUE(calls.empty()) << "decided only after 0.1 s";
  app.StepSeconds(0.1f);
  ASSERT_EQ(calls.size(), 1u);
  // Skips the six characters of "click@" to read the time.
  double clickedAt = std::stod(calls[0].substr(6));
  EXPECT_GT(clickedAt - down, 0.1);
  // Allows two and a half frames at 60 per second beyond the delay, so the click must come within
  // about 0.142 s.
  EXPECT_LT(clickedAt - down, 0.1 + 2.5 / 60);
}

TEST_F(TouchComponents, AHeldTouchIsADragEvenWithoutMoving) {
  Listen(true);
  engine::Vec2 at = app.ScreenPointOf(*piece);
  app.Press(at);
  app.StepSeconds(0.5f);
  app.Release(at);
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls.front(), "begin 1,1");
  EXPECT_EQ(calls.back(), "complete 1,1");
  // Holding for 0.5 s leaves about 0.4 s of dragging after the delay, or some 24 frames at 60 per
  // second, so more than 20 leaves a little room.
  EXPECT_GT(std::count(calls.begin(), calls.end(), "drag"), 20);
  for (auto& c : calls) EXPECT_EQ(c.find("click"), std::string::npos);
}

TEST_F(TouchComponents, WithoutADragHandlerThePieceFollowsTheFingerKeepingItsDepth) {
  Listen(false);
  // The 0.3 s path outlasts the 0.1 s delay, so the handler takes it for a drag.
  app.DragWorld({1, 1, 0}, {-2, -1, 0}, 0.3f);
  engine::Vec3 p = piece->transform().position();
  EXPECT_NEAR(p.x, -2, 0.05);
  EXPECT_NEAR(p.y, -1, 0.05);
  EXPECT_FLOAT_EQ(p.z, 0.5f);
}

TEST_F(TouchComponents, ClickHandlerStopsAfterRemoveAction) {
  int clicks = 0;
  auto& click = piece->AddComponent<ClickHandler>();
  click.SetAction([&](engine::Object&) { ++clicks; });
  app.Tap(*piece);
  click.RemoveAction();
  app.Tap(*piece);
  // The second tap must add nothing, so the count stays at the one made before removal.
  EXPECT_EQ(clicks, 1);
}

TEST_F(TouchComponents, DraggableObjectSpringsBackToItsPlaceAndOrder) {
  // DragDropHandler would also move the piece while it is held, so it goes first to leave
  // DraggableObject alone in charge.
  engine::Destroy(drag);
  auto& renderer = piece->AddComponent<engine::SpriteRenderer>();
  renderer.SetSortingOrder(3);
  // Added after the renderer, because its Start looks the renderer up just once. The steps below
  // let that happen before the press.
  piece->AddComponent<DraggableObject>();
  app.Step(2);
  engine::Vec3 start = piece->transform().localPosition();
  app.Press(app.ScreenPointOf(*piece));
  app.MoveTo(app.WorldToScreen({-3, 0, 0}));
  // Checked while the piece is still held; the release must bring back 3, the order set above.
  EXPECT_EQ(renderer.sortingOrder(), 10);
  EXPECT_NEAR(piece->transform().position().x, -3, 0.05);
  app.Release(app.WorldToScreen({-3, 0, 0}));
  EXPECT_EQ(piece->transform().localPosition(), start);
  EXPECT_EQ(renderer.sortingOrder(), 3);
}

}  // namespace
}  // namespace Zentaly
