/*
 * Runs the splash scene inside the app on a copy of the built catalogue and checks the order of
 * logo, load and scene switch. SplashTest uses an undamaged copy, while the SplashBrokenFiles
 * tests spoil theirs before the app starts. Both fixtures therefore hold back the start in SetUp
 * and call StartApp themselves with the copy's folder. Where no built catalogue exists, the tests
 * that need it are skipped.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/testing/app_test.h"
#include "app/testing/catalogue_copy.h"
#include "engine/assets/catalogue.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "screens/splash/splash_screen_handler.h"

namespace Zentaly::MainApp::SplashScreen {
namespace {

using Zentaly::Testing::CatalogueCopy;

class SplashTest : public Zentaly::Testing::AppTest {
 protected:
  // The app needs the folder of the catalogue copy, which does not exist until AppTest::SetUp has
  // returned; a start from there would come too early.
  bool StartsInSetUp() override { return false; }
  void SetUp() override {
    AppTest::SetUp();
    catalogue_ = std::make_unique<CatalogueCopy>(std::map<std::string, std::string>{});
    if (!catalogue_->ok()) GTEST_SKIP() << "no built catalogue";
    StartApp(catalogue_->dir());
    // Counting the loads shows a double switch, which the name of the active scene alone would
    // hide.
    app().engine().sceneLoaded.Add([this](engine::Scene& s) {
      if (s.name() == "MainScene") ++mainLoads_;
    });
  }
  // FindAny also reaches hidden objects, so the text can be read while the panel is off;
  // LoadingShown uses Find, for which a hidden panel does not exist.
  std::string LoadingText() {
    engine::Object* label = app().FindAny("LoadingText");
    return label ? label->GetComponent<engine::Text>()->text() : "";
  }
  bool LoadingShown() { return app().Find("LoadingPanel") != nullptr; }

  std::unique_ptr<CatalogueCopy> catalogue_;
  int mainLoads_ = 0;
};

TEST_F(SplashTest, TheFirstDrawnFrameShowsNoneOfTheHiddenPanels) {
  // One frame has run: the scene was built and drawn, and no Start has hidden anything yet.
  ASSERT_EQ(app().engine().frameCount(), 1u);
  for (const char* panel : {"RetryPanel", "ObbDownloadPanel", "LoadingPanel", "DialogPanel"})
    EXPECT_EQ(app().Find(panel), nullptr) << panel << " is drawn in the first frame";
  // Guards the checks above: in a scene that was never built, every panel would be missing too.
  EXPECT_NE(app().Find("Logo"), nullptr);
}

TEST_F(SplashTest, ALoadThatEndsFirstWaitsForTheLogoThenShowsPleaseWaitAndOpensTheMainScreenOnce) {
  SplashScreenHandler* splash = SplashScreenHandler::Instance();
  ASSERT_NE(splash, nullptr);
  ASSERT_TRUE(app().RunUntil([&] { return splash->loadProgress() >= 1.0f; }, 2.0f));
  app().Step(2);
  EXPECT_FALSE(splash->appOpened()) << "the logo is still playing";
  EXPECT_FALSE(LoadingShown());
  // A search limited to position 0 returns 0 only if the text starts with the prefix. The trailing
  // space rules out the final "Please wait...", which lacks it.
  EXPECT_EQ(LoadingText().rfind("Please wait... ", 0), 0u);
  ASSERT_TRUE(app().RunUntil([&] { return splash->appOpened(); }, 3.0f));
  EXPECT_TRUE(LoadingShown()) << "the panel stays during the exit animation";
  EXPECT_EQ(LoadingText(), "Please wait...");
  // Runs on well past the switch, so that a second load of the main scene would still be counted.
  app().StepSeconds(5.0f);
  EXPECT_EQ(app().activeSceneName(), "MainScene");
  EXPECT_EQ(mainLoads_, 1);
}

TEST_F(SplashTest, ALogoThatEndsFirstLeavesTheProgressShowingAndTheLoadOpensTheMainScreen) {
  SplashScreenHandler* splash = SplashScreenHandler::Instance();
  ASSERT_NE(splash, nullptr);
  // If the load were already done, the event below would open the app at once and the case of a
  // logo that ends first would not be tested.
  ASSERT_LT(splash->loadProgress(), 1.0f);
  // The logo's end event comes before the clips are in.
  splash->OnAnimationEvent("OnAnimComplete");
  EXPECT_TRUE(LoadingShown());
  EXPECT_FALSE(splash->appOpened());
  // The percentage is written in Update, so it takes a frame to appear.
  app().Step();
  EXPECT_EQ(LoadingText().rfind("Please wait... ", 0), 0u);
  EXPECT_NE(LoadingText().back(), '.') << "a percentage, not the final text";
  ASSERT_TRUE(app().RunUntil([&] { return splash->appOpened(); }, 2.0f));
  // A second end event (the logo's own) changes nothing.
  splash->OnAnimationEvent("OnAnimComplete");
  app().StepSeconds(5.0f);
  EXPECT_EQ(app().activeSceneName(), "MainScene");
  EXPECT_EQ(mainLoads_, 1);
}

// The app on a catalogue with broken files: no clip set, or one that cannot be read whole.
class SplashBrokenFiles : public Zentaly::Testing::AppTest {
 protected:
  bool StartsInSetUp() override { return false; }
  void SetUp() override {
    AppTest::SetUp();
    // Attached before the app starts, so lines logged during startup are caught as well.
    sink_ =
        engine::log::AddSink([this](engine::log::Level, std::string_view line) { log_.emplace_back(line); });
  }
  void TearDown() override {
    // The sink writes into this fixture's log_, so it is detached before the app is taken down and
    // the fixture goes away.
    engine::log::RemoveSink(sink_);
    AppTest::TearDown();
  }
  bool Start(const CatalogueCopy& catalogue) {
    if (!catalogue.ok()) return false;
    StartApp(catalogue.dir());
    // The broken files are the point here, not a slip of the test.
    engine::Catalogue::Get().SetStrict(false);
    return true;
  }
  bool Logged(const std::string& part) const {
    return std::any_of(log_.begin(), log_.end(), [&](auto& l) { return l.find(part) != std::string::npos; });
  }
  // The retry panel's message once the clip set has failed; empty when it did not fail.
  std::string RetryMessageOnceFailed() {
    bool failed = app().RunUntil(
        [&] {
          auto* splash = SplashScreenHandler::Instance();
          return splash && splash->loadFailed();
        },
        5.0f);
    app().Step();
    // Find passes over hidden objects, so a failure whose panel stayed hidden also yields an empty
    // text and the caller's comparison fails.
    engine::Object* label = app().Find("SplashScreen/RetryPanel/Message");
    return failed && label ? label->GetComponent<engine::Text>()->text() : "";
  }

 private:
  int sink_ = 0;
  std::vector<std::string> log_;
};

TEST_F(SplashBrokenFiles, AnUnreadableMusicTrackIsLoggedByNameAndTheAppOpensWithoutIt) {
  // The entry replaces the track's contents with plain text: the clip is still listed and located,
  // but its load fails, which leads to the error branch of OnClipLoaded.
  CatalogueCopy catalogue(
      std::map<std::string, std::string>{{"Audios/Music/zentaly_game_bg_3", "not a sound"}});
  if (!Start(catalogue)) GTEST_SKIP() << "no built catalogue";
  ASSERT_TRUE(ReachScene("MainScene"));
  EXPECT_TRUE(Logged("zentaly_game_bg_3")) << "the broken track is named";
  EXPECT_EQ(app().Find("RetryPanel"), nullptr);
  EXPECT_TRUE(Heard("zentaly_app_bg")) << "the other tracks still play";
}

TEST_F(SplashBrokenFiles, ADamagedManifestSaysSoAndATryAfterItIsMendedOpensTheApp) {
  CatalogueCopy catalogue(std::map<std::string, std::string>{});
  // The whole manifest is kept in memory before half of it is written back; the cut JSON cannot be
  // parsed, and the kept text mends it later.
  std::ifstream in(catalogue.path("manifest.json"));
  std::string good((std::istreambuf_iterator<char>(in)), {});
  catalogue.Write("manifest.json", good.substr(0, good.size() / 2));
  if (!Start(catalogue)) GTEST_SKIP() << "no built catalogue";
  EXPECT_EQ(RetryMessageOnceFailed(), SplashScreenHandler::DamagedFilesMessage);
  Screenshot("splash_damaged_manifest");
  // The damaged files may hold the button's own picture: it must still show on the white panel.
  auto* button = app().Find("RetryButton")->GetComponent<engine::Image>();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->sprite || !(button->color == engine::Color::White())) << "the button is white on white";

  catalogue.Write("manifest.json", good);
  // The tap reaches RetryLoad, which opens the catalogue again because the first attempt left it
  // closed.
  app().Tap(*app().Find("RetryButton"));
  ASSERT_TRUE(ReachScene("MainScene"));
}

TEST_F(SplashBrokenFiles, AMissingClipListSaysTheSoundListIsDamaged) {
  // The predicate picks out the clip set's record alone. The manifest still opens, so the failure
  // comes from the record and carries the other message.
  CatalogueCopy catalogue({}, {}, [](const std::string& id) { return id == "Data/MainAppDatabase"; });
  if (!Start(catalogue)) GTEST_SKIP() << "no built catalogue";
  EXPECT_EQ(RetryMessageOnceFailed(), SplashScreenHandler::DamagedClipListMessage);
}

}  // namespace
}  // namespace Zentaly::MainApp::SplashScreen
