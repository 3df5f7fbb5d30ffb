/*
 * Drives the settings panel in a headless app by tapping objects found by name, then checks what
 * is stored, heard, recorded or shown. Launch builds the app on the test's temporary data folder
 * and can be called again in mid-test to imitate a restart. A test reaches the panel either
 * through the gate, with OpenThroughGate, or directly, with Show; both wait for the slide before
 * going on. The handlers are fetched through Instance() at each use, because a restart replaces
 * the scene they live in.
 */
#include "screens/settings/settings_panel.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/audio/audio_handler.h"
#include "core/prefs/player_prefs_handler.h"
#include "core/scenes/touch_block_handler.h"
#include "engine/platform/settings.h"
#include "engine/platform/system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/gate/gate_test_support.h"

namespace Zentaly::Screens {
namespace {

using MainApp::ParentalGate::ParentalGateHandler;
using MainApp::PlayerPreferences::PlayerPrefsHandler;
using MainApp::PlayerPreferences::PrefsAttribute;
using MainApp::Settings::SettingsHandler;

// The main screen's gate and settings on a data folder that outlives one run of the app.
class SettingsPanelTest : public ::testing::Test {
 protected:
  // Declared before `app`, so it is destroyed after it: the folder is still there while the app
  // shuts down.
  engine::testing::TempDir data;
  std::unique_ptr<engine::testing::HeadlessApp> app;

  void SetUp() override {
    // A skip returns from SetUp before Launch, so `app` stays null; TearDown still runs and
    // therefore must not touch it.
    if (!std::filesystem::exists(engine::testing::BuiltCatalogueDir() / "manifest.json"))
      GTEST_SKIP() << "no built catalogue";
    Launch();
  }
  // Settings is shared by the whole process, so the address set by the support mail test would
  // otherwise reach later tests.
  void TearDown() override { engine::Settings::Instance().Unset(engine::Settings::kSupportEmail); }

  // Starts the app (again) on the same data folder.
  void Launch() {
    // The old app has to be gone before the new one is built; assigning the new one alone would
    // let both exist at once.
    app.reset();
    engine::testing::HeadlessOptions options;
    options.dataDir = data.path();
    app = std::make_unique<engine::testing::HeadlessApp>(options);
    app->KeepDataDir();
    app->engine().RegisterScene(1, "MainScene", PanelsTesting::BuildPanelsScene);
    app->engine().LoadScene(1);
    app->Step(2);
    // A failed ASSERT leaves only Launch; when SetUp made the call, the test body is skipped as
    // well.
    ASSERT_NE(SettingsHandler::Instance(), nullptr);
    ASSERT_NE(ParentalGateHandler::Instance(), nullptr);
  }

