/*
 * Checks that registered builder functions turn into object trees with the right fields, order and
 * failures. The Game component records the state of its fields when it wakes, and the builders set
 * those fields after adding it, so a component that woke too early would show up. The fixture
 * points the engine's catalogue at a registry of its own, to which each test adds the templates it
 * needs. The last test uses the process-wide registry instead.
 */
#include "engine/assets/template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/catalogue.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// What a game component saw of its fields when it woke.
class Game : public Component {
 public:
  Handle<Object> objectsPos;
  int level = 0;
  bool fieldsSetAtAwake = false;
  int awakeCount = 0;
  // Shared by all instances that are given it; null means nothing is recorded.
  std::vector<std::string>* journal = nullptr;

 protected:
  void Awake() override {
    ++awakeCount;
    // The defaults are an empty handle and level 0, so waking at the moment of being added would
    // record false.
    fieldsSetAtAwake = static_cast<bool>(objectsPos) && level == 3;
    if (journal) journal->push_back("Awake " + object().name());
  }
  void Start() override {
    if (journal) journal->push_back("Start");
  }
};

void BuildGame(TemplateBuilder& t) {
  auto root = t.Root("ShadowMatching").At(1, 2, 0).Rotate(30);
  auto objects = root.Child("ObjectsPos").At(0, -1, 0).Scale(0.5f);
  root.Child("Hidden").Active(false).Tag("Panel").Layer(5);
  // The component is added first and filled in afterwards; this is the order that needs the tree
  // to stay asleep.
  auto& game = root.Add<Game>();
  game.objectsPos = objects.Handle();
  game.level = 3;
}

class TemplateFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    catalogue_ = &Catalogue::Get();
    // The catalogue is given a plain pointer to the fixture's registry, so templates registered
    // later in a test are found too.
    catalogue_->SetTemplates(&templates_);
    templates_.Register("Games/Shadow/ShadowMatching", {"GamePrefab"}, BuildGame);
    // Several tests provoke errors on purpose. TearDown turns logging back on, since the setting
    // is not part of the fixture.
    log::SetQuiet(true);
  }
  void TearDown() override { log::SetQuiet(false); }

  // Members are destroyed in reverse order, so being declared first makes it go last.
  TemplateRegistry templates_;  // outlives the engine and its catalogue
  Engine engine_;
  Catalogue* catalogue_ = nullptr;
};

TEST_F(TemplateFixture, InstanceIsNamedCloneAndFieldsAreSetBeforeAwake) {
  Object* root = catalogue_->Instantiate("Games/Shadow/ShadowMatching");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name(), "ShadowMatching(Clone)");
  EXPECT_EQ(root->parent(), nullptr);
  auto* game = root->GetComponent<Game>();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->awakeCount, 1);
  EXPECT_TRUE(game->fieldsSetAtAwake);
  EXPECT_EQ(game->objectsPos.Get(), root->Find("ObjectsPos"));
  // Without a position the template's own placement stands.
  EXPECT_EQ(root->transform().localPosition(), Vec3(1, 2, 0));
  EXPECT_NEAR(root->transform().localEulerAngles().z, 30, 1e-3);
  EXPECT_EQ(root->Find("ObjectsPos")->transform().localScale(), Vec3(0.5f, 0.5f, 0.5f));
  Object* hidden = root->Find("Hidden");
  EXPECT_FALSE(hidden->activeSelf());
  EXPECT_EQ(hidden->tag, "Panel");
  EXPECT_EQ(hidden->layer, 5);
  EXPECT_TRUE(root->Find("ObjectsPos")->activeInHierarchy());
}

TEST_F(TemplateFixture, AsyncInstanceArrivesNextFrameAtItsPositionUnderItsParent) {
  Object& host = engine_.NewObject("Host");
  // The host is moved off the origin so that world and local positions differ.
  host.transform().SetLocalPosition({10, 0, 0});
  std::vector<std::string> journal;
  templates_.Register("Games/Journal", {}, [&journal](TemplateBuilder& t) {
    // The journal pointer is set after Add returns, so an "Awake" entry also proves that waking
    // came later.
    t.Root("Journal").At(5, 5, 0).Add<Game>().journal = &journal;
  });
  // A given position is in world space: (3, 4, 0) under a host at x = 10 is local (-7, 4, 0). The
  // second instance gets none and keeps the template's local (5, 5, 0).
  auto placed = catalogue_->InstantiateAsync("Games/Journal", &host, Vec3{3, 4, 0});
  auto kept = catalogue_->InstantiateAsync("Games/Journal", &host);
  // Nothing is built at the time of the request; the work happens in the next Step.
  EXPECT_EQ(host.childCount(), 0);
  EXPECT_TRUE(journal.empty());
  engine_.Step(1 / 60.f);
  ASSERT_TRUE(placed.succeeded()) << placed.error();
  Object* a = placed.result().Get();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->parent(), &host);
  EXPECT_EQ(a->transform().position(), Vec3(3, 4, 0));
  EXPECT_EQ(kept.result()->transform().localPosition(), Vec3(5, 5, 0));
  // Both instances wake before either one starts, and the name already carries its "(Clone)"
  // suffix by then.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"Awake Journal(Clone)", "Awake Journal(Clone)", "Start", "Start"}));

  // Releasing an instance's handle destroys the instance.
  EXPECT_TRUE(catalogue_->Release(placed));
  EXPECT_FALSE(placed.result());
  EXPECT_EQ(host.childCount(), 1);
}

