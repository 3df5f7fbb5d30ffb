// Seeded streams of taps, drags, holds and back keys over the whole app: every screen and
// every playable game of the shipped lists is visited, a stream of random moves is played
// there, and the child must always find the way back. A run fails on an error line in the
// log, a request for a missing asset, a touch blocker stuck for 30 s, or no way back to the
// main screen within 60 s; under the sanitizers a report fails it too.
//
// CI runs a few seeds, each over its share of the games. Longer streams over every game:
//   ZENTALY_RANDOM_EVENT_SEEDS=20 ZENTALY_RANDOM_EVENT_SECONDS=60 ./zentaly_app_tests
//   --gtest_filter='RandomEvents.LongStreams'
// (seeds 1 to N, seconds of random moves at each visited place).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "core/dialog/common_canvas_handler.h"
#include "core/dialog/dialog_handler.h"
#include "core/game_host/game_loader.h"
#include "core/scenes/touch_block_handler.h"
#include "engine/assets/catalogue.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/selectable.h"
#include "screens/categories/category_buttons.h"
#include "screens/categories/category_selection_handler.h"
#include "screens/game_list/game_buttons.h"
#include "screens/gate/parental_gate_handler.h"

namespace zentaly {
namespace {

using Zentaly::TouchBlockHandler;
using Zentaly::MainApp::CommonCanvas::CommonCanvasHandler;
using Zentaly::MainApp::GamePlay::GameLoader;
using Zentaly::MainApp::ParentalGate::ParentalGateHandler;

constexpr float kStuckBlocker = 30.0f;  // seconds a touch blocker may stay up
constexpr float kWayBack = 60.0f;       // seconds to be back on the main screen
constexpr float kCiSeconds = 4.0f;      // random moves per place in CI
constexpr int kCiSeeds = 3;

int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

// One playable entry of a shipped list.
struct ListedGame {
  std::string listFile;
  std::string gameName;
};

// Every entry of the shipped lists that can be opened: listed in a category, not "Coming
// soon", and with its game template in the build (families not built yet have none).
std::vector<ListedGame> PlayableGames() {
  std::vector<ListedGame> games;
  engine::Catalogue& catalogue = engine::Catalogue::Get();
  auto text = [&](const std::string& name) {
    auto where = catalogue.TryFind(name, "Json");
    return where ? catalogue.LoadText(where->address).result() : std::string();
  };
  std::string error;
  auto categories = Zentaly::CategoryButtons::Parse(
      text(Zentaly::MainApp::CategorySelection::CategorySelectionHandler::JsonFileName), error);
  if (!categories) return games;
  std::set<std::string> seen;
  for (const auto& category : categories->buttons) {
    if (category.jsonFile.empty() || !seen.insert(category.jsonFile).second) continue;
    auto list = Zentaly::GameButtons::Parse(text("GameButtons_" + category.jsonFile), error);
    if (!list) continue;
    for (const auto& b : list->buttons)
      if (b.gameType != "Coming_Soon" && catalogue.TryFind(b.prefabName, "GamePrefab"))
        games.push_back({category.jsonFile, b.gameName});
  }
  return games;
}

class RandomEvents : public Zentaly::Testing::AppTest {
 protected:
  void SetUp() override {
    sink_ = engine::log::AddSink([this](engine::log::Level level, std::string_view line) {
      if (level == engine::log::Level::Error) errors_.push_back(place_ + ": " + std::string(line));
    });
    AppTest::SetUp();
  }
  void TearDown() override {
    engine::log::RemoveSink(sink_);
    AppTest::TearDown();
  }

