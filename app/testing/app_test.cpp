/*
 * Drives the whole app on the headless engine through taps, swipes and the back key, and reads
 * back what was heard and shown. AppTest owns one HeadlessApp at a time, and nearly every step
 * goes through app(), so StartApp must have run first. A game is reached in stages: ReachScene
 * waits for a scene that takes touches, OpenCategory picks the list, ScrollToEntry brings the
 * entry into view and OpenFromList taps it. Navigation steps return false on failure, many after
 * recording a test failure, so callers should wrap them in ASSERT_TRUE. The free functions build
 * clip names from picture names and check where pictures lie on screen.
 */
#include "app/testing/app_test.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "app/app.h"
#include "core/game_host/game_loader.h"
#include "core/prefs/app_constants.h"
#include "core/scenes/touch_block_handler.h"
#include "engine/assets/catalogue.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/camera.h"
#include "engine/core/screen.h"
#include "engine/physics/collider2d.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "screens/categories/category_button_handler.h"
#include "screens/categories/category_buttons.h"
#include "screens/categories/category_selection_handler.h"
#include "screens/game_list/game_button_handler.h"
#include "screens/game_list/game_selection_handler.h"
#include "screens/main/parallax_handler.h"

namespace Zentaly::Testing {

namespace fs = std::filesystem;
using MainApp::CategorySelection::CategoryButtonHandler;
using MainApp::CategorySelection::CategorySelectionHandler;
using MainApp::GamePlay::GameLoader;
using MainApp::GameSelection::GameButtonHandler;
using MainApp::GameSelection::GameSelectionHandler;
using MainApp::MainScreen::ParallaxHandler;

namespace {

// Where a button must be before a tap: clear of the row's edges and the back button, on a
// screen of any width.
constexpr float kInViewLeft = 250, kInViewMargin = 150;
// Read at each call because the width belongs to the running app's screen. At a width of 1920 the
// limit is 1770, so a button counts as in view between 250 and 1770.
float InViewRight() { return static_cast<float>(engine::Screen::width()) - kInViewMargin; }
// Where a swipe along a row starts: the middle of the screen.
engine::Vec2 SwipeStart() {
  return {static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2};
}
// A long row takes many swipes.
constexpr int kMaxSwipes = 60;

// A file that cannot be opened yields an empty string, not an error, so callers see missing and
// empty files alike.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The places the lists remember for their next visit: one test must not hand them to the next.
void ForgetRememberedPlaces() {
  // These are static members, so they outlive the app object and would otherwise carry a scroll
  // position or page into the next test of the same process.
  GameSelectionHandler::_scrollNormalizedPos = 0;
  CategorySelectionHandler::_scrollNormalizedPos = 0;
  ParallaxHandler::_saveCurrentScreenIndex = 0;
}

}  // namespace

// Without ZENTALY_BUILD_DIR the folder is made under the current working directory.
std::string ScreenshotPath(const std::string& name) {
  const char* build = std::getenv("ZENTALY_BUILD_DIR");
  fs::path dir = fs::path(build ? build : ".") / "screenshots";
  fs::create_directories(dir);
  return (dir / (name + ".png")).string();
}

std::string BuiltFile(const std::string& file) {
  return ReadFile(engine::testing::BuiltCatalogueDir() / file);
}

std::string ObjectWord(const std::string& picture) {
  // For "vehicles_jcb_1" this keeps "jcb_1", and the next cut leaves "jcb". A name without an
  // underscore stays whole, because npos + 1 wraps to 0. The '$' cut comes after the field is
  // isolated, so "toys_ball$2_1" goes through "ball$2" to "ball".
  std::string word = picture.substr(picture.find('_') + 1);
  word = word.substr(0, word.find('_'));
  word = word.substr(0, word.find('$'));
  std::replace(word.begin(), word.end(), '-', ' ');
  return word == "jcb" ? "excavator" : word;
}

std::string WordClip(const std::string& picture) { return ObjectWord(picture) + "_Nubo"; }

std::string LetterClip(const std::string& picture) {
  // The number must follow the last underscore, since stoi throws when it finds no digits there.
  // Numbering starts at 1, so 3 gives 'a' + 2, which is 'c'; only 1 to 26 give letters.
  int n = std::stoi(picture.substr(picture.rfind('_') + 1));
  return std::string(1, static_cast<char>('a' + n - 1)) + "_Nubo";
}

void AppTest::SetUp() {
  // Runs before the StartsInSetUp check, so tests that call StartApp themselves also begin with
  // the lists at their start.
  ForgetRememberedPlaces();
  if (!StartsInSetUp()) return;
  if (!fs::exists(engine::testing::BuiltCatalogueDir() / "manifest.json"))
    GTEST_SKIP() << "no built catalogue";
  std::string dir = CatalogueDir();
  // GTEST_SKIP returns from SetUp, so a skipped test has no app; TearDown copes because resetting
  // an empty pointer does nothing.
  if (dir.empty()) GTEST_SKIP() << "no catalogue for this test";
  StartApp(dir);
  ASSERT_TRUE(ReachScene("MainScene", 20)) << "the splash leads to the main screen";
}

std::string AppTest::CatalogueDir() { return engine::testing::BuiltCatalogueDir().string(); }

void AppTest::TearDown() {
  // The app ends before the places are cleared, so anything stored while it shuts down is cleared
  // too.
  app_.reset();
  ForgetRememberedPlaces();
}

void AppTest::StartApp(const std::string& catalogueDir, const std::function<void()>& beforeStart,
                       const fs::path& dataDir) {
  // The old app must be gone before the new one is constructed. Assigning the make_unique result
  // alone would build the second app while the first still lived.
  app_.reset();
  engine::testing::HeadlessOptions options;
  options.catalogueDir = catalogueDir.empty() ? engine::testing::BuiltCatalogueDir().string() : catalogueDir;
  options.dataDir = dataDir;
  app_ = std::make_unique<engine::testing::HeadlessApp>(options);
  // Runs between the creation of the headless app and BuildApp, so what it stores is there before
  // any app code is built or scene 0 loads.
  if (beforeStart) beforeStart();
  zentaly::BuildApp(app_->engine());
  app_->engine().LoadScene(0);
  app_->Step();
}

bool AppTest::ReachScene(const std::string& name, float seconds) {
  bool in = app().RunUntil(
      [&] {
        // The scene name alone is not enough: while the touch blocker is active, a tap sent by the
        // test could be lost.
        return app().activeSceneName() == name && TouchBlockHandler::Instance() &&
               TouchBlockHandler::Instance()->IsTouchEnabled();
      },
      seconds);
  // The settling time passes even after a timeout, and the result is the one from before it, so a
  // scene that arrives during these 0.7 s still counts as not reached.
  app().StepSeconds(0.7f);
  return in;
}

void AppTest::ShowMenuPage() {
  auto* parallax = app().FindComponent<ParallaxHandler>();
  // Does nothing when the parallax is absent or already off the home page, so callers can use it
  // without knowing which page is up.
  if (!parallax || parallax->currentScreen() != ParallaxHandler::Screens::HomeScreen) return;
  if (engine::Object* play = app().Find("PlayButton")) app().Tap(*play);
  app().StepSeconds(2.0f);
}

// Works from the main screen or, for ordinary categories, from a category list that is already
// open. Each failed stage records its own message before returning false, so the log names the
// step that broke.
bool AppTest::OpenCategory(const std::string& listFile) {
  // The daily activities open from the main screen's menu page, not from the category list.
  if (listFile == MainApp::PlayerPreferences::AppConstants::SocialGamesJsonFileName) {
    if (!ReachScene("MainScene", 20)) {
      ADD_FAILURE() << "no main screen to open the daily activities from";
      return false;
    }
    ShowMenuPage();
    engine::Object* social = app().Find("SocialGamesButton");
    if (!social) {
      ADD_FAILURE() << "no daily activities button on " << app().activeSceneName();
      return false;
    }
    app().Tap(*social);
    if (!ReachScene("GameSelectionScene")) {
      ADD_FAILURE() << "the daily activities button opens their game list";
      return false;
    }
    app().StepSeconds(1.0f);
    return true;
  }
  if (app().activeSceneName() != "CategorySelectionScene") {
    if (!ReachScene("MainScene", 20)) {
      ADD_FAILURE() << "no main screen to open a category from";
      return false;
    }
    ShowMenuPage();
    engine::Object* categories = app().Find("CategoriesButton");
    if (!categories) {
      ADD_FAILURE() << "no categories button on " << app().activeSceneName();
      return false;
    }
    app().Tap(*categories);
    if (!ReachScene("CategorySelectionScene")) {
      ADD_FAILURE() << "the categories button leads to the category list";
      return false;
    }
    app().StepSeconds(1.0f);
  }
  // The category buttons are named by their titles; the list names the file each opens.
  std::string title;
  // The titles come from the catalogue that is open now, not from the built one, so a test with
  // its own content finds its own categories. If several buttons open the same list, the last
  // title wins.
  if (auto where = engine::Catalogue::Get().Find(CategorySelectionHandler::JsonFileName)) {
    std::string error;
    if (auto list = CategoryButtons::Parse(ReadFile(where->path), error))
      for (const auto& b : list->buttons)
        if (b.jsonFile == listFile) title = b.title;
  }
  if (title.empty()) {
    ADD_FAILURE() << "no category opens the list " << listFile;
    return false;
  }
  engine::Object* button = nullptr;
  // The button is searched for again after every swipe, as its screen position has changed. The
  // last pass only looks and does not swipe, so at most 60 swipes are made.
  for (int swipes = 0; swipes <= kMaxSwipes && !button; ++swipes) {
    for (auto* c : app().engine().FindComponents<CategoryButtonHandler>()) {
      if (c->object().name() != title || !c->button) continue;
      float x = app().ScreenPointOf(c->button->object()).x;
      if (x > kInViewLeft && x < InViewRight()) {
        button = &c->button->object();
      } else if (swipes < kMaxSwipes) {
        // Dragging right brings in what lies to the left. A button at x = 100 gives +700, one at x
        // = 2400 gives -700.
        float dx = x < kInViewLeft ? 700.0f : -700.0f;
        app().Drag({SwipeStart(), SwipeStart() + engine::Vec2{dx, 0}}, 0.5f);
        app().StepSeconds(1.5f);
      }
      break;
    }
  }
  if (!button) {
    ADD_FAILURE() << "the category " << title << " is not in view";
    return false;
  }
  app().Tap(*button);
  if (!ReachScene("GameSelectionScene")) {
    ADD_FAILURE() << "the category " << title << " opens its game list";
    return false;
  }
  app().StepSeconds(1.0f);
  return true;
}

// Reports a missing entry at once, without swiping, since the lookup covers all entry components,
// in view or not. The returned pointer belongs to the list scene and must not be kept once that
// scene is left.
GameButtonHandler* AppTest::ScrollToEntry(const std::string& gameName, const std::string& prefabName) {
  auto find = [&]() -> GameButtonHandler* {
    for (auto* b : app().engine().FindComponents<GameButtonHandler>())
      if (b->gameData().GameName == gameName && b->button &&
          (prefabName.empty() || b->gameData().PrefabName == prefabName))
        return b;
    return nullptr;
  };
  for (int swipes = 0; swipes <= kMaxSwipes; ++swipes) {
    GameButtonHandler* entry = find();
    if (!entry) {
      ADD_FAILURE() << "no list entry " << gameName;
      return nullptr;
    }
    float x = app().ScreenPointOf(entry->button->object()).x;
    if (x > kInViewLeft && x < InViewRight()) return entry;
    // A swipe carries the row on about twice its length: half the way to the middle, so a
    // narrow screen does not swing past the entry.
    float dx = std::clamp((SwipeStart().x - x) / 2, -700.0f, 700.0f);
    // With a width of 1920 the middle is 960: an entry at x = 1800 gives a drag of -420, while one
    // at 3000 would give -1020 and is held to -700. The pause afterwards lets the row coast before
    // its position is read again.
    app().Drag({SwipeStart(), SwipeStart() + engine::Vec2{dx, 0}}, 0.5f);
    app().StepSeconds(1.5f);
  }
  ADD_FAILURE() << "the entry " << gameName << " never came into view";
  return nullptr;
}

bool AppTest::OpenFromList(const std::string& gameName, const std::string& prefabName) {
  GameButtonHandler* entry = ScrollToEntry(gameName, prefabName);
  if (!entry) return false;
  app().Tap(entry->button->object());
  // Both conditions are needed: the scene can be active before the host reports that the game has
  // opened. The wait ends after 8 s with false and no recorded failure.
  return app().RunUntil(
      [&] {
        return app().activeSceneName() == "GameScene" && GameLoader::Instance() &&
               GameLoader::Instance()->sceneOpened();
      },
      8);
}

bool AppTest::OpenGame(const std::string& listFile, const std::string& gameName,
                       const std::string& prefabName) {
  return OpenCategory(listFile) && OpenFromList(gameName, prefabName);
}

bool AppTest::ReturnsToList(float seconds) {
  // There are two waits in a row: `seconds` bounds only the loading of the list, then ReachScene
  // adds up to 10 s of its own for touches to be enabled.
  bool back = app().RunUntil(
      [&] {
        auto* list = app().FindComponent<GameSelectionHandler>();
        return app().activeSceneName() == "GameSelectionScene" && list && list->sceneLoaded();
      },
      seconds);
  return back && ReachScene("GameSelectionScene");
}

bool AppTest::LeaveByBack() {
  app().PressBack();
  return ReturnsToList();
}

bool AppTest::LeaveByBackAndStayQuiet(const std::string& voice, float seconds) {
  // Taken before the back key, so clips that start while the game is closing are checked as well.
  const size_t mark = Played().size();
  if (!LeaveByBack()) return false;
  app().StepSeconds(seconds);
  for (const auto& clip : PlayedSince(mark)) {
    // The voice is matched anywhere in the clip name, not just at its end. These expectations mark
    // the test as failed but leave the return value true, which only says that the list was
    // reached.
    EXPECT_EQ(clip.find(voice), std::string::npos) << clip << " was said after back";
    EXPECT_FALSE(IsCompletionClip(clip)) << clip;
  }
  EXPECT_FALSE(VictoryShown());
  return true;
}

std::vector<std::string> AppTest::Played() { return app().audio().PlayedClips(); }

std::vector<std::string> AppTest::PlayedSince(size_t mark) {
  auto played = Played();
  // The mark is capped at the current size, so a mark of 12 against 9 recorded clips gives an
  // empty result instead of a range past the end.
  return {played.begin() + static_cast<long>(std::min(mark, played.size())), played.end()};
}

bool AppTest::Heard(const std::string& clip) { return TimesHeard(clip) > 0; }

int AppTest::TimesHeard(const std::string& clip) {
  auto played = Played();
  return static_cast<int>(std::count(played.begin(), played.end(), clip));
}

bool AppTest::HeardAnyOf(std::initializer_list<const char*> clips) {
  for (const char* c : clips)
    if (Heard(c)) return true;
  return false;
}

bool AppTest::HeardPrefix(const std::string& prefix) {
  for (auto& c : Played())
    if (c.rfind(prefix, 0) == 0) return true;
  return false;
}

bool AppTest::IsWrongClip(const std::string& clip) {
  // Names are compared whole, so a new encouragement must be added here before HeardWrong notices
  // it.
  return clip == "good try!_Nubo" || clip == "keep going!_Nubo" || clip == "try again!_Nubo";
}

bool AppTest::IsCompletionClip(const std::string& clip) {
  // HeardCompletion and LeaveByBackAndStayQuiet both depend on this list; a praise clip left out
  // would pass unnoticed by the quiet check.
  return clip == "marvelous!_Nubo" || clip == "perfect!_Nubo" || clip == "very good!_Nubo";
}

bool AppTest::HeardWrong() {
  auto played = Played();
  return std::any_of(played.begin(), played.end(), IsWrongClip);
}

bool AppTest::HeardCompletion() {
  auto played = Played();
  return std::any_of(played.begin(), played.end(), IsCompletionClip);
}

bool AppTest::VictoryShown() {
  GameLoader* host = GameLoader::Instance();
  if (!host || !host->touchBlockPanel) return false;
  engine::Object* panel = host->touchBlockPanel.Get();
  auto* image = panel->GetComponent<engine::Image>();
  // An active panel by itself only shows that touches are blocked. The alpha above 0.3 is what
  // tells the dimmed victory overlay from a clear blocker.
  return panel->activeSelf() && image && image->color.a > 0.3f;
}

bool AppTest::Screenshot(const std::string& name) { return app().Screenshot(ScreenshotPath(name)); }

void AppTest::ExpectNoMissingAssets() {
  auto missing = app().missingAssets();
  // The message is evaluated only when the expectation fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(missing.empty()) << missing.front();
}

engine::Vec3 UncoveredPoint(const std::vector<engine::Handle<engine::Object>>& stack, const engine::Object& target) {
  auto at = std::find_if(stack.begin(), stack.end(), [&](const auto& o) { return o.Get() == &target; });
  // Later entries in the stack lie above earlier ones. A target that is not in the stack gets an
  // empty list, so the first grid point inside its collider is accepted.
  const std::vector<engine::Handle<engine::Object>> above(at == stack.end() ? at : at + 1, stack.end());
  auto* own = target.GetComponent<engine::Collider2D>();
  if (own) {
    const engine::Rect b = own->bounds();
    // Tries 15 by 15 points at sixteenths of the bounds, leaving out the edges: a collider 16 wide
    // is probed at offsets 1 to 15. A gap narrower than this spacing can be missed.
    for (int gy = 1; gy < 16; ++gy)
      for (int gx = 1; gx < 16; ++gx) {
        const engine::Vec2 p{b.x + b.width * gx / 16, b.y + b.height * gy / 16};
        // The bounds are a rectangle around the shape, so a grid point may fall outside the
        // collider itself.
        if (!own->OverlapPoint(p)) continue;
        const bool covered = std::any_of(above.begin(), above.end(), [&](const auto& o) {
          // Handles whose object is gone and objects without a collider cover nothing.
          auto* c = o ? o->template GetComponent<engine::Collider2D>() : nullptr;
          return c && c->OverlapPoint(p);
        });
        if (!covered) return {p.x, p.y, 0};
      }
  }
  ADD_FAILURE() << target.name() << " has no uncovered point";
  return target.transform().position();
}

::testing::AssertionResult InViewAndClearOfBack(engine::testing::HeadlessApp& app, engine::Object& obj) {
  // Without a host or back button the rectangle stays empty, and its zero width turns the overlap
  // test off; only the view limits are checked then.
  auto* host = GameLoader::Instance();
  engine::Object* back = host ? host->backBtn.Get() : nullptr;
  engine::Rect backRect =
      back ? engine::RectTransformUtility::ScreenRect(engine::RectTransform::Of(*back)) : engine::Rect{};
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return ::testing::AssertionFailure() << "no camera";
  // The orthographic size is half the view height. A size of 5 at an aspect of 1.6 gives a view 10
  // high and 16 wide around the camera.
  float halfH = cam->orthographicSize, halfW = halfH * cam->aspect();
  engine::Vec3 c = cam->transform().position();
  for (auto* r : obj.GetComponentsInChildren<engine::Renderer2D>()) {
    engine::Bounds b = r->bounds();
    // Renderers without width have nothing to show and are passed over. An object with no
    // renderers at all therefore succeeds.
    if (b.size.x <= 0) continue;
    engine::Vec3 lo = b.min(), hi = b.max();
    // The small tolerance keeps a picture that exactly fills the view from failing through float
    // rounding.
    if (lo.x < c.x - halfW - 1e-3f || hi.x > c.x + halfW + 1e-3f || lo.y < c.y - halfH - 1e-3f ||
        hi.y > c.y + halfH + 1e-3f)
      return ::testing::AssertionFailure() << r->object().name() << " leaves the view";
    engine::Vec2 a = app.WorldToScreen(lo), z = app.WorldToScreen(hi);
    // The corners may swap order when converted to screen coordinates, so the minimum and the
    // absolute difference rebuild a proper rectangle.
    engine::Rect s{std::min(a.x, z.x), std::min(a.y, z.y), std::abs(z.x - a.x), std::abs(z.y - a.y)};
    // The comparisons are strict, so a picture that merely touches the button's edge does not
    // count as overlapping.
    bool overlap = backRect.width > 0 && s.x < backRect.x + backRect.width && backRect.x < s.x + s.width &&
                   s.y < backRect.y + backRect.height && backRect.y < s.y + s.height;
    if (overlap) return ::testing::AssertionFailure() << r->object().name() << " lies under the back button";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace Zentaly::Testing