TEST_F(TemplateFixture, FailuresOfInstantiation) {
  templates_.Register("Games/NoRoot", {}, [](TemplateBuilder&) {});
  templates_.Register("Games/Throws", {}, [](TemplateBuilder& t) {
    // The root exists before the throw, so there is a half-built object to clear away.
    t.Root("Half");
    throw std::runtime_error("level table missing");
  });
  Object& host = engine_.NewObject("Host");
  auto unknown = catalogue_->InstantiateAsync("Games/Nope");
  auto noRoot = catalogue_->InstantiateAsync("Games/NoRoot");
  auto throws = catalogue_->InstantiateAsync("Games/Throws");
  auto orphan = catalogue_->InstantiateAsync("Games/Shadow/ShadowMatching", &host);
  // The host goes after the request but before the step that would build under it, so that request
  // has to fail.
  engine_.Destroy(&host);
  engine_.Step(1 / 60.f);
  EXPECT_NE(unknown.error().find("Missing template \"Games/Nope\""), std::string::npos);
  EXPECT_NE(noRoot.error().find("built no root"), std::string::npos);
  EXPECT_NE(throws.error().find("level table missing"), std::string::npos);
  EXPECT_NE(orphan.error().find("destroyed"), std::string::npos);
  for (const AsyncHandle* op : {&unknown, &noRoot, &throws, &orphan})
    EXPECT_EQ(op->status(), AsyncStatus::Failed);
  EXPECT_EQ(engine_.FindObject("Half"), nullptr) << "a failed build leaves nothing behind";
  // Zero roots: the host is destroyed and none of the four requests left an object.
  EXPECT_EQ(engine_.activeScene().rootCount(), 0);
}

TEST_F(TemplateFixture, NestedTemplatesWakeWithTheWholeTree) {
  templates_.Register("Effects/Star", {}, [](TemplateBuilder& t) {
    auto& g = t.Root("Star").Add<Game>();
    g.level = 3;
    // The star refers to itself, just to have a non-empty handle when it wakes.
    g.objectsPos = t.root();
  });
  templates_.Register("Games/WithStar", {}, [](TemplateBuilder& t) {
    auto root = t.Root("WithStar");
    // Active(false) comes after Nest has ended the star's own construction, so the star must still
    // be asleep here for the count below to be 0.
    auto star = root.Nest("Effects/Star").At(0, 1, 0).Active(false);
    auto& g = root.Add<Game>();
    g.objectsPos = star.Handle();
    g.level = 3;
    EXPECT_EQ(star.Object().GetComponent<Game>()->awakeCount, 0);
    EXPECT_FALSE(root.Nest("Effects/Nope"));
  });
  Object* root = catalogue_->Instantiate("Games/WithStar");
  ASSERT_NE(root, nullptr);
  Object* star = root->Find("Star");
  ASSERT_NE(star, nullptr) << "a nested root keeps its own name";
  EXPECT_EQ(root->GetComponent<Game>()->objectsPos.Get(), star);
  EXPECT_EQ(star->GetComponent<Game>()->awakeCount, 0) << "it was built switched off";
  // Switching it on gives the star its first Awake, with the fields its builder set long before.
  star->SetActive(true);
  EXPECT_TRUE(star->GetComponent<Game>()->fieldsSetAtAwake);
}

TEST_F(TemplateFixture, RegistryKeepsOrderAndReplacesInPlace) {
  TemplateRegistry r;
  r.Register("A", {"L"}, BuildGame);
  r.Register("B", {"L"}, BuildGame);
  r.Register("A", {"M"}, BuildGame);
  // The empty id and the null builder are both turned away, and "A" was replaced, so five calls
  // leave two entries.
  r.Register("", {"L"}, BuildGame);
  r.Register("C", {"L"}, nullptr);
  ASSERT_EQ(r.entries().size(), 2u);
  EXPECT_EQ(r.entries()[0].id, "A");
  EXPECT_EQ(r.entries()[0].labels, (std::vector<std::string>{"M"}));
  EXPECT_TRUE(r.Unregister("A"));
  EXPECT_FALSE(r.Unregister("A"));
  EXPECT_EQ(r.Find("A"), nullptr);
}

// The comma inside the braces splits the macro's arguments, and __VA_ARGS__ joins them again, so
// both labels arrive. The registration runs during static initialisation, before any test.
ZENTALY_TEMPLATE("Tests/StaticRegistration", {"TestLabel", "Other"}, BuildGame);

TEST(TemplateMacro, RegistersInTheProcessRegistry) {
  const auto* e = TemplateRegistry::Global().Find("Tests/StaticRegistration");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->labels, (std::vector<std::string>{"TestLabel", "Other"}));
}

}  // namespace
}  // namespace engine