  // The way an adult gets there: the gate, a year of birth, then the panel slides in.
  void OpenThroughGate() {
    ParentalGateHandler::Instance()->ShowParentalGate([] { SettingsHandler::Instance()->ShowSettings(); });
    app->StepSeconds(0.7f);
    // Types the year digit by digit: in 2025 the year is 1985, so Digit1, Digit9, Digit8 and
    // Digit5 are tapped in turn.
    for (char c : std::to_string(ParentalGateHandler::CurrentUtcYear() - 40))
      app->Tap(*app->Find(std::string("Digit") + c));
    app->StepSeconds(1.5f);
    ASSERT_TRUE(Shown());
  }
  void Show() {
    SettingsHandler::Instance()->ShowSettings();
    app->StepSeconds(0.7f);
  }
  // Tests the active state, not the position, so a panel that is still sliding out can count as
  // shown; wait before expecting false.
  bool Shown() const { return SettingsHandler::Instance()->settingsPanel->activeInHierarchy(); }
  engine::Toggle& Switch(const char* name) { return *app->Find(name)->GetComponent<engine::Toggle>(); }
  std::string AuthLabel() { return SettingsHandler::Instance()->authBtnLabel->text(); }
  bool MusicSounding() {
    auto clips = app->audio().SoundingClips();
    return std::find(clips.begin(), clips.end(), "zentaly_app_bg") != clips.end();
  }
};

TEST_F(SettingsPanelTest, SwitchesKeepTheirStateAcrossARestart) {
  struct Case {
    bool music, sounds;
  };
  // Each round starts from the switches the last one left: the second flips both, the third only
  // the music, the fourth both again.
  const Case cases[] = {{false, true}, {true, false}, {false, false}, {true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("music ") + (c.music ? "on" : "off") + ", sounds " + (c.sounds ? "on" : "off"));
    OpenThroughGate();
    // A tap flips the switch whatever its state, so it is made only when the state differs from
    // the wanted one.
    if (Switch("MusicToggle").isOn() != c.music) app->Tap(*app->Find("MusicToggle"));
    if (Switch("SoundsToggle").isOn() != c.sounds) app->Tap(*app->Find("SoundsToggle"));
    app->Tap(*app->Find("CloseButton"));
    app->StepSeconds(0.7f);
    EXPECT_FALSE(Shown());

    Launch();
    EXPECT_EQ(PlayerPrefsHandler::GetStatus(PrefsAttribute::MusicStatus), c.music);
    EXPECT_EQ(PlayerPrefsHandler::GetStatus(PrefsAttribute::SoundsStatus), c.sounds);
    Show();
    EXPECT_EQ(Switch("MusicToggle").isOn(), c.music);
    EXPECT_EQ(Switch("SoundsToggle").isOn(), c.sounds);
    // Leaves the panel hidden, so that the Shown() check in the next OpenThroughGate proves a
    // fresh opening.
    SettingsHandler::Instance()->HideSettings();
    app->StepSeconds(0.7f);
  }
  EXPECT_TRUE(app->missingAssets().empty()) << app->missingAssets().front();
}

TEST_F(SettingsPanelTest, MusicSwitchPausesAndResumesTheAppMusic) {
  AudioHandler::Instance()->PlayBg(SettingsHandler::AppBgMusic);
  app->Step();
  // Without music playing here, the later check for silence would pass without proving anything.
  ASSERT_TRUE(MusicSounding());
  Show();
  app->Screenshot(PanelsTesting::ScreenshotPath("settings"));

  app->Tap(*app->Find("MusicToggle"));
  app->Screenshot(PanelsTesting::ScreenshotPath("settings_music_off"));
  EXPECT_FALSE(MusicSounding());
  EXPECT_FALSE(PlayerPrefsHandler::GetStatus(PrefsAttribute::MusicStatus));
  app->Tap(*app->Find("MusicToggle"));
  EXPECT_TRUE(MusicSounding());
  EXPECT_TRUE(PlayerPrefsHandler::GetStatus(PrefsAttribute::MusicStatus));

  // With sounds off the switches stay silent, music goes on.
  app->Tap(*app->Find("SoundsToggle"));
  // Drops the sounds recorded so far, so that clicks from the earlier taps cannot fail the check
  // below. The two taps turn the music off and on again, which is why it must sound at the end.
  app->audio().ClearRecord();
  app->Tap(*app->Find("MusicToggle"));
  app->Tap(*app->Find("MusicToggle"));
  EXPECT_FALSE(PanelsTesting::Heard(*app, "ButtonClick"));
  EXPECT_TRUE(MusicSounding());
}

TEST_F(SettingsPanelTest, SupportMailCarriesElevenLineBreaksThenTheDeviceBlock) {
  engine::Settings::Instance().Set(engine::Settings::kSupportEmail, "help@example.org");
  auto* recorder = engine::system::Recorder();
  ASSERT_NE(recorder, nullptr);
  recorder->runs.clear();
  Show();
  app->Tap(*app->Find("SupportButton"));
  ASSERT_EQ(recorder->runs.size(), 1u);
  std::string breaks;
  for (int i = 0; i < 11; ++i) breaks += "%0D%0A";
  // With a start position of 0, rfind can match only at the beginning, so this is a "starts with"
  // test; the device details after the heading are left unchecked.
  EXPECT_EQ(recorder->runs[0].at(1).rfind("mailto:help@example.org?subject=FeedBack-Zentaly&body=" + breaks +
                                              "~~~~~%20SUPPORT%20INFORMATION%20~~~~~%0D%0A",
                                          0),
            0u)
      << recorder->runs[0].at(1);
}

TEST_F(SettingsPanelTest, RateUsOnlyRecordsTheStorePage) {
  auto* recorder = engine::system::Recorder();
  ASSERT_NE(recorder, nullptr);
  recorder->runs.clear();
  // The store record is compared with its earlier length, as it may already hold pages from before
  // this test.
  size_t before = engine::system::RecordedStoreCalls().pagesOpened.size();
  Show();
  app->Tap(*app->Find("RateUsButton"));
  ASSERT_EQ(engine::system::RecordedStoreCalls().pagesOpened.size(), before + 1);
  EXPECT_EQ(engine::system::RecordedStoreCalls().pagesOpened.back(), engine::system::StorePageLink());
  EXPECT_TRUE(recorder->runs.empty()) << "no store on the desktop: nothing is opened";
}

TEST_F(SettingsPanelTest, LogOutKeepsTheLabelUntilThePanelShowsAgain) {
  // Saved before Show, because the button's label is chosen when the panel is shown.
  PlayerPrefsHandler::SaveLoginDetails(R"({"username":"parent","userId":"7","emailId":"p@example.org"})");
  Show();
  EXPECT_EQ(AuthLabel(), "Log Out");

  // "No" keeps the account.
  app->Tap(*app->Find("AuthButton"));
  ASSERT_NE(app->Find("ConfirmLogOutDialog"), nullptr);
  app->Tap(*app->Find("NoButton"));
  EXPECT_EQ(app->Find("MainLogoutPanel"), nullptr);
  EXPECT_TRUE(PlayerPrefsHandler::GetLoginStatus());

  app->Tap(*app->Find("AuthButton"));
  app->Tap(*app->Find("YesButton"));
  app->Screenshot(PanelsTesting::ScreenshotPath("settings_logged_out"));
  EXPECT_FALSE(PlayerPrefsHandler::GetLoginStatus());
  EXPECT_EQ(app->Find("ConfirmLogOutDialog"), nullptr);
  ASSERT_NE(app->Find("LogOutSuccessDialog"), nullptr);
  // The login is already cleared here, but the label changes only at the next ShowSettings.
  EXPECT_EQ(AuthLabel(), "Log Out");
  app->Tap(*app->Find("OkButton"));
  EXPECT_EQ(app->Find("MainLogoutPanel"), nullptr);

  SettingsHandler::Instance()->HideSettings();
  app->StepSeconds(0.7f);
  Show();
  EXPECT_EQ(AuthLabel(), "Log In");
}

TEST_F(SettingsPanelTest, LogInClosesThePanelAndWaitsForALoginScreen) {
  Show();
  // With "Log Out" on the button, the tap would open the confirmation instead.
  ASSERT_EQ(AuthLabel(), "Log In");
  app->Tap(*app->Find("AuthButton"));
  app->StepSeconds(2.0f);
  EXPECT_FALSE(Shown());
  // This build has no login screen: the main screen stays, uncovered.
  EXPECT_EQ(app->activeSceneName(), "MainScene");
  EXPECT_TRUE(TouchBlockHandler::Instance()->IsTouchEnabled());
}

}  // namespace
}  // namespace Zentaly::Screens
