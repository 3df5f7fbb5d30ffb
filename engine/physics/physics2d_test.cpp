/*
 * Drives the collision world through a real engine: tests build objects, advance frames of a
 * chosen length and compare touching answers, callback logs, query results and picks with geometry
 * worked out by hand. The shared fixture owns the engine and makes a named collider at a point,
 * while contact callbacks append strings to one log whose order is part of what is asserted.
 * Contacts follow a moved transform after a fixed step, but shape queries read the transforms as
 * they stand, so contact checks step first and queries need not. Many numbers rest on the default
 * shapes, a 1 by 1 box and a circle of radius 0.5.
 */
#include "engine/physics/physics2d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/sorting.h"

namespace engine {
namespace {

// Writes every contact callback as "<object>.<Kind>:<other object>".
class ContactLog : public Component {
 public:
  explicit ContactLog(std::vector<std::string>* log) : log_(log) {}
  void OnTriggerEnter2D(Collider2D& o) override { Add("TriggerEnter", o); }
  void OnTriggerStay2D(Collider2D& o) override { Add("TriggerStay", o); }
  void OnTriggerExit2D(Collider2D& o) override { Add("TriggerExit", o); }
  void OnCollisionEnter2D(Collider2D& o) override { Add("CollisionEnter", o); }
  void OnCollisionStay2D(Collider2D& o) override { Add("CollisionStay", o); }
  void OnCollisionExit2D(Collider2D& o) override { Add("CollisionExit", o); }

 private:
  // The name before the dot is that of the object carrying the log, which need not be the
  // collider's own: a log on a parent body writes the body's name.
  void Add(const char* kind, Collider2D& o) { log_->push_back(name() + "." + kind + ":" + o.name()); }
  std::vector<std::string>* log_;
};

// A stand-in for a sprite: a picture rectangle, an outline and a sorting.
class FakeSprite : public Component, public ShapeSource, public Sortable {
 public:
  FakeSprite(int layer, int order) : layer_(layer), order_(order) {}
  // Twice as wide as a default box, so a collider that took this shape can be told from one that
  // kept its 1 by 1 size.
  Rect rect{-1, -0.5f, 2, 1};
  std::vector<std::vector<Vec2>> outlines;
  bool LocalBounds(Rect& out) const override {
    out = rect;
    return true;
  }
  std::vector<std::vector<Vec2>> LocalOutlines() const override { return outlines; }
  int sortingLayerValue() const override { return layer_; }
  int sortingOrder() const override { return order_; }

