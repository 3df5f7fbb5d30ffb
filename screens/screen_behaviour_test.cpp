/*
 * Runs the app on a headless engine, taps its buttons by object name and checks the scene, texts,
 * sounds, stored records and log lines that result. A test calls Start, which copies the built
 * catalogue with some entries swapped and launches the app on the copy, and skips itself when
 * there is no built catalogue. Reach and ToMenuPage then bring the app to the screen under test.
 * StepSeconds moves the app's time forward, so the waits between taps decide whether a slide or
 * transition is still running or done. HeldAlert and ErrorLog catch the alerts and log lines that
 * the checks read afterwards.
 */
#include <gtest/gtest.h>

#include "app/testing/app_test.h"
#include "app/testing/catalogue_copy.h"
#include "core/dialog/dialog_handler.h"
#include "core/prefs/player_prefs_handler.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/categories/category_button_handler.h"
#include "screens/categories/category_selection_handler.h"
#include "screens/daily_path/daily_path_generated_data.h"
#include "screens/game_list/game_button_handler.h"
#include "screens/game_list/game_selection_handler.h"
#include "screens/main/main_screen_handler.h"
#include "screens/main/parallax_handler.h"
#include "screens/settings/settings_handler.h"
#include "screens/splash/splash_screen_handler.h"