  // Visits the screens and the games i with i % shares == share, with `seconds` of random
  // moves at each.
  void Run(uint32_t seed, float seconds, int share, int shares) {
    rng_.seed(seed);
    seconds_ = seconds;
    blockedSince_ = Now();
    blockedFor_ = 0;
    std::vector<ListedGame> games = PlayableGames();
    ASSERT_FALSE(games.empty()) << "the shipped lists have playable games";

    const std::vector<std::pair<std::string, std::function<bool()>>> screens = {
        {"main screen", [] { return true; }},
        {"menu page", [&] { return MenuPage(); }},
        {"category list",
         [&] { return MenuPage() && Tap("CategoriesButton") && ReachScene("CategorySelectionScene"); }},
        {"daily path", [&] { return MenuPage() && Tap("DailyPathButton") && ReachScene("DailyPathScene"); }},
        {"settings", [&] { return MenuPage() && Tap("SettingsButton") && PassGate(); }},
        {"login",
         [&] {
           return MenuPage() && Tap("SettingsButton") && PassGate() && Tap("AuthButton") &&
                  ReachScene("LoginScene");
         }},
        {"worksheets",
         [&] { return MenuPage() && Tap("WorksheetsButton") && PassGate() && ReachScene("WorksheetScene"); }},
        {"feedback",
         [&] {
           return MenuPage() && Tap("CategoriesButton") && ReachScene("CategorySelectionScene") &&
                  Tap("FeedbackButton") && PassGate() && ReachScene("FeedBackScene");
         }},
    };
    for (const auto& [place, reach] : screens) {
      Visit(place, reach);
      if (HasFatalFailure()) return;
    }
    for (size_t i = 0; i < games.size(); ++i) {
      if (static_cast<int>(i % static_cast<size_t>(shares)) != share) continue;
      const ListedGame& g = games[i];
      Visit(g.listFile + "/" + g.gameName, [&] { return OpenGame(g.listFile, g.gameName); });
      if (HasFatalFailure()) return;
    }
    for (const char* scene : {"MainScene", "CategorySelectionScene", "GameSelectionScene", "GameScene",
                              "DailyPathScene", "FeedBackScene", "LoginScene", "WorksheetScene"})
      EXPECT_TRUE(scenesSeen_.count(scene)) << "never reached " << scene;
  }

 private:
  // From the main screen, `reach` leads to the place; random moves follow, then the way back.
  void Visit(const std::string& place, const std::function<bool()>& reach) {
    place_ = place;
    ASSERT_TRUE(BackToMainScreen()) << "no way back to the main screen before " << place;
    ASSERT_TRUE(reach()) << "could not reach " << place;
    scenesSeen_.insert(app().activeSceneName());
    blockedSince_ = Now();  // the directed steps watch their own waits
    float end = Now() + seconds_;
    while (Now() < end) {
      RandomMove();
      scenesSeen_.insert(app().activeSceneName());
      ASSERT_LT(BlockedFor(), kStuckBlocker)
          << "touch blocked for " << kStuckBlocker << " s at " << place << " on " << app().activeSceneName();
    }
    ASSERT_TRUE(BackToMainScreen()) << "no way back to the main screen within " << kWayBack << " s from "
                                    << place << " (on " << app().activeSceneName() << ")";
    ASSERT_TRUE(errors_.empty()) << Joined(errors_);
    std::vector<std::string> missing = app().missingAssets();
    ASSERT_TRUE(missing.empty()) << place << ": " << Joined(missing);
  }

  float Now() { return static_cast<float>(app().engine().time()); }

  // --- moves ---

  float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  // A point the child might touch: often on something that takes touches, else anywhere.
  engine::Vec2 Point() {
    if (Uniform(0, 1) < 0.6f) {
      std::vector<engine::Object*> targets;
      for (auto* s : app().engine().FindComponents<engine::Selectable>())
        if (s->isActiveAndEnabled() && s->IsInteractable()) targets.push_back(&s->object());
      for (auto* c : app().engine().FindComponents<engine::Collider2D>())
        if (c->isActiveAndEnabled()) targets.push_back(&c->object());
      if (!targets.empty()) {
        engine::Vec2 p =
            app().ScreenPointOf(*targets[static_cast<size_t>(Pick(static_cast<int>(targets.size())))]);
        if (p.x >= 0 && p.x < 1920 && p.y >= 0 && p.y < 1080) return p;
      }
    }
    return {Uniform(0, 1919), Uniform(0, 1079)};
  }

  void RandomMove() {
    float r = Uniform(0, 1);
    if (r < 0.45f) {
      app().Tap(Point());
    } else if (r < 0.7f) {
      std::vector<engine::Vec2> path = {Point()};
      for (int n = 1 + Pick(3); n > 0; --n) path.push_back(Point());
      app().Drag(path, Uniform(0.15f, 1.2f));
    } else if (r < 0.8f) {
      app().PressHoldRelease(Point(), Uniform(0.3f, 2.5f));
    } else if (r < 0.85f) {
      app().PressBack();
      app().Step();
    } else {
      app().StepSeconds(Uniform(0.1f, 2.5f));
    }
    WatchBlockers();
  }

  // --- what must hold ---

  // Seconds for which every touch has been blocked, by the app's or the game host's blocker.
  float BlockedFor() const { return blockedFor_; }
  void WatchBlockers() {
    float now = Now();
    auto* blocker = TouchBlockHandler::Instance();
    bool blocked = blocker && !blocker->IsTouchEnabled();
    if (auto* host = GameLoader::Instance())
      if (engine::Object* panel = host->touchBlockPanel.Get())
        blocked = blocked || panel->activeInHierarchy();
    if (!blocked) blockedSince_ = now;
    blockedFor_ = now - blockedSince_;
  }

