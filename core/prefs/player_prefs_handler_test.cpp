/*
 * Checks the preference functions against a real key-value store inside a headless app. Tests
 * often go to the store directly, either to see the exact text or number written or to plant
 * values the handler itself would not write. That pins down the stored format as well as the
 * returned results.
 */
#include "core/prefs/player_prefs_handler.h"

#include <gtest/gtest.h>

#include <climits>

#include "core/prefs/app_constants.h"
#include "engine/core/log.h"
#include "engine/platform/key_value_store.h"
#include "engine/testing/headless_app.h"

namespace Zentaly::MainApp::PlayerPreferences {
namespace {

class PrefsTest : public ::testing::Test {
 protected:
  // Declared before the store reference so the app is up when the default store is fetched. These
  // tests use no pictures, so the catalogue stays closed.
  engine::testing::HeadlessApp app{{.openCatalogue = false}};
  engine::KeyValueStore& store = engine::KeyValueStore::Default();
};

TEST_F(PrefsTest, FreshInstallSwitchesReadOnAndAreStored) {
  // Has to come before GetStatus, which creates the key.
  EXPECT_FALSE(store.HasKey("music"));
  EXPECT_TRUE(PlayerPrefsHandler::GetStatus(PrefsAttribute::MusicStatus));
  // The fallback of -1 shows that the 1 was really stored and is not just a default.
  EXPECT_EQ(store.GetInt("music", -1), 1);
  // The value 2 shows that a switch is on only at exactly 1, not at any non-zero number.
  for (int stored : {0, 2}) {
    store.SetInt("sounds", stored);
    EXPECT_FALSE(PlayerPrefsHandler::GetStatus(PrefsAttribute::SoundsStatus)) << stored;
  }
}

TEST_F(PrefsTest, CompletedGamesAppendWithHashesAndSplitKeepingTheEmptyHead) {
  EXPECT_TRUE(PlayerPrefsHandler::GetDailyPathCompletedGames().empty());
  PlayerPrefsHandler::AddDailyPathCompletedGame("gid3");
  PlayerPrefsHandler::AddDailyPathCompletedGame("gid17");
  EXPECT_EQ(store.GetString("daily_path_completed_games"), "#gid3#gid17");
  EXPECT_EQ(PlayerPrefsHandler::GetDailyPathCompletedGames(),
            (std::vector<std::string>{"", "gid3", "gid17"}));
}

TEST_F(PrefsTest, LoginStatusNeedsWellFormedJson) {
  std::vector<std::string> errors;
  // The sink writes to a local list by reference, so it is removed at the end of the test, before
  // that list goes away.
  int sink = engine::log::AddSink([&](engine::log::Level l, std::string_view m) {
    if (l == engine::log::Level::Error) errors.emplace_back(m);
  });
  EXPECT_FALSE(PlayerPrefsHandler::GetLoginStatus());
  PlayerPrefsHandler::SaveLoginDetails("{}");
  EXPECT_TRUE(PlayerPrefsHandler::GetLoginStatus());
  PlayerPrefsHandler::SaveLoginDetails("not json");
  EXPECT_FALSE(PlayerPrefsHandler::GetLoginStatus());
  // Two of the three status reads fail, but only the malformed text logs an error; missing details
  // are a normal state.
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(PlayerPrefsHandler::GetLoginDetails(), "not json");  // left unchanged
  engine::log::RemoveSink(sink);
}

TEST_F(PrefsTest, LaunchCounterWrapsFromTheLargestInt) {
  PlayerPrefsHandler::IncrementAppLaunchCounter();
  EXPECT_EQ(PlayerPrefsHandler::GetAppLaunchCount(), 1);
  // Planted directly, since reaching the limit by counting launches is not practical.
  store.SetInt("app_launch_count", INT_MAX);
  PlayerPrefsHandler::IncrementAppLaunchCounter();
  EXPECT_EQ(PlayerPrefsHandler::GetAppLaunchCount(), 1);
}

TEST_F(PrefsTest, CompletedFlagAndGeneratedPath) {
  EXPECT_FALSE(PlayerPrefsHandler::GetDailyPathCompletedFlag());
  // Storing false must look the same to the reader as never having stored the flag.
  PlayerPrefsHandler::SetDailyPathCompletedFlag(false);
  EXPECT_FALSE(PlayerPrefsHandler::GetDailyPathCompletedFlag());
  PlayerPrefsHandler::SetDailyPathCompletedFlag(true);
  EXPECT_TRUE(PlayerPrefsHandler::GetDailyPathCompletedFlag());

  EXPECT_FALSE(PlayerPrefsHandler::GetDailyPathGeneratedData().has_value());
  PlayerPrefsHandler::SaveDailyPathGeneratedData("{\"date\":\"x\"}");
  EXPECT_EQ(PlayerPrefsHandler::GetDailyPathGeneratedData().value(), "{\"date\":\"x\"}");
  PlayerPrefsHandler::DeleteDailyPathGeneratedData();
  EXPECT_FALSE(PlayerPrefsHandler::GetDailyPathGeneratedData().has_value());
}

TEST_F(PrefsTest, SavedSwitchesSurviveARestart) {
  PlayerPrefsHandler::SetPrefValue(PrefsAttribute::MusicStatus, 0);
  // The directory must remain for the second app, which opens the same data as a restart would.
  app.KeepDataDir();
  auto dir = app.dataDir();
  {
    // The inner block ends this second app before its data directory is deleted below.
    engine::testing::HeadlessApp restarted{{.openCatalogue = false, .dataDir = dir}};
    EXPECT_FALSE(PlayerPrefsHandler::GetStatus(PrefsAttribute::MusicStatus));
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Zentaly::MainApp::PlayerPreferences