 private:
  int layer_, order_;
};

class PhysicsTest : public ::testing::Test {
 protected:
  // One frame that holds exactly one fixed step.
  void FixedStep() { engine.Step(0.02f); }
  template <class C = BoxCollider2D>
  C& Make(const std::string& name, Vec2 at, Object* parent = nullptr) {
    // The position is set after parenting and before the collider is added, so the collider starts
    // life at its final world place.
    Object& o = engine.NewObject(name, parent);
    o.transform().SetPosition(at);
    return o.AddComponent<C>();
  }
  Engine engine;
  std::vector<std::string> log;  // gone before the engine: its teardown must not write here
};

// Contacts are a snapshot taken by the fixed step. Moves and creations between steps leave the
// answers alone, in both directions: a new overlap is not seen early, and an old one is not
// dropped early.
TEST_F(PhysicsTest, ContactsLagOneFixedStepAfterAMoveOrACreation) {
  auto& a = Make("a", {0, 0});
  auto& b = Make("b", {5, 0});
  FixedStep();
  EXPECT_FALSE(Physics2D::IsTouching(a, b));

  b.transform().SetPosition({0.5f, 0});
  EXPECT_FALSE(Physics2D::IsTouching(a, b)) << "moved now, touching only from the next step";
  engine.Step(0.01f);  // a frame without a fixed step changes nothing
  EXPECT_FALSE(a.IsTouching(b));
  // The two frames of 0.01 s add up to the 0.02 s of one fixed step, so this one runs the step
  // that the previous frame did not.
  engine.Step(0.01f);
  EXPECT_TRUE(a.IsTouching(b));
  EXPECT_TRUE(b.IsTouchingAny());

  auto& c = Make<CircleCollider2D>("c", {0, 0});
  EXPECT_FALSE(a.IsTouching(c)) << "made now";
  FixedStep();
  EXPECT_TRUE(a.IsTouching(c));

  b.transform().SetPosition({5, 0});
  EXPECT_TRUE(a.IsTouching(b)) << "still the last step's answer";
  FixedStep();
  EXPECT_FALSE(a.IsTouching(b));
}

TEST_F(PhysicsTest, EdgeToEdgeBoxesTouch) {
  auto& a = Make("a", {0, 0});
  auto& b = Make("b", {1, 0});
  // Boxes reach 0.5 to each side, so a and b share the edge x = 0.5 with no gap. This one starts
  // at 1.51 while b ends at 1.5: a gap of 0.01, far above the contact tolerance of 0.0001.
  auto& c = Make("c", {2.01f, 0});
  FixedStep();
  EXPECT_TRUE(a.IsTouching(b));
  EXPECT_FALSE(b.IsTouching(c));
}

struct CallbackCase {
  bool trigger;
  const char* enter;
  const char* stay;
  const char* exit;
};
class ContactCallbackTest : public PhysicsTest, public ::testing::WithParamInterface<CallbackCase> {};

// Walks one pair through its whole life: apart, overlapping, still overlapping, apart again. The
// log is cleared between steps so that a repeated or late callback would show up.
TEST_P(ContactCallbackTest, EnterStayExitReachBothObjectsWithTheOtherCollider) {
  const CallbackCase& k = GetParam();
  auto& a = Make("a", {0, 0});
  auto& b = Make<CircleCollider2D>("b", {3, 0});
  // One trigger in the pair is enough to turn the callbacks of both sides into the trigger kind;
  // the box stays a plain collider in both cases.
  b.isTrigger = k.trigger;
  a.object().AddComponent<ContactLog>(&log);
  b.object().AddComponent<ContactLog>(&log);
  FixedStep();
  EXPECT_TRUE(log.empty());

  // The circle now spans x from 0.3 to 1.3 and the box ends at 0.5, so they overlap. At x = 3 the
  // circle began at 2.5, well clear.
  b.transform().SetPosition({0.8f, 0});
  FixedStep();
  // The side made first is told first; the comparison fixes that order, not just the set of
  // callbacks.
  EXPECT_EQ(log, (std::vector<std::string>{std::string("a.") + k.enter + ":b",
                                           std::string("b.") + k.enter + ":a"}));
  log.clear();
  FixedStep();
  EXPECT_EQ(log,
            (std::vector<std::string>{std::string("a.") + k.stay + ":b", std::string("b.") + k.stay + ":a"}));
  log.clear();
  b.transform().SetPosition({3, 0});
  FixedStep();
  EXPECT_EQ(log,
            (std::vector<std::string>{std::string("a.") + k.exit + ":b", std::string("b.") + k.exit + ":a"}));
  log.clear();
  FixedStep();
  EXPECT_TRUE(log.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ContactCallbackTest,
                         ::testing::Values(CallbackCase{true, "TriggerEnter", "TriggerStay", "TriggerExit"},
                                           CallbackCase{false, "CollisionEnter", "CollisionStay",
                                                        "CollisionExit"}));

TEST_F(PhysicsTest, DisabledOrDestroyedColliderExitsAtOnceAndNeverCallsTheDead) {
  auto& a = Make("a", {0, 0});
  auto& b = Make("b", {0.5f, 0});
  // Spans x from -1.1 to -0.1, so it overlaps a (-0.5 to 0.5) but not b (0 to 1). That leaves two
  // pairs, both with a, and both triggers because a is one.
  auto& c = Make("c", {-0.6f, 0});
  a.isTrigger = true;
  for (auto* col : {&a, &b, &c}) col->object().AddComponent<ContactLog>(&log);
  FixedStep();
  log.clear();

  b.SetEnabled(false);
  // No step has run: disabling sends the exits itself. The collider that leaves hears first here,
  // unlike the order within a step.
  EXPECT_EQ(log, (std::vector<std::string>{"b.TriggerExit:a", "a.TriggerExit:b"}));
  EXPECT_FALSE(a.IsTouching(b));
  log.clear();

  engine.Destroy(&c.object());
  EXPECT_EQ(log, (std::vector<std::string>{"a.TriggerExit:c"})) << "the destroyed side hears nothing";
  log.clear();
  FixedStep();
  FixedStep();
  EXPECT_TRUE(log.empty()) << "a disabled collider takes part in nothing";

  // The pair was dropped when b left, so coming back counts as a fresh enter rather than a stay.
  b.SetEnabled(true);
  FixedStep();
  EXPECT_EQ(log, (std::vector<std::string>{"a.TriggerEnter:b", "b.TriggerEnter:a"}));
}

// The callback of the first side can end the pair before the second side has been told. Since a
// was made first, its handler runs first and disables b; b then hears neither the enter nor an
// exit, because an exit goes to a side that heard the enter.
TEST_F(PhysicsTest, CallbackThatDisablesTheOtherColliderStopsItsEnter) {
  struct Disabler : Component {
    void OnCollisionEnter2D(Collider2D& o) override { o.SetEnabled(false); }
  };
  auto& a = Make("a", {0, 0});
  auto& b = Make("b", {0.5f, 0});
  a.object().AddComponent<Disabler>();
  b.object().AddComponent<ContactLog>(&log);
  FixedStep();
  EXPECT_TRUE(log.empty()) << "b left before it was told it entered: " << (log.empty() ? "" : log[0]);
  EXPECT_FALSE(a.IsTouching(b));
}

TEST_F(PhysicsTest, ConcavePolygonUnderRotationAndZeroScale) {
  // An L: the notch at the top right is outside.
  auto& poly = Make<PolygonCollider2D>("L", {10, 0});
  poly.points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  struct Probe {
    Vec2 local;
    bool inside;
  };
  // The first two points lie in the two arms of the L. The third is in the notch, inside the
  // bounding box but outside the shape, so a test against the box or the convex hull would wrongly
  // accept it or come close to the edge.
  const Probe probes[] = {
      {{0.5f, 1.5f}, true}, {{1.5f, 0.5f}, true}, {{1.5f, 1.5f}, false}, {{-0.1f, 0.5f}, false}};
  for (const Probe& p : probes)
    EXPECT_EQ(poly.OverlapPoint(Vec2{10, 0} + p.local), p.inside) << p.local.x << "," << p.local.y;

  // The local point (0.5, 1.5) lands at (8.5, 0.5) in the world: 10 - 1.5 and 0.5.
  poly.transform().SetEulerAngles({0, 0, 90});  // (x, y) -> (-y, x)
  for (const Probe& p : probes)
    EXPECT_EQ(poly.OverlapPoint(Vec2{10 - p.local.y, p.local.x}), p.inside) << p.local.x << "," << p.local.y;

  poly.transform().SetEulerAngles({0, 0, 0});
  // A negative scale reverses the winding of the points, and the inside test must give the same
  // answers regardless.
  poly.transform().SetLocalScale({-1, 1, 1});  // mirrored
  EXPECT_TRUE(poly.OverlapPoint({10 - 1.5f, 0.5f}));
  EXPECT_FALSE(poly.OverlapPoint({10 - 1.5f, 1.5f}));

  // Sits in the upright arm of the unscaled L, at local (0.5, 1.5), so the pair touches before the
  // scale is collapsed.
  auto& probe = Make<CircleCollider2D>("probe", {10.5f, 1.5f});
  probe.radius = 0.1f;
  poly.transform().SetLocalScale({1, 1, 1});
  FixedStep();
  EXPECT_TRUE(poly.IsTouching(probe));
  for (Vec3 zero : {Vec3{0, 0, 0}, Vec3{0, 1, 1}}) {
    poly.transform().SetLocalScale(zero);
    FixedStep();
    EXPECT_FALSE(poly.IsTouching(probe)) << "a collapsed polygon touches nothing";
    EXPECT_FALSE(poly.OverlapPoint({10, 0}));
    EXPECT_TRUE(Physics2D::OverlapPointAll({10, 0}).empty());
    EXPECT_EQ(poly.bounds().center(), (Vec2{10, 0})) << "where it would be, not at the origin";
  }
  // Doubling x stretches the local range 0 to 2 into 0 to 4, hence 10 to 14 in the world; y keeps
  // its 0 to 2.
  poly.transform().SetLocalScale({2, 1, 1});
  Rect b = poly.bounds();
  EXPECT_EQ(b.min(), (Vec2{10, 0}));
  EXPECT_EQ(b.max(), (Vec2{14, 2}));
}

TEST_F(PhysicsTest, EdgeOnRotationCollapsesABox) {
  auto& box = Make("card", {0, 0});
  // Turned a quarter about y, the box has no width left in the xy plane, so even its own centre is
  // not a hit.
  box.transform().SetEulerAngles({0, 90, 0});
  EXPECT_FALSE(box.OverlapPoint({0, 0}));
  box.transform().SetEulerAngles({0, 180, 0});  // flipped face down: the same rectangle
  EXPECT_TRUE(box.OverlapPoint({0.4f, 0.4f}));
}

TEST_F(PhysicsTest, ThickPolylineHitsWithinItsRadius) {
  auto& path = Make<EdgeCollider2D>("path", {0, 0});
  path.points = {{0, 0}, {4, 0}, {4, 4}};
  path.edgeRadius = 0.25f;
  struct Case {
    Vec2 p;
    float scale;
    bool hit;
  };
  // The radius rounds the ends and the corner and scales with the object. (4.15, -0.15) is about
  // 0.21 from the corner, within 0.25. At scale 0.5 the radius is 0.125, so 0.2 misses; at scale 2
  // it is 0.5, so 0.45 hits and 0.55 misses.
  const Case cases[] = {
      {{2, 0.2f}, 1, true},   {{2, 0.3f}, 1, false},      {{4.2f, 2}, 1, true},     {{-0.2f, 0}, 1, true},
      {{-0.3f, 0}, 1, false}, {{4.15f, -0.15f}, 1, true}, {{1, 0.2f}, 0.5f, false}, {{4, 0.45f}, 2, true},
      {{6, 0.45f}, 2, true},  {{6, 0.55f}, 2, false},
  };
  for (const Case& k : cases) {
    path.transform().SetLocalScale({k.scale, k.scale, 1});
    EXPECT_EQ(path.OverlapPoint(k.p), k.hit) << k.p.x << "," << k.p.y << " at scale " << k.scale;
  }

  path.transform().SetLocalScale({1, 1, 1});
  // Radii add up: 0.25 + 0.1 reaches 0.35 from the line x = 4. The dot is 0.3 away here and 0.4
  // away after the move.
  auto& dot = Make<CircleCollider2D>("dot", {4.3f, 3});
  dot.radius = 0.1f;
  FixedStep();
  EXPECT_TRUE(path.IsTouching(dot));
  dot.transform().SetPosition({4.4f, 3});
  FixedStep();
  EXPECT_FALSE(path.IsTouching(dot));
}

TEST_F(PhysicsTest, QueriesSeeOnlyEnabledCollidersOnActiveObjects) {
  auto& live = Make("live", {0, 0});
  auto& off = Make("off", {0, 0});
  auto& hidden = Make("hidden", {0, 0});
  Object& parent = engine.NewObject("parent");
  auto& underHidden = Make("underHidden", {0, 0}, &parent);
  off.SetEnabled(false);
  hidden.object().SetActive(false);
  parent.SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPointAll({0.2f, 0.2f}), std::vector<Collider2D*>{&live});
  EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), &live);
  // The box ends at x = 0.5, so the circle's centre is 0.2 away and within its radius of 0.3. From
  // 0.9 the gap is 0.4 and it misses.
  EXPECT_EQ(Physics2D::OverlapCircleAll({0.7f, 0}, 0.3f), std::vector<Collider2D*>{&live});
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0.9f, 0}, 0.3f).empty());
  // Turned by 45 degrees, the box has a corner about 0.354 left of its centre, at x = 0.446,
  // inside the live box. Unturned, its edge is at 0.55 and misses.
  EXPECT_EQ(Physics2D::OverlapBox({0.8f, 0}, {0.5f, 0.5f}, 45), &live);
  EXPECT_EQ(Physics2D::OverlapBox({0.8f, 0}, {0.5f, 0.5f}, 0), nullptr);
  EXPECT_FALSE(off.OverlapPoint({0, 0}));
  parent.SetActive(true);
  EXPECT_EQ(Physics2D::OverlapPointAll({0.2f, 0.2f}), (std::vector<Collider2D*>{&live, &underHidden}));
  // The collider asked about is left out of its own result.
  EXPECT_EQ(Physics2D::OverlapCollider(live), std::vector<Collider2D*>{&underHidden});
  // Centres 3 apart, less 0.5 for the box and 0.5 for the circle.
  EXPECT_FLOAT_EQ(Physics2D::Distance(live, Make<CircleCollider2D>("far", {3, 0})), 2.0f);
}