  // The child's way back: a dialog's button, the close button of a panel that is up, else
  // in turn the back key and the screen's own back and close buttons (some screens take no
  // back key, the login screen leaves by its close button), until the main screen shows
  // with touch free.
  bool BackToMainScreen() {
    WatchBlockers();
    float end = Now() + kWayBack;
    for (int attempt = 0; Now() < end; ++attempt) {
      bool panelUp = CommonCanvasHandler::Instance() && CommonCanvasHandler::Instance()->IsPanelShown();
      bool home = app().activeSceneName() == "MainScene" && !panelUp && TouchBlockHandler::Instance() &&
                  TouchBlockHandler::Instance()->IsTouchEnabled();
      if (home) return true;
      auto* dialog = Zentaly::MainApp::Dialog::DialogHandler::Instance();
      if (dialog && dialog->shown())
        Press(dialog->negativeButton.Get() && dialog->negativeButton->activeInHierarchy()
                  ? dialog->negativeButton.Get()
                  : dialog->positiveButton.Get());
      else if (panelUp && Press(Visible("CloseButton")))
        ;
      else if (attempt % 3 == 1 && Press(Visible("BackButton")))
        ;
      else if (attempt % 3 == 2 && Press(Visible("CloseButton")))
        ;
      else
        app().PressBack();
      app().StepSeconds(1.5f);
      WatchBlockers();
      if (BlockedFor() >= kStuckBlocker) break;
    }
    Screenshot("random_events_no_way_back");
    return false;
  }

  // A button whose name ends with `suffix` ("CloseButton" finds "PreviewCloseButton" too)
  // and that shows (not scaled away).
  engine::Object* Visible(const std::string& suffix) {
    for (auto* b : app().engine().FindComponents<engine::Selectable>()) {
      engine::Object& o = b->object();
      if (o.name().ends_with(suffix) && b->isActiveAndEnabled() && b->IsInteractable() &&
          o.transform().lossyScale().x > 0.5f)
        return &o;
    }
    return nullptr;
  }
  bool Press(engine::Object* o) {
    if (!o || !o->activeInHierarchy()) return false;
    app().Tap(*o);
    return true;
  }

  // --- directed steps ---

  bool MenuPage() {
    ShowMenuPage();
    return true;
  }
  bool Tap(const std::string& name) {
    engine::Object* o = app().Find(name);
    if (!o) return false;
    app().Tap(*o);
    app().StepSeconds(0.8f);
    return true;
  }
  bool PassGate() {
    if (!ParentalGateHandler::Instance() || !app().Find("ParentalGatePanel")) return false;
    for (char digit : std::to_string(ParentalGateHandler::CurrentUtcYear() - 40))
      if (!Tap(std::string("Digit") + digit)) return false;
    app().StepSeconds(1.5f);
    return true;
  }

  static std::string Joined(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (size_t i = 0; i < lines.size() && i < 10; ++i) out << "\n  " << lines[i];
    return out.str();
  }

  std::mt19937 rng_;
  float seconds_ = kCiSeconds;
  std::string place_ = "start";
  std::vector<std::string> errors_;
  std::set<std::string> scenesSeen_;
  float blockedSince_ = 0;
  float blockedFor_ = 0;
  int sink_ = 0;
};

// Seeds 1 to 3, each over a third of the games, so that CI visits every game once.
TEST_F(RandomEvents, Seed1) { Run(1, kCiSeconds, 0, kCiSeeds); }
TEST_F(RandomEvents, Seed2) { Run(2, kCiSeconds, 1, kCiSeeds); }
TEST_F(RandomEvents, Seed3) { Run(3, kCiSeconds, 2, kCiSeeds); }

TEST_F(RandomEvents, LongStreams) {
  int seeds = EnvInt("ZENTALY_RANDOM_EVENT_SEEDS", 0);
  if (seeds <= 0) GTEST_SKIP() << "set ZENTALY_RANDOM_EVENT_SEEDS (and ZENTALY_RANDOM_EVENT_SECONDS) to run";
  float seconds = static_cast<float>(EnvInt("ZENTALY_RANDOM_EVENT_SECONDS", 60));
  for (int seed = 1; seed <= seeds && !HasFailure(); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    if (seed > 1) {
      StartApp();
      ASSERT_TRUE(ReachScene("MainScene", 20));
    }
    Run(static_cast<uint32_t>(seed), seconds, 0, 1);
  }
}

}  // namespace
}  // namespace zentaly
