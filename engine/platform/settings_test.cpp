/*
 * Checks the lookup order, the option forms, the fallbacks of the typed getters and the choice of
 * data folder. The tests build their own Settings objects, so their values do not reach
 * Settings::Instance(). The environment is shared by the whole process, so ScopedEnv changes it
 * and puts it back.
 */
#include "engine/platform/settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

namespace engine {
namespace {

// Sets an environment variable for one test and restores it after.
class ScopedEnv {
 public:
  // A null value removes the variable for the scope. The old text is copied because setenv may
  // invalidate the pointer that getenv returned. The name is kept as a pointer, so it must outlive
  // the object; the tests pass literals.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SettingsTest, CommandLineFormsAndFlags) {
  Settings s;
  const char* argv[] = {"zentaly",    "--account-base-url=https://a.example",
                        "--data-dir", "/tmp/d",
                        "--headless", "--fullscreen",
                        "--empty=",   "stray",
                        "-x"};
  // "stray" follows "--empty=", which already carries its value, so the word is skipped rather
  // than taken as one.
  s.ParseCommandLine(static_cast<int>(std::size(argv)), argv);
  EXPECT_EQ(s.Get("account-base-url"), "https://a.example");
  EXPECT_EQ(s.DataDir(), "/tmp/d");
  EXPECT_TRUE(s.GetBool("headless", false));
  EXPECT_TRUE(s.GetBool("fullscreen", false));
  EXPECT_EQ(s.Find("empty"), "");
  EXPECT_FALSE(s.Find("x"));
  EXPECT_FALSE(s.Find("stray"));
}

TEST(SettingsTest, CommandLineBeatsEnvironmentBeatsDefault) {
  ScopedEnv env("ZENTALY_SUPPORT_EMAIL", "env@example.org");
  Settings s;
  EXPECT_EQ(s.Get(Settings::kSupportEmail), "env@example.org");
  s.Set(Settings::kSupportEmail, "flag@example.org");
  EXPECT_EQ(s.Get(Settings::kSupportEmail), "flag@example.org");
  s.Unset(Settings::kSupportEmail);
  {
    // Hides the outer variable so the default shows; the outer value returns at the end of the
    // block.
    ScopedEnv none("ZENTALY_SUPPORT_EMAIL", nullptr);
    EXPECT_EQ(s.Get(Settings::kSupportEmail), "support@zentaly.invalid");
    s.RegisterDefault("video-base-url", "https://v.example");
    EXPECT_EQ(s.Get("video-base-url"), "https://v.example");
    s.Reset();
    EXPECT_FALSE(s.Find("video-base-url"));
    EXPECT_TRUE(s.Find(Settings::kSupportEmail)) << "platform defaults come back after a reset";
  }
  EXPECT_EQ(Settings::EnvironmentName("account-base-url"), "ZENTALY_ACCOUNT_BASE_URL");
}

TEST(SettingsTest, NumbersAndSwitchesThatDoNotParseFallBack) {
  Settings s;
  s.Set("n", "12");
  s.Set("bad", "12x");
  s.Set("on", "yes");
  s.Set("odd", "maybe");
  EXPECT_EQ(s.GetInt("n", 0), 12);
  EXPECT_EQ(s.GetInt("bad", 3), 3);
  EXPECT_EQ(s.GetInt("missing", 4), 4);
  EXPECT_TRUE(s.GetBool("on", false));
  EXPECT_FALSE(s.GetBool("odd", false));
}

TEST(SettingsTest, DataFolderFallsBackThroughTheUsersFolders) {
  // Cleared first, since a ZENTALY_DATA_DIR already in the environment would win over both folders
  // below.
  ScopedEnv noFlag("ZENTALY_DATA_DIR", nullptr);
  Settings s;
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg");
    EXPECT_EQ(s.DataDir(), "/xdg/zentaly");
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
    ScopedEnv home("HOME", "/home/kid");
    EXPECT_EQ(s.DataDir(), "/home/kid/.local/share/zentaly");
  }
  {
    ScopedEnv env("ZENTALY_DATA_DIR", "/from/env");
    EXPECT_EQ(s.DataDir(), "/from/env");
  }
}

}  // namespace
}  // namespace engine