TEST_F(PhysicsTest, ColliderTakesThePictureShapeWhenAdded) {
  Object& o = engine.NewObject("pic");
  auto& sprite = o.AddComponent<FakeSprite>(1, 0);
  sprite.rect = {0, 0, 3, 2};
  auto& box = o.AddComponent<BoxCollider2D>();
  EXPECT_EQ(box.size, (Vec2{3, 2}));
  // The offset is the centre of the picture rectangle, which here starts at the object's origin
  // instead of being centred on it.
  EXPECT_EQ(box.offset, (Vec2{1.5f, 1}));

  // The first outline becomes the main points and the second an extra path. Both count for hits,
  // while (0.8, 0.8) lies beyond the slanted side of the first triangle.
  sprite.outlines = {{{0, 0}, {1, 0}, {0, 1}}, {{5, 5}, {5.1f, 5}, {5, 5.1f}}};
  auto& poly = o.AddComponent<PolygonCollider2D>();
  EXPECT_EQ(poly.points.size(), 3u);
  EXPECT_EQ(poly.extraPaths.size(), 1u);
  EXPECT_TRUE(poly.OverlapPoint({0.2f, 0.2f}));
  EXPECT_FALSE(poly.OverlapPoint({0.8f, 0.8f}));
  EXPECT_TRUE(poly.OverlapPoint({5.02f, 5.02f}));

  // Built while asleep, with a size of its own: the template's size stays.
  Object& t = engine.NewObject("template");
  // Components added between these two calls wake at the end, which leaves time to set fields
  // before a collider would fit itself to the picture.
  engine.BeginConstruction(t);
  t.AddComponent<FakeSprite>(1, 0);
  auto& sized = t.AddComponent<BoxCollider2D>();
  sized.size = {8, 8};
  auto& unit = t.AddComponent<BoxCollider2D>();
  // Opts out of the fit, so the default 1 by 1 stays although the picture is 2 by 1.
  unit.fitOnAwake = false;
  engine.EndConstruction(t);
  EXPECT_EQ(sized.size, (Vec2{8, 8}));
  EXPECT_EQ(unit.size, (Vec2{1, 1}));
}

