/*
 * Steps an engine frame by frame and checks the order of lifecycle callbacks, when handles go
 * empty, and how placement survives a change of parent. Recorder components append "tag.Event"
 * strings to one shared list, and the tests compare that list with the full expected sequence. The
 * fixture builds a new engine for each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
namespace {

std::vector<std::string> g_calls;

class Recorder : public Component {
 public:
  std::string tag_;
  explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}

 protected:
  void Awake() override { g_calls.push_back(tag_ + ".Awake"); }
  void OnEnable() override { g_calls.push_back(tag_ + ".OnEnable"); }
  void Start() override { g_calls.push_back(tag_ + ".Start"); }
  void Update() override { g_calls.push_back(tag_ + ".Update"); }
  void OnDisable() override { g_calls.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(tag_ + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  // The list is global and outlives the fixture, so entries left by one test would otherwise show
  // up in the next comparison.
  void SetUp() override { g_calls.clear(); }
  Engine engine;
};

TEST_F(LifecycleTest, StartRunsOnFirstActivationBeforeFirstUpdate) {
  Object& obj = engine.NewObject("a");
  // Switched off before the component is attached, so Attach finds the object inactive and leaves
  // Awake for the later SetActive(true).
  obj.SetActive(false);
  obj.AddComponent<Recorder>("a");
  EXPECT_TRUE(g_calls.empty());
  engine.Step(1 / 60.f);
  EXPECT_TRUE(g_calls.empty());
  obj.SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  engine.Step(1 / 60.f);
  engine.Step(1 / 60.f);
  EXPECT_EQ(g_calls,
            (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
}

TEST_F(LifecycleTest, ConstructionDefersWakingUntilTheTreeIsComplete) {
  Object& root = engine.NewObject("root");
  // Without this, each AddComponent below would wake its component at once, before the child
  // exists.
  engine.BeginConstruction(root);
  root.AddComponent<Recorder>("root");
  Object& child = engine.NewObject("child", &root);
  child.AddComponent<Recorder>("child");
  EXPECT_TRUE(g_calls.empty());
  engine.EndConstruction(root);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectsKeptAcrossScenesByTheirBuilderWakeWithTheScene) {
  engine.RegisterScene(0, "first", [&](Scene&) {
    Object& services = engine.NewObject("services");
    services.AddComponent<Recorder>("services");
    engine.DontDestroyOnLoad(services);
    engine.NewObject("local").AddComponent<Recorder>("local");
  });
  engine.LoadScene(0);
  engine.Step(1 / 60.f);  // the load completes at the end of this frame
  engine.Step(1 / 60.f);
  // Waking and starting run in different orders here: local wakes first, yet services starts and
  // updates first.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"local.Awake", "local.OnEnable", "services.Awake", "services.OnEnable",
                                               "services.Start", "local.Start", "services.Update", "local.Update"}));
}

class DestroysOther : public Component {
 public:
  Handle<Object> victim;

 protected:
  // The handle is looked up on each Update, so it yields null once the victim has died.
  void Update() override { Destroy(victim.Get()); }
};

TEST_F(LifecycleTest, DestroyDuringUpdateStopsTheVictimAtOnceAndFreesAtFrameEnd) {
  Object& killer = engine.NewObject("killer");
  Object& victim = engine.NewObject("victim");
  Object& child = engine.NewObject("child", &victim);
  Handle<Object> victimHandle(&victim), childHandle(&child);
  killer.AddComponent<DestroysOther>().victim = victimHandle;
  victim.AddComponent<Recorder>("v");
  engine.Step(1 / 60.f);
  // Started in the Start pass, then destroyed before its own Update ran.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"v.Awake", "v.OnEnable", "v.Start", "v.OnDisable", "v.OnDestroy"}));
  // Handles to the victim and to its child are both empty by now, though only the victim was
  // passed to Destroy.
  EXPECT_FALSE(victimHandle);
  EXPECT_FALSE(childHandle);
  // Only the killer is left at the top level; the child was never a root.
  EXPECT_EQ(engine.activeScene().rootCount(), 1);
}

TEST_F(LifecycleTest, StaleHandleNeverReachesALaterTenantOfTheSlot) {
  Object* first = &engine.NewObject("first");
  Handle<Object> stale(first);
  engine.Destroy(first);
  engine.Step(1 / 60.f);  // frees the slot
  Object& second = engine.NewObject("second");
  // If second took over the freed slot, its generation is two higher than the stale handle's: one
  // step for the kill and one for the new Add.
  EXPECT_FALSE(stale);
  EXPECT_EQ(stale.Get(), nullptr);
  EXPECT_TRUE(Handle<Object>(&second));
}

TEST_F(LifecycleTest, ReparentKeepsWorldPlacementOrLocal) {
  Object& parent = engine.NewObject("parent");
  parent.transform().SetLocalPosition({2, 0, 0});
  parent.transform().SetLocalScale({2, 2, 1});
  Object& obj = engine.NewObject("obj");
  obj.transform().SetLocalPosition({4, 2, 0});
  obj.SetParent(&parent, true);
  // The world position stays at (4, 2, 0). The local one becomes ((4 - 2) / 2, 2 / 2, 0) = (1, 1,
  // 0), and the local scale 1 / 2 = 0.5 on x and y.
  EXPECT_EQ(obj.transform().position(), Vec3(4, 2, 0));
  EXPECT_EQ(obj.transform().localPosition(), Vec3(1, 1, 0));
  EXPECT_EQ(obj.transform().localScale(), Vec3(0.5f, 0.5f, 1));
  Object& other = engine.NewObject("other");
  other.transform().SetLocalPosition({1, 1, 0});
  other.SetParent(&parent, false);
  // Here the local position stays (1, 1, 0), so the parent carries it to (2 + 2 * 1, 2 * 1, 0) =
  // (4, 2, 0).
  EXPECT_EQ(other.transform().position(), Vec3(4, 2, 0));
  EXPECT_EQ(parent.Find("other"), &other);
  EXPECT_EQ(other.GetSiblingIndex(), 1);
}

TEST_F(LifecycleTest, ZeroScaleParentDoesNotPoisonPositions) {
  Object& parent = engine.NewObject("parent");
  parent.transform().SetLocalScale({0, 0, 0});
  Object& child = engine.NewObject("child", &parent);
  child.transform().SetPosition({3, 3, 0});
  Vec3 p = child.transform().localPosition();
  // A plain inverse would divide by a zero determinant; SafeInverse maps the collapsed axes to 0
  // instead.
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  // The determinant is now about 1e-9, still above the 1e-12 limit in SafeInverse, so the full
  // inverse is used and the local x comes to about 3000.
  parent.transform().SetLocalScale({0.001f, 0.001f, 0.001f});
  child.transform().SetPosition({3, 3, 0});
  EXPECT_NEAR(child.transform().position().x, 3.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
