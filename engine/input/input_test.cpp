/*
 * Drives the input system the way a backend would: raw events are injected, one engine frame is
 * stepped, and the result is read back through the Input facade or from a log of handler calls.
 * The small components below append their object's name and the event to one shared log, so a
 * single comparison checks who was called, how often and in what order. The fixture builds a fresh
 * engine with a camera for each test, and its helpers turn world positions into the screen pixels
 * that events carry. Nothing reaches a handler until a frame has run.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/sorting.h"
#include "engine/physics/physics2d.h"

namespace engine {
namespace {

// Holds entries such as "card.Down" in call order. It outlives each test's engine, so SetUp has to
// clear it, and tests clear it again between their own steps.
std::vector<std::string> g_log;

// Press, release and click, as a button or a touchable picture has them.
class Tappable : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler {
 public:
  // A copy of the latest event of whichever kind came last: after a full tap it holds the click,
  // not the press.
  PointerEvent last;
  void OnPointerDown(const PointerEvent& e) override { Log("Down", e); }
  void OnPointerUp(const PointerEvent& e) override { Log("Up", e); }
  void OnPointerClick(const PointerEvent& e) override { Log("Click", e); }

 protected:
  // Every handler of this class and of Draggable goes through here, so `last` and the end of the
  // log describe the same call.
  void Log(const char* what, const PointerEvent& e) {
    last = e;
    g_log.push_back(name() + "." + what);
  }
};

// Takes the press and the drag on one object. The drag receiver is then also the press receiver,
// so the press survives the drag and Up and Click can still follow.
class Draggable : public Tappable, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  void OnBeginDrag(const PointerEvent& e) override { Log("BeginDrag", e); }
  void OnDrag(const PointerEvent& e) override { Log("Drag", e); }
  void OnEndDrag(const PointerEvent& e) override { Log("EndDrag", e); }
};

// Has no press handlers, so a press on a child goes to the child while the drag climbs to this
// object. That split is what makes a drag take over a press.
class DragOnly : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  void OnBeginDrag(const PointerEvent&) override { g_log.push_back(name() + ".BeginDrag"); }
  void OnDrag(const PointerEvent&) override { g_log.push_back(name() + ".Drag"); }
  void OnEndDrag(const PointerEvent&) override { g_log.push_back(name() + ".EndDrag"); }
};

class Hoverable : public Component, public PointerEnterHandler, public PointerExitHandler {
 public:
  void OnPointerEnter(const PointerEvent&) override { g_log.push_back(name() + ".Enter"); }
  void OnPointerExit(const PointerEvent&) override { g_log.push_back(name() + ".Exit"); }
};

// Gives an object an explicit draw order. The layer is the same for all instances, so between two
// of them only the order decides which is on top.
class Sorted : public Component, public Sortable {
 public:
  explicit Sorted(int order) : order_(order) {}
  int sortingLayerValue() const override { return SortingLayers::Value("Default"); }
  int sortingOrder() const override { return order_; }

 private:
  int order_;
};

// A UI layer stand-in: one full-screen hit above every world hit.
class FakeUi : public Raycaster {
 public:
  // With no target the raycast adds no hit, so a test can take the UI away by resetting this
  // handle while the raycaster stays registered.
  Handle<Object> target;
  void Raycast(Vec2, std::vector<RaycastHit>& out) override {
    if (!target) return;
    RaycastHit h;
    h.object = target.Get();
    h.rank[0] = 1;
    out.push_back(h);
  }
};

// The engine is a member, so settings changed on its input system, such as the drag threshold, end
// with the test that changed them.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    // Screen() goes through Camera::main(), so a camera has to exist before any helper that takes
    // a world position is used.
    engine.NewObject("camera").AddComponent<Camera>();
  }
  // Makes something a pointer can hit: a box collider of 1 by 1 units centred on `at`. The
  // position is a world position even with a parent: a picture made at x = 5 under a card at x = 5
  // sits at 5, not at 10.
  Object& Thing(const std::string& name, Vec2 at, Object* parent = nullptr) {
    Object& o = engine.NewObject(name, parent);
    o.transform().SetPosition(at);
    o.AddComponent<BoxCollider2D>();
    return o;
  }
  static Vec2 Screen(Vec2 world) { return Camera::main()->WorldToScreenPoint(world); }
  void Frame() { engine.Step(1 / 60.f); }
  // Injects and then steps, so the press has been dispatched on return. To put several events into
  // one frame, tests call Input::Inject... directly instead.
  void Down(Vec2 world, int finger = 0) {
    Input::InjectPointerDown(finger, Screen(world));
    Frame();
  }
  void Move(Vec2 world, int finger = 0) {
    Input::InjectPointerMove(finger, Screen(world));
    Frame();
  }
  void Up(Vec2 world, int finger = 0) {
    Input::InjectPointerUp(finger, Screen(world));
    Frame();
  }
  // Spans two frames, the press in the first and the release in the second.
  void Tap(Vec2 world) {
    Down(world);
    Up(world);
  }
  using Log = std::vector<std::string>;
  Engine engine;
};

TEST_F(InputTest, EventsApplyAtTheNextFrameAndHoldForIt) {
  Input::InjectPointerDown(0, {100, 200});
  Input::InjectKey(Key::Back, true);
  Input::InjectText("ab");
  EXPECT_FALSE(Input::GetMouseButton(0)) << "nothing changes before the frame";
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), (Vec2{100, 200}));
  EXPECT_TRUE(Input::GetKeyDown(Key::Back));
  EXPECT_EQ(Input::inputString(), "ab");
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

  // From x = 100 to x = 110 within one frame, hence the delta of {10, 0} below.
  Input::InjectPointerMove(0, {110, 200});
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetKeyDown(Key::Back));
  EXPECT_TRUE(Input::GetKey(Key::Back));
  EXPECT_EQ(Input::inputString(), "");
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{10, 0}));
  // A frame without events for a finger that is still down turns its phase to Stationary.
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  // A press and release inside one frame is still seen as both.
  Input::InjectPointerUp(0, {110, 200});
  // The release above ends the first press; this starts and ends a second one in the same frame.
  // Down and up are therefore both reported, while the held state follows the last event and is
  // false.
  Input::InjectPointerDown(0, {300, 300});
  Input::InjectPointerUp(0, {300, 300});
  Input::InjectKey(Key::Back, false);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetKeyUp(Key::Back));
  EXPECT_FALSE(Input::GetKey(Key::Back));
  // An ended touch is still listed during the frame of its release and is gone one frame later.
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);

  EXPECT_FALSE(Input::quitRequested());
  // No frame is stepped here: the quit flag is set directly and does not pass through the event
  // queue.
  Input::InjectQuit();
  EXPECT_TRUE(Input::quitRequested());
}

TEST_F(InputTest, PressGoesToTheTopmostReceiverAndClimbsToAHandler) {
  Object& low = Thing("low", {0, 0});
  low.AddComponent<Tappable>();
  low.AddComponent<Sorted>(1);
  Object& high = Thing("high", {0.2f, 0});
  high.AddComponent<Tappable>();
  high.AddComponent<Sorted>(2);
  // The low box spans x from -0.5 to 0.5 and the high one from -0.3 to 0.7, so 0.1 lies in both
  // and the higher sorting order has to decide.
  Tap({0.1f, 0});
  EXPECT_EQ(g_log, (Log{"high.Down", "high.Up", "high.Click"}));

  // A child without handlers passes the press up to its parent.
  g_log.clear();
  Object& card = engine.NewObject("card");
  card.transform().SetPosition({5, 0});
  card.AddComponent<Tappable>();
  Thing("picture", {5, 0}, &card);
  Tap({5, 0});
  EXPECT_EQ(g_log, (Log{"card.Down", "card.Up", "card.Click"}));
  // The event keeps the two roles apart: hitObject is the child that was actually under the
  // pointer, pressObject the ancestor whose handler took the press.
  EXPECT_EQ(card.GetComponent<Tappable>()->last.hitObject, card.Find("picture"));
  EXPECT_EQ(card.GetComponent<Tappable>()->last.pressObject, &card);
  EXPECT_EQ(card.GetComponent<Tappable>()->last.worldPosition, (Vec3{5, 0, 0}));
}

TEST_F(InputTest, AHitWithoutHandlersSwallowsThePress) {
  Thing("button", {0, 0}).AddComponent<Tappable>();
  Object& blocker = Thing("blocker", {0, 0});
  blocker.AddComponent<Sorted>(100);
  // Position and scale make the blocker cover the button completely. It has no handler and no
  // parent to climb to, so the press ends there and does not fall through.
  blocker.transform().SetLocalScale({20, 20, 1});
  Tap({0, 0});
  EXPECT_TRUE(g_log.empty());

  blocker.SetActive(false);
  Tap({0, 0});
  EXPECT_EQ(g_log, (Log{"button.Down", "button.Up", "button.Click"}));
}

TEST_F(InputTest, InactiveObjectsAndDisabledHandlersReceiveNothing) {
  Object& parent = engine.NewObject("parent");
  parent.AddComponent<Tappable>();
  Object& child = Thing("child", {0, 0}, &parent);
  auto& handler = child.AddComponent<Tappable>();
  handler.SetEnabled(false);
  Tap({0, 0});
  EXPECT_EQ(g_log, (Log{"parent.Down", "parent.Up", "parent.Click"}))
      << "the disabled handler is passed over";

  g_log.clear();
  // The parent has no collider of its own and was reachable only through the child's, so now there
  // is nothing to hit.
  child.GetComponent<BoxCollider2D>()->SetEnabled(false);
  Tap({0, 0});
  EXPECT_TRUE(g_log.empty());
}

TEST_F(InputTest, ReleaseGoesToThePressedObjectWhereverTheFingerIs) {
  Thing("a", {0, 0}).AddComponent<Tappable>();
  Thing("b", {3, 0}).AddComponent<Tappable>();
  Down({0, 0});
  Move({3, 0});
  // The release hit leads to b, which is not the receiver of the press, so there is no click; the
  // Up still goes to a.
  Up({3, 0});
  EXPECT_EQ(g_log, (Log{"a.Down", "a.Up"})) << "no click away from a; b hears nothing";
}

TEST_F(InputTest, ReleaseIsDroppedWhenThePressedObjectIsGone) {
  Object& a = Thing("a", {0, 0});
  a.AddComponent<Draggable>();
  Down({0, 0});
  Move({1, 0});
  // Destroyed in mid-drag, and the extra frame lets that take effect before the release. Neither
  // Up nor EndDrag may then be sent.
  engine.Destroy(&a);
  Frame();
  Up({1, 0});
  EXPECT_EQ(g_log, (Log{"a.Down", "a.BeginDrag", "a.Drag"}));
}

TEST_F(InputTest, ClickOnlyWhenReleasedOverTheSameReceiver) {
  struct Case {
    const char* name;
    Vec2 release;
    bool click;
  };
  const Case cases[] = {
      {"same object", {0.1f, 0.1f}, true},
      {"its child without handlers", {0, 2}, true},
      {"another clickable", {3, 0}, false},
      {"empty space", {-3, 0}, false},
  };
  Object& a = Thing("a", {0, 0});
  a.AddComponent<Tappable>();
  // Has no handler, so a release over it climbs to its parent a, the same receiver as the press,
  // and counts as a click.
  Thing("child", {0, 2}, &a);
  Thing("b", {3, 0}).AddComponent<Tappable>();
  for (const Case& k : cases) {
    g_log.clear();
    Down({0, 0});
    // Injected without a step, so the move and the release that follows are handled in one frame,
    // in that order.
    Input::InjectPointerMove(0, Screen(k.release));
    Up(k.release);
    bool clicked = std::find(g_log.begin(), g_log.end(), "a.Click") != g_log.end();
    EXPECT_EQ(clicked, k.click) << k.name;
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "a.Up"), 1) << k.name;
  }
}

TEST_F(InputTest, DragBeginsPastTheThresholdAndEndsAfterTheRelease) {
  Object& piece = Thing("piece", {0, 0});
  auto& d = piece.AddComponent<Draggable>();
  // The threshold is measured in pixels, so this test works in screen coordinates throughout.
  Vec2 start = Screen({0, 0});
  Input::InjectPointerDown(0, start);
  Frame();
  Input::InjectPointerMove(0, start + Vec2{6, 0});
  Frame();
  Input::InjectPointerMove(0, start + Vec2{10, 0});
  Frame();
  EXPECT_EQ(g_log, (Log{"piece.Down"})) << "10 pixels is not yet a drag";
  Input::InjectPointerMove(0, start + Vec2{11, 0});
  Frame();
  EXPECT_EQ(g_log, (Log{"piece.Down", "piece.BeginDrag", "piece.Drag"}));
  EXPECT_TRUE(d.last.dragging);
  EXPECT_EQ(d.last.pressPosition, start);
  // The delta is the movement since the previous position, 11 - 10 = 1, not the 11 pixels
  // travelled from the press.
  EXPECT_EQ(d.last.delta, (Vec2{1, 0}));
  Input::InjectPointerMove(0, start + Vec2{30, 5});
  // Move and release share a frame, which fixes the order Drag, Up, Click, EndDrag. The click
  // survives because the piece took both press and drag.
  Input::InjectPointerUp(0, start + Vec2{30, 5});
  Frame();
  EXPECT_EQ(g_log, (Log{"piece.Down", "piece.BeginDrag", "piece.Drag", "piece.Drag", "piece.Up",
                        "piece.Click", "piece.EndDrag"}));

  // A larger threshold is a setting.
  g_log.clear();
  InputSystem::Get().dragThreshold = 50;
  Input::InjectPointerDown(0, start);
  // 30 pixels would be a drag at the default of 10 but stays below 50, so this is a plain tap.
  Input::InjectPointerMove(0, start + Vec2{30, 0});
  Input::InjectPointerUp(0, start + Vec2{30, 0});
  Frame();
  EXPECT_EQ(g_log, (Log{"piece.Down", "piece.Up", "piece.Click"}));
}

TEST_F(InputTest, DragOnAnAncestorTakesOverThePressOfAChild) {
  Object& list = engine.NewObject("list");
  list.AddComponent<DragOnly>();
  Thing("item", {0, 0}, &list).AddComponent<Tappable>();
  Down({0, 0});
  Move({1, 0});
  Up({1, 0});
  EXPECT_EQ(g_log, (Log{"item.Down", "item.Up", "list.BeginDrag", "list.Drag", "list.EndDrag"}))
      << "the item's press ends when the list starts dragging, without a click";
}

TEST_F(InputTest, SceneLoadCancelsThePointer) {
  engine.RegisterScene(1, "Next", [](Scene&) {});
  Object& kept = Thing("kept", {0, 0});
  kept.AddComponent<Draggable>();
  engine.DontDestroyOnLoad(kept);
  // The camera must outlive the load too, because the moves and the tap after it still convert
  // world positions through Camera::main().
  engine.DontDestroyOnLoad(Camera::main()->object());
  Down({0, 0});
  Move({1, 0});
  engine.LoadScene(1);
  Frame();
  // The finger has been down since before the load, so this move and the release below are
  // ignored; lifting it makes the pointer usable again.
  Move({2, 0});
  Up({2, 0});
  EXPECT_EQ(g_log, (Log{"kept.Down", "kept.BeginDrag", "kept.Drag"}))
      << "no drag, release or end after the load";
  g_log.clear();
  Tap({0, 0});
  EXPECT_EQ(g_log, (Log{"kept.Down", "kept.Up", "kept.Click"})) << "the next press works";
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstFingerCounts) {
  auto& a = Thing("a", {0, 0}).AddComponent<Tappable>();
  auto& b = Thing("b", {3, 0}).AddComponent<Tappable>();
  // Finger ids are deliberately neither zero nor ascending: finger 5 is first because it came down
  // first, not because of its number.
  Down({0, 0}, 5);
  Down({3, 0}, 2);
  EXPECT_EQ(Input::touchCount(), 1);
  Up({3, 0}, 2);
  Up({0, 0}, 5);
  EXPECT_EQ(g_log, (Log{"a.Down", "a.Up", "a.Click"}));
  EXPECT_EQ(a.last.pointerId, 0) << "the first finger is pointer 0";
  EXPECT_EQ(Input::mousePosition(), Screen({0, 0})) << "the first finger drives the mouse";

  g_log.clear();
  Input::SetMultiTouchEnabled(true);
  Down({0, 0}, 5);
  Down({3, 0}, 2);
  EXPECT_EQ(Input::touchCount(), 2);
  Up({3, 0}, 2);
  Up({0, 0}, 5);
  EXPECT_EQ(g_log, (Log{"a.Down", "b.Down", "b.Up", "b.Click", "a.Up", "a.Click"}));
  EXPECT_EQ(a.last.pointerId, 0);
  // Finger 2 is not the first one down, so it is reported as 2 + 1 = 3.
  EXPECT_EQ(b.last.pointerId, 3);
}

TEST_F(InputTest, UiHitsComeFirst) {
  Thing("world", {0, 0}).AddComponent<Tappable>();
  Object& panel = engine.NewObject("panel");
  // The panel has no collider; it can be hit only through the FakeUi raycaster.
  panel.AddComponent<Tappable>();
  FakeUi ui;
  Raycasters::Add(&ui);
  ui.target = &panel;
  Input::InjectPointerMove(0, Screen({0, 0}));
  Frame();
  EXPECT_TRUE(Input::IsPointerOverUI());
  Tap({0, 0});
  EXPECT_EQ(g_log, (Log{"panel.Down", "panel.Up", "panel.Click"}));
  ui.target.Reset();
  // No frame runs between the reset and this check. The world object is still under the pointer,
  // but it does not count as UI.
  EXPECT_FALSE(Input::IsPointerOverUI());
  // The raycaster is a local variable registered by address, so it has to be taken out before it
  // goes out of scope.
  Raycasters::Remove(&ui);
}

TEST_F(InputTest, EnterAndExitFollowTheHoveredObject) {
  Object& row = engine.NewObject("row");
  row.AddComponent<Hoverable>();
  Thing("left", {0, 0}, &row).AddComponent<Hoverable>();
  Thing("right", {3, 0}, &row).AddComponent<Hoverable>();
  // No button is down: hovering needs only a move. The row has no collider and is entered as the
  // ancestor of the hit, after the child.
  Move({0, 0});
  EXPECT_EQ(g_log, (Log{"left.Enter", "row.Enter"}));
  g_log.clear();
  Move({3, 0});
  EXPECT_EQ(g_log, (Log{"left.Exit", "right.Enter"})) << "the shared parent stays entered";
  g_log.clear();
  Move({-5, 0});
  EXPECT_EQ(g_log, (Log{"right.Exit", "row.Exit"}));

  g_log.clear();
  InputSystem::Get().releaseEndsHover = true;
  // The pointer was last over empty space, so the press enters both objects and the release exits
  // both.
  Tap({0, 0});
  EXPECT_EQ(g_log, (Log{"left.Enter", "row.Enter", "left.Exit", "row.Exit"}))
      << "a lifted finger hovers nothing";
}

}  // namespace
}  // namespace engine