TEST_F(PhysicsTest, BodiesGroupTheirCollidersAndHearTheirChildren) {
  Object& body = engine.NewObject("body");
  auto& rb = body.AddComponent<Rigidbody2D>();
  rb.bodyType = RigidbodyType2D::Kinematic;
  // The log sits on the body, which has no collider of its own, so its entries come from contacts
  // of the child colliders.
  body.AddComponent<ContactLog>(&log);
  auto& left = Make("left", {0, 0}, &body);
  auto& right = Make("right", {0.5f, 0}, &body);
  auto& other = Make("other", {3.5f, 0});
  FixedStep();
  EXPECT_FALSE(left.IsTouching(right)) << "one body's colliders never pair";
  EXPECT_TRUE(log.empty());

  rb.velocity = {110, 0};  // one step of 0.02 s moves it by 2.2
  // The right box moves to 2.2 to 3.2 and overlaps the other, which starts at 3. The left one ends
  // at 2.7 and stays clear, so one enter is logged.
  FixedStep();
  EXPECT_EQ(body.transform().position(), (Vec3{2.2f, 0, 0}));
  EXPECT_TRUE(right.IsTouching(other));
  EXPECT_EQ(log, (std::vector<std::string>{"body.CollisionEnter:other"}));
  rb.velocity = {};

  log.clear();
  rb.simulated = false;
  FixedStep();
  EXPECT_FALSE(right.IsTouching(other));
  EXPECT_EQ(log, (std::vector<std::string>{"body.CollisionExit:other"}));
  // The point lies inside both child boxes, so an empty result shows that the unsimulated body
  // hides them from queries too.
  EXPECT_TRUE(Physics2D::OverlapPointAll({2.5f, 0}).empty());

  rb.simulated = true;
  // Motion runs before contacts in a step, so the body is already far away when pairs are computed
  // and the old contact does not come back.
  rb.MovePosition({-10, 0});
  FixedStep();
  EXPECT_EQ(body.transform().position(), (Vec3{-10, 0, 0}));
  EXPECT_FALSE(right.IsTouching(other));
}