namespace Zentaly::Screens {
namespace {

using MainApp::CategorySelection::CategoryButtonHandler;
using MainApp::CategorySelection::CategorySelectionHandler;
using MainApp::GameSelection::GameButtonHandler;
using MainApp::GameSelection::GameSelectionHandler;
using MainApp::MainScreen::MainScreenHandler;
using MainApp::MainScreen::ParallaxHandler;
using MainApp::PlayerPreferences::PlayerPrefsHandler;
using MainApp::SplashScreen::SplashScreenHandler;
using Testing::CatalogueCopy;

// Keeps every alert open until the test answers it.
class HeldAlert : public engine::system::AlertPresenter {
 public:
  // Keeps the callback instead of calling it, so for the app the alert stays on screen. The test
  // gives the answer later through `pending[i](true)` or `pending[i](false)`.
  void Present(const engine::system::AlertRequest& request, std::function<void(bool)> done) override {
    shown.push_back(request);
    pending.push_back(std::move(done));
  }
  // Both lists grow together, so `shown[i]` is the request that `pending[i]` answers. Answered
  // entries are not removed: the second alert is at index 1 even after the first was closed.
  std::vector<engine::system::AlertRequest> shown;
  std::vector<std::function<void(bool)>> pending;
};

// Remembers the lines logged at `level` while it lives.
class ErrorLog {
 public:
  // Matches one level exactly, not that level and above: a log made for Error does not see
  // warnings. Lines logged before construction are missing too, so create it just ahead of the
  // step to be watched.
  explicit ErrorLog(engine::log::Level wanted = engine::log::Level::Error) {
    id_ = engine::log::AddSink([this, wanted](engine::log::Level level, std::string_view line) {
      if (level == wanted) lines.emplace_back(line);
    });
  }
  // The sink holds `this`, so it has to be gone before `lines` is destroyed.
  ~ErrorLog() { engine::log::RemoveSink(id_); }
  // Matches part of a line, so a check can leave out whatever else the line contains.
  bool Has(const std::string& text) const {
    for (const auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  int id_ = 0;
};

class ScreenTest : public Testing::AppTest {
 protected:
  // The tests launch the app themselves, because catalogue content and stored records have to be
  // chosen before the launch.
  bool StartsInSetUp() override { return false; }
  // Starts the app on a catalogue copy with `replaced` content.
  bool Start(std::map<std::string, std::string> replaced = {}, const std::function<void()>& beforeStart = {},
             std::map<std::string, CatalogueCopy::Added> added = {}) {
    // Assigning `catalogue_` destroys the previous copy, so an app still running on it is stopped
    // first. This is what allows a test to call Start several times in a loop.
    StopApp();
    catalogue_ = std::make_unique<CatalogueCopy>(replaced, added);
    // False means that no built catalogue was found and no app is running; callers skip the test
    // then and must not touch `app()`.
    if (!catalogue_->ok()) return false;
    StartApp(catalogue_->dir(), beforeStart);
    return true;
  }
  bool Reach(const std::string& scene) { return ReachScene(scene); }
  // An ASSERT inside a helper ends only the helper. If the main scene is not reached, the failure
  // is recorded and the calling test goes on with its next line.
  void ToMenuPage() {
    ASSERT_TRUE(Reach("MainScene"));
    ShowMenuPage();
  }

  // The app gets only the folder's path, so the copy has to be kept here for as long as the app
  // runs on it.
  std::unique_ptr<CatalogueCopy> catalogue_;
};

TEST_F(ScreenTest, AFailedClipSetLoadSaysSoAndARetryOpensTheApp) {
  const std::string record = Testing::BuiltFile("Data/MainAppDatabase.json");
  // The entry is replaced by its own unchanged text. That turns it into a real file inside the
  // copy, where the other files are links into the built catalogue, so deleting it below leaves
  // the build untouched.
  catalogue_ =
      std::make_unique<CatalogueCopy>(std::map<std::string, std::string>{{"Data/MainAppDatabase", record}});
  if (!catalogue_->ok()) GTEST_SKIP() << "no built catalogue";
  // The manifest still lists the entry while its file is gone, so the load fails on reading rather
  // than on an unknown id.
  std::filesystem::remove(catalogue_->path(catalogue_->fileOf("Data/MainAppDatabase")));
  ErrorLog errors;
  StartApp(catalogue_->dir());

  app().StepSeconds(5.0f);
  EXPECT_TRUE(errors.Has("MainAppDatabase initialization failed!"));
  EXPECT_EQ(app().activeSceneName(), "SplashScreenScene") << "no main screen without its clips";
  ASSERT_NE(app().Find("RetryPanel"), nullptr);
  EXPECT_EQ(app().Find("LoadingPanel"), nullptr);
  Screenshot("splash_load_failed");

  // The record goes back to the very path the manifest names, so the retry succeeds without a
  // restart of the app.
  catalogue_->Write(catalogue_->fileOf("Data/MainAppDatabase"), record);
  app().Tap(*app().Find("RetryButton"));
  ASSERT_TRUE(Reach("MainScene"));
  EXPECT_TRUE(Heard("zentaly_app_bg"));
}

TEST_F(ScreenTest, TheBackKeyLeavesTheMenuPageAndAsksOnceBeforeTheAppQuits) {
  auto alert = std::make_unique<HeldAlert>();
  // The alert is moved into the presenter slot on the next line, so this plain pointer is the
  // test's only way to its lists. It is installed before Start and is there for the whole run.
  HeldAlert* held = alert.get();
  engine::system::Alert::SetPresenter(std::move(alert));
  if (!Start()) GTEST_SKIP() << "no built catalogue";
  ToMenuPage();
  auto* pages = app().FindComponent<ParallaxHandler>();
  ASSERT_EQ(pages->currentScreen(), ParallaxHandler::Screens::MainScreen);

  // On the menu page: back to the home page, and a press during the move is ignored.
  app().PressBack();
  // Short enough that the page is still moving when the second press comes; the 1.5 seconds after
  // that let the move finish.
  app().StepSeconds(0.3f);
  app().PressBack();
  app().StepSeconds(1.5f);
  EXPECT_EQ(pages->currentScreen(), ParallaxHandler::Screens::HomeScreen);
  EXPECT_EQ(ParallaxHandler::_saveCurrentScreenIndex, 0);
  EXPECT_TRUE(held->shown.empty());

  // On the home page: one exit alert however often back is pressed while it shows.
  app().PressBack();
  app().PressBack();
  ASSERT_EQ(held->shown.size(), 1u);
  EXPECT_EQ(held->shown[0].title, "Exit");
  EXPECT_EQ(held->shown[0].message, "Are you sure want to exit?");
  EXPECT_EQ(held->shown[0].yes, "Yes");
  EXPECT_EQ(held->shown[0].no, "No");
  // Answering No keeps the app running and lets the back key ask again: the next press adds a
  // second alert, which is answered with Yes at index 1.
  held->pending[0](false);
  EXPECT_FALSE(engine::Input::quitRequested());
  app().PressBack();
  ASSERT_EQ(held->shown.size(), 2u);
  held->pending[1](true);
  EXPECT_TRUE(engine::Input::quitRequested());
  // The presenter is shared by the whole process, so without this the held alert would stay
  // installed for the tests that follow.
  engine::system::Alert::SetPresenter(nullptr);
}

TEST_F(ScreenTest, TodaysFinishedPathShowsTheTickAndTheHurrayDialogLeadsToTheCategories) {
  using MainApp::DailyPath::JsonClass::DailyPathGeneratedData;
  bool ok = Start({}, [] {
    // The records are stored ahead of the launch, so the main screen already finds them. All five
    // ids are marked as completed, which leaves none to play and gives the tick.
    DailyPathGeneratedData path{DailyPathGeneratedData::Today(), {"gid1", "gid2", "gid3", "gid4", "gid5"}};
    PlayerPrefsHandler::SaveDailyPathGeneratedData(path.ToJson());
    for (const auto& id : path.gameIds) PlayerPrefsHandler::AddDailyPathCompletedGame(id);
  });
  if (!ok) GTEST_SKIP() << "no built catalogue";
  ToMenuPage();
  auto* main = MainScreenHandler::Instance();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->dailyActivitiesStatusIcon->sprite, main->completedIcon);
  app().Tap(*app().Find("DailyPathButton"));
  app().StepSeconds(0.8f);
  auto* dialog = MainApp::Dialog::DialogHandler::Instance();
  ASSERT_TRUE(dialog && dialog->shown());
  EXPECT_EQ(dialog->titleTxt->text(), "Hurray!");
  Screenshot("main_daily_path_finished");
  EXPECT_EQ(dialog->messageTxt->text(), "You have completed today's games. Come back tomorrow again.");
  EXPECT_EQ(dialog->positiveButtonTxt->text(), "Play Other Games");
  // There is just one way on from this dialog, so its second button is hidden, and the positive
  // one opens the category list instead of a game.
  EXPECT_FALSE(dialog->negativeButton->activeSelf());
  app().Tap(*dialog->positiveButton.Get());
  EXPECT_TRUE(Reach("CategorySelectionScene"));
}

TEST_F(ScreenTest, APathWithAGameLeftShowsThePlayableIcon) {
  using MainApp::DailyPath::JsonClass::DailyPathGeneratedData;
  bool ok = Start({}, [] {
    // One of the two ids is completed and gid2 is left, so the path counts as unfinished and the
    // playable icon is expected.
    DailyPathGeneratedData path{DailyPathGeneratedData::Today(), {"gid1", "gid2"}};
    PlayerPrefsHandler::SaveDailyPathGeneratedData(path.ToJson());
    PlayerPrefsHandler::AddDailyPathCompletedGame("gid1");
  });
  if (!ok) GTEST_SKIP() << "no built catalogue";
  ASSERT_TRUE(Reach("MainScene"));
  auto* main = MainScreenHandler::Instance();
  EXPECT_FALSE(main->dailyPathFinished());
  EXPECT_EQ(main->dailyActivitiesStatusIcon->sprite, main->playableIcon);
}

TEST_F(ScreenTest, ComingSoonGamesShowTheirOverlayAndIgnoreTapsAndAnEntryWithoutTemplateStaysInTheList) {
  // Two entries that must not start a game, for different reasons: Later is of type Coming_Soon,
  // and Broken is Free but names no template.
  nlohmann::json list = {{"categorySettings", {{"bgSound", "zentaly_game_bg_2"}, {"categorySound", ""}}},
                         {"buttons",
                          {{{"title", "Later"},
                            {"imageName", "category_sorting"},
                            {"prefabName", "Games/Later"},
                            {"gameName", "Later"},
                            {"gameType", "Coming_Soon"},
                            {"gameId", "gid801"}},
                           {{"title", "Broken"},
                            {"imageName", "category_sorting"},
                            {"prefabName", ""},
                            {"gameName", "Broken"},
                            {"gameType", "Free"},
                            {"gameId", "gid802"}}}}};
  // Both entries use the image category_sorting. The added id GameButtons/category_sorting links
  // to the category button's picture, so that the check for missing assets at the end finds
  // nothing to report.
  if (!Start({{"Lists/GameButtons_Sorting", list.dump()}}, {},
             {{"GameButtons/category_sorting",
               {"CategoryButtons/category_sorting.png", {"ButtonImage"}, "sprite"}}}))
    GTEST_SKIP() << "no built catalogue";
  OpenCategory("Sorting");
  EXPECT_FALSE(Heard("Sorting")) << "an empty category sound says nothing";
  auto buttons = app().engine().FindComponents<GameButtonHandler>();
  ASSERT_EQ(buttons.size(), 2u);
  // The components come back in the opposite order to the JSON, which lists Later first. The title
  // check below stops the test if that order ever changes, before the wrong button is tapped.
  GameButtonHandler* broken = buttons[0];
  GameButtonHandler* later = buttons[1];
  ASSERT_EQ(later->gameData().Title, "Later");
  EXPECT_TRUE(later->overlayImage->object().activeSelf());
  EXPECT_EQ(later->overlayImage->color, engine::Color::White());
  EXPECT_NE(later->overlayImage->sprite, nullptr);
  EXPECT_FALSE(broken->overlayImage->object().activeSelf());
  Screenshot("game_list_coming_soon");

  // PlayedClips holds everything heard so far, so the count is compared before and after the tap
  // rather than asking whether the clip was heard at all.
  int plays = TimesHeard("PlayGame");
  app().Tap(later->button->object());
  app().StepSeconds(1.5f);
  EXPECT_EQ(TimesHeard("PlayGame"), plays);
  EXPECT_EQ(app().activeSceneName(), "GameSelectionScene");

  // Made only now, so that errors logged while the list was opening cannot satisfy the check
  // below.
  ErrorLog errors;
  app().Tap(broken->button->object());
  app().StepSeconds(1.5f);
  EXPECT_TRUE(errors.Has("Invalid prefab name = "));
  EXPECT_EQ(app().activeSceneName(), "GameSelectionScene");
  EXPECT_TRUE(TouchBlockHandler::Instance()->IsTouchEnabled()) << "the list stays usable";
  // The text after << is evaluated only if the check fails, so `front()` is not called on an empty
  // list.
  EXPECT_TRUE(app().missingAssets().empty()) << app().missingAssets().front();
}

TEST_F(ScreenTest, ACategoryListWithNothingToShowStillOpensAndGoesBack) {
  // Three ways to end up without a category button: a lone heading entry, an empty array and text
  // that is not JSON. Each has to open the scene with no button handlers and keep the back button
  // working.
  const std::pair<const char*, const char*> cases[] = {
      {"only the heading", R"({"buttons": [{"title": "Categories", "imageName": "", "jsonFile": ""}]})"},
      {"no entries at all", R"({"buttons": []})"},
      {"broken text", "{not json"},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    if (!Start({{"Lists/CategoryButtons", text}})) GTEST_SKIP() << "no built catalogue";
    ToMenuPage();
    app().Tap(*app().Find("CategoriesButton"));
    ASSERT_TRUE(Reach("CategorySelectionScene"));
    app().StepSeconds(1.0f);
    EXPECT_TRUE(app().engine().FindComponents<CategoryButtonHandler>().empty());
    app().Tap(*app().Find("BackButton"));
    EXPECT_TRUE(Reach("MainScene"));
    StopApp();
  }
}

TEST_F(ScreenTest, SocialVideosOpenFromTheMainScreenWithoutACategorySoundAndGoBackThere) {
  if (!Start()) GTEST_SKIP() << "no built catalogue";
  ToMenuPage();
  app().Tap(*app().Find("SocialVideosButton"));
  ASSERT_TRUE(Reach("GameSelectionScene"));
  app().StepSeconds(1.0f);
  EXPECT_EQ(app().Find("ListCanvas/Title")->GetComponent<engine::Text>()->text(), "Social Videos");
  // Looks through every clip played since the launch, so a category sound that started and ended
  // during the transition would be noticed as well.
  for (const auto& clip : app().audio().PlayedClips())
    EXPECT_EQ(clip.find("CategorySounds"), std::string::npos);
  app().Tap(*app().Find("BackButton"));
  ASSERT_TRUE(Reach("MainScene"));
  // Back leads to the menu page the list was opened from, not to the home page. The handler is
  // looked up again because the main scene was left in between.
  EXPECT_EQ(app().FindComponent<ParallaxHandler>()->currentScreen(), ParallaxHandler::Screens::MainScreen);
}

TEST_F(ScreenTest, TheRatingPromptComesOnEveryThirdLaunchOncePerRun) {
  if (!Start({}, [] {
        // Two earlier launches: this one is the third.
        PlayerPrefsHandler::IncrementAppLaunchCounter();
        PlayerPrefsHandler::IncrementAppLaunchCounter();
      }))
    GTEST_SKIP() << "no built catalogue";
  // The flag is static and survives from one app run to the next, so an earlier test may have used
  // it up. Setting it here keeps the result independent of the test order.
  CategorySelectionHandler::_canShowRateUs = true;
  // The recorded calls add up over the whole process, so only the difference counts.
  int before = engine::system::RecordedStoreCalls().reviewRequests;
  ToMenuPage();
  // Two earlier launches and this one make a count of 3 on both visits. The count alone would
  // allow a prompt each time, so `before + 1` shows that the second visit stays quiet.
  for (int visit = 0; visit < 2; ++visit) {
    app().Tap(*app().Find("CategoriesButton"));
    ASSERT_TRUE(Reach("CategorySelectionScene"));
    app().StepSeconds(1.0f);
    app().Tap(*app().Find("BackButton"));
    ASSERT_TRUE(Reach("MainScene"));
  }
  EXPECT_EQ(PlayerPrefsHandler::GetAppLaunchCount(), 3);
  EXPECT_EQ(engine::system::RecordedStoreCalls().reviewRequests, before + 1);
}

// Types a year on the gate's keypad.
void TypeYear(engine::testing::HeadlessApp& app, const std::string& year) {
  // For "2020" this taps Digit2, Digit0, Digit2 and Digit0. There is no confirm key: the gate acts
  // on the fourth digit, and the wait below gives it time to do so.
  for (char digit : year) app.Tap(*app.Find(std::string("Digit") + digit));
  app.StepSeconds(1.2f);
}

TEST_F(ScreenTest, TheAdultCornersOpenOnlyThroughTheParentalGate) {
  if (!Start()) GTEST_SKIP() << "no built catalogue";
  ToMenuPage();
  // A switch to a scene that is not registered is logged as a warning, which the default Error
  // level would miss.
  ErrorLog warnings(engine::log::Level::Warning);
  auto gateShown = [&] { return app().Find("ParentalGatePanel") != nullptr; };
  ASSERT_FALSE(gateShown());

  // Worksheets: a child's year closes the gate and nothing opens.
  app().Tap(*app().Find("WorksheetsButton"));
  app().StepSeconds(0.8f);
  ASSERT_TRUE(gateShown());
  Screenshot("main_parental_gate");
  TypeYear(app(), "2020");
  EXPECT_FALSE(warnings.Has("WorksheetScene"));
  // A grown-up's year opens the worksheets; their back button returns to the menu page.
  app().Tap(*app().Find("WorksheetsButton"));
  app().StepSeconds(0.8f);
  TypeYear(app(), "1980");
  ASSERT_TRUE(Reach("WorksheetScene"));
  app().Tap(*app().Find("BackButton"));
  ASSERT_TRUE(Reach("MainScene"));
  app().StepSeconds(1.0f);
  EXPECT_TRUE(TouchBlockHandler::Instance()->IsTouchEnabled());

  // Settings: a grown-up's year slides the settings panel in.
  app().Tap(*app().Find("SettingsButton"));
  app().StepSeconds(0.8f);
  TypeYear(app(), "1990");
  app().StepSeconds(1.0f);
  auto* settings = MainApp::Settings::SettingsHandler::Instance();
  ASSERT_NE(settings, nullptr);
  engine::Object* panel = settings->settingsPanel.Get();
  ASSERT_TRUE(panel && panel->activeInHierarchy());
  // Being active is not enough, since the panel is active while it still slides; a y close to 0
  // means that it has arrived.
  EXPECT_NEAR(engine::RectTransform::Of(*panel).anchoredPosition().y, 0.0f, 1.0f);
  Screenshot("main_settings");
  // The panel covers the full screen and takes its touches, so it has to be out of the way before
  // the categories button can be tapped.
  settings->HideSettings();
  app().StepSeconds(1.0f);

  // Feedback, from the category list, likewise.
  app().Tap(*app().Find("CategoriesButton"));
  ASSERT_TRUE(Reach("CategorySelectionScene"));
  app().StepSeconds(1.0f);
  app().Tap(*app().Find("FeedbackButton"));
  app().StepSeconds(0.8f);
  ASSERT_TRUE(gateShown());
  TypeYear(app(), "1975");
  // The feedback scene may not be registered in the engine. The gate has then still let the tap
  // through, and the warning about the scene is the proof.
  if (app().engine().HasScene(static_cast<int>(SceneManagement::ZentalyScenes::FeedBackScene)))
    EXPECT_TRUE(Reach("FeedBackScene"));
  else
    EXPECT_TRUE(warnings.Has("Scene not available yet: FeedBackScene"));
}

}  // namespace
}  // namespace Zentaly::Screens