TEST_F(PhysicsTest, ClonedColliderJoinsOnItsOwn) {
  auto& a = Make<CircleCollider2D>("a", {0, 0});
  a.radius = 2;
  Object& copy = engine.Clone(a.object());
  auto* b = copy.GetComponent<CircleCollider2D>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->radius, 2);
  FixedStep();
  EXPECT_TRUE(a.IsTouching(*b));
  // Contact pairs are keyed by the two ids, so a copy that kept its source's id could not be told
  // apart from it.
  EXPECT_NE(a.physicsId(), b->physicsId());
}

// ---------------------------------------------------------------- picking

class PickTest : public PhysicsTest {
 protected:
  void SetUp() override {
    Object& cam = engine.NewObject("camera");
    cam.AddComponent<Camera>();
  }
  // Hits arrive topmost first, so the front one is the pick; null means nothing lies under the
  // point.
  Object* Top(Vec2 world) {
    Vec2 screen = Camera::main()->WorldToScreenPoint(world);
    auto hits = Raycasters::All(screen);
    return hits.empty() ? nullptr : hits.front().object;
  }
};

// Adds colliders at one point, so that the ranking alone decides. Each stage brings in the next
// rule and checks who wins.
TEST_F(PickTest, TopmostByLayerThenOrderThenSiblingThenCreation) {
  int def = SortingLayers::Value("Default"), fore = SortingLayers::Value("Foreground");
  auto& bare = Make("bare", {0, 0});
  EXPECT_EQ(Top({0, 0}), &bare.object());

  auto& low = Make("low", {0, 0});
  low.object().AddComponent<FakeSprite>(def, -1);
  EXPECT_EQ(Top({0, 0}), &bare.object()) << "no sortable counts as Default, order 0";

  auto& ordered = Make("ordered", {0, 0});
  ordered.object().AddComponent<FakeSprite>(def, 5);
  EXPECT_EQ(Top({0, 0}), &ordered.object());

  Object& parent = engine.NewObject("parent");
  parent.AddComponent<FakeSprite>(fore, 0);
  auto& inherits = Make("inherits", {0, 0}, &parent);
  EXPECT_EQ(Top({0, 0}), &inherits.object()) << "takes its ancestor's layer";

  auto& sibling = Make("sibling", {0, 0}, &parent);
  EXPECT_EQ(Top({0, 0}), &sibling.object()) << "the later sibling wins a tie";
  sibling.object().SetAsFirstSibling();
  EXPECT_EQ(Top({0, 0}), &inherits.object());

  inherits.object().AddComponent<BoxCollider2D>();  // two colliders, one hit
  // Six colliders lie under the point but they belong to five objects, and hits are counted by
  // object.
  EXPECT_EQ(Raycasters::All(Camera::main()->WorldToScreenPoint({0, 0})).size(), 5u);

  inherits.SetEnabled(false);
  // Both colliders of the object must be off, since one left on would still let it win the pick.
  inherits.object().GetComponents<BoxCollider2D>()[1]->SetEnabled(false);
  EXPECT_EQ(Top({0, 0}), &sibling.object()) << "disabled colliders take nothing";
  EXPECT_EQ(Top({3, 3}), nullptr);
}

}  // namespace
}  // namespace engine
