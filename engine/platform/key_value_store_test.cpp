/*
 * Tests the preferences store against real files in a temporary folder. The usual pattern is to
 * set values, save, and open a second store on the same path, so that what is checked came from
 * the file and not from memory. Other tests plant unusable files and check that they are moved
 * aside and that the path can be saved to again. The last one kills a saving process again and
 * again to check that a save is all or nothing.
 */
#include "engine/platform/key_value_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "engine/platform/test_support.h"

namespace engine {
namespace {

using testing_net::LogCapture;
using testing_net::TempDir;

// Gives each test a folder of its own; File() need not exist until a test writes or saves it.
class KeyValueStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return dir / "preferences.json"; }
  // The temporary stream is closed at the end of the statement, so the text is complete before a
  // store opens the file.
  void WriteRaw(const std::string& text) { std::ofstream(File(), std::ios::binary) << text; }
  std::vector<std::filesystem::path> MovedAside() const {
    std::vector<std::filesystem::path> out;
    for (auto& entry : std::filesystem::directory_iterator(dir.path()))
      if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
        out.push_back(entry.path());
    return out;
  }
  TempDir dir;
};

TEST_F(KeyValueStoreTest, SavedValuesSurviveReopeningAndUnsavedOnesDoNot) {
  {
    // The inner scope drops this store with a deletion still unsaved; since nothing is written on
    // destruction, music must be back when the file is reopened.
    KeyValueStore s(File());
    s.SetInt("music", 1);
    s.SetString("login_details", R"({"username":"Ann"})");
    s.SetInt("app_launch_count", 2147483647);
    ASSERT_TRUE(s.Save());
    // A deletion without a save reaches the disk only with the next save.
    s.DeleteKey("music");
  }
  KeyValueStore s(File());
  // The default of 7 differs from the saved 1, so a lost key could not go unnoticed.
  EXPECT_EQ(s.GetInt("music", 7), 1);
  EXPECT_EQ(s.GetString("login_details"), R"({"username":"Ann"})");
  EXPECT_EQ(s.GetInt("app_launch_count"), 2147483647);
  s.DeleteKey("music");
  s.Save();
  EXPECT_FALSE(KeyValueStore(File()).HasKey("music"));
  s.DeleteAll();
  s.Save();
  EXPECT_FALSE(KeyValueStore(File()).HasKey("login_details"));
}

TEST_F(KeyValueStoreTest, TypesDoNotLeakIntoEachOther) {
  KeyValueStore s(File());
  s.SetInt("n", 5);
  s.SetString("t", "5");
  EXPECT_EQ(s.GetString("n", "none"), "none");
  EXPECT_EQ(s.GetInt("t", -1), -1);
  EXPECT_FALSE(s.FindString("n"));
  EXPECT_FALSE(s.FindString("missing"));
  EXPECT_EQ(s.FindString("t"), "5");
  // Setting the other type replaces the value under the key, so the integer 5 is gone afterwards.
  s.SetString("n", "now text");
  EXPECT_EQ(s.GetInt("n", -1), -1);
}

TEST_F(KeyValueStoreTest, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
  // The array and the quoted text are well-formed JSON but not objects; the other three fail to
  // parse, the empty file among them.
  const std::string broken[] = {"{\"music\": 1", "[1, 2]", "", "\x01\x02garbage", "\"text\""};
  for (auto& text : broken) {
    WriteRaw(text);
    LogCapture logs;
    KeyValueStore s(File());
    EXPECT_FALSE(s.HasKey("music")) << text;
    EXPECT_TRUE(logs.Contains(log::Level::Warning, "moved it to")) << text;
    ASSERT_FALSE(s.movedAside().empty()) << text;
    EXPECT_EQ(files::ReadFile(s.movedAside()), text) << "the old content is kept aside";
    EXPECT_FALSE(std::filesystem::exists(File()));
    s.SetInt("music", 0);
    ASSERT_TRUE(s.Save());
    // The saved 0 is told apart from a missing key by the default of 9.
    EXPECT_EQ(KeyValueStore(File()).GetInt("music", 9), 0);
  }
  // The loop can finish within one second, in which case the stamps are equal and only the numeric
  // suffix keeps the names apart.
  EXPECT_EQ(MovedAside().size(), std::size(broken)) << "each broken file kept under its own name";
}

TEST_F(KeyValueStoreTest, OnlyARegularFileOfSaneSizeIsReadTheRestIsMovedAside) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
  };
  const Case cases[] = {
      // Opening a FIFO without a writer would wait for ever.
      {"a FIFO", [](auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
      // Reading an endless device would not stop before memory runs out.
      {"a link to an endless device", [](auto& f) { std::filesystem::create_symlink("/dev/zero", f); }},
      {"a folder", [](auto& f) { std::filesystem::create_directory(f); }},
      {"well-formed but far too large",
       [](auto& f) {
         // The padding alone is 4194304 bytes, the whole limit, so the text around it takes the
         // file over.
         std::ofstream(f) << "{\"music\": 1, \"pad\": \"" << std::string(KeyValueStore::kMaxFileBytes, 'x')
                          << "\"}";
       }},
  };
  for (const auto& c : cases) {
    // Clears what the previous case saved, since mkfifo and the calls that create a link or a
    // folder need a free name.
    std::filesystem::remove_all(File());
    c.make(File());
    LogCapture logs;
    KeyValueStore s(File());
    EXPECT_FALSE(s.HasKey("music")) << c.what;
    EXPECT_TRUE(logs.Contains(log::Level::Warning, "moved it to")) << c.what;
    s.SetInt("music", 0);
    // Saving works even where a folder or FIFO stood, because the load renamed it and freed the
    // path.
    ASSERT_TRUE(s.Save()) << c.what;
    EXPECT_EQ(KeyValueStore(File()).GetInt("music", 9), 0) << c.what;
  }
  // A link to a regular file is still followed.
  std::filesystem::path real = dir / "elsewhere.json";
  std::ofstream(real) << R"({"music": 0})";
  std::filesystem::remove_all(File());
  // The store must look at what the link points to, not refuse it for being a link; 0 instead of
  // the default 9 shows that the target was read.
  std::filesystem::create_symlink(real, File());
  EXPECT_EQ(KeyValueStore(File()).GetInt("music", 9), 0);
}

TEST_F(KeyValueStoreTest, ValuesOfOtherTypesAreDroppedWithAWarning) {
  // Mixes three usable values with four that are not: an array, a fraction, an integer beyond int
  // and a null.
  WriteRaw(R"({"a": 1, "b": "x", "c": [1], "d": 1.5, "e": 99999999999, "f": null, "g": -3})");
  LogCapture logs;
  KeyValueStore s(File());
  EXPECT_EQ(s.GetInt("a"), 1);
  EXPECT_EQ(s.GetString("b"), "x");
  EXPECT_EQ(s.GetInt("g"), -3);
  for (const char* k : {"c", "d", "e", "f"}) EXPECT_FALSE(s.HasKey(k)) << k;
  EXPECT_TRUE(logs.Contains(log::Level::Warning, "\"e\""));
  // One bad value costs only its own key; the file itself stays in place.
  EXPECT_TRUE(MovedAside().empty());
}

TEST_F(KeyValueStoreTest, StringsWithAnyContentRoundTrip) {
  // The last value is given its length of 10, since a plain literal would end at the NUL and leave
  // only "nul".
  const std::string values[] = {
      "", "#gid3#gid17", "line\r\nbreak", "quote \" and \\", "é ü 你好", std::string("nul\0inside", 10)};
  KeyValueStore s(File());
  for (size_t i = 0; i < std::size(values); ++i) s.SetString("k" + std::to_string(i), values[i]);
  ASSERT_TRUE(s.Save());
  KeyValueStore back(File());
  for (size_t i = 0; i < std::size(values); ++i)
    EXPECT_EQ(back.GetString("k" + std::to_string(i)), values[i]);
}

TEST_F(KeyValueStoreTest, SaveIntoAnUnwritablePlaceFailsWithALoggedError) {
  // A regular file in the place of the parent folder makes the save fail even for root, which
  // permission bits would not stop.
  std::filesystem::path blocked = dir / "file-not-folder";
  std::ofstream(blocked) << "x";
  KeyValueStore s(blocked / "preferences.json");
  s.SetInt("a", 1);
  LogCapture logs;
  EXPECT_FALSE(s.Save());
  EXPECT_TRUE(logs.Contains(log::Level::Error, "could not be saved"));
}

TEST_F(KeyValueStoreTest, DefaultStoreFollowsTheDataFolder) {
  TempDir other;
  Settings::Instance().Set(Settings::kDataDir, dir.path().string());
  KeyValueStore::Default().SetInt("x", 1);
  KeyValueStore::Default().Save();
  Settings::Instance().Set(Settings::kDataDir, other.path().string());
  // The data folder now differs from the open store's path, so Default opens a new store, which
  // finds no file there.
  EXPECT_FALSE(KeyValueStore::Default().HasKey("x"));
  EXPECT_EQ(KeyValueStore::Default().file(), other.path() / KeyValueStore::kFileName);
  Settings::Instance().Set(Settings::kDataDir, dir.path().string());
  // Going back opens the first folder again, and x comes from the file saved there.
  EXPECT_EQ(KeyValueStore::Default().GetInt("x"), 1);
  // The store and the setting outlive the test, so both are cleared for the tests that follow.
  KeyValueStore::ResetDefault();
  Settings::Instance().Unset(Settings::kDataDir);
}

// A child saves in a tight loop and reports each completed save; it is killed at a random
// point. The file must always parse, and hold at least everything a completed save wrote.
TEST_F(KeyValueStoreTest, SurvivesAProcessKilledAtRandomPointsDuringSaves) {
  // The fixed seed repeats the number of saves awaited in each round; the exact moment of the kill
  // still varies.
  std::mt19937 rng(1234);
  int lastConfirmed = -1;
  for (int round = 0; round < 25; ++round) {
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    // Numbering goes on from the last round, so the keys k0, k1 and so on form one sequence
    // without gaps across all children.
    int start = lastConfirmed + 1;
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(report[0]);
      // The child loads what earlier rounds saved, so each of its saves rewrites all those keys
      // too and a loss would show in the check below.
      KeyValueStore s(File());
      for (int i = start;; ++i) {
        s.SetInt("counter", i);
        s.SetString("k" + std::to_string(i), std::string(static_cast<size_t>(i % 50), 'v'));
        // _exit skips exit handlers and does not flush buffers copied from the parent. The codes 2
        // and 3 tell a failed save from a failed report.
        if (!s.Save()) ::_exit(2);
        // Sent only after Save has returned true, so a number read by the parent stands for a
        // completed save.
        if (::write(report[1], &i, sizeof i) != sizeof i) ::_exit(3);
      }
    }
    ::close(report[1]);
    // The parent has closed its own write end, so once the child is dead and the pipe is drained,
    // read returns 0 and the later loop ends.
    int wanted = std::uniform_int_distribution<int>(1, 40)(rng);
    for (int got = 0; got < wanted; ++got) {
      int i = 0;
      ASSERT_EQ(::read(report[0], &i, sizeof i), static_cast<ssize_t>(sizeof i));
      lastConfirmed = i;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Saves the child confirmed after our last read also count.
    int i = 0;
    while (::read(report[0], &i, sizeof i) == static_cast<ssize_t>(sizeof i)) lastConfirmed = i;
    ::close(report[0]);
    // A child that left through _exit was not ended by a signal, so a failed save or report is
    // caught here.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own: " << status;

    auto text = files::ReadFile(File());
    ASSERT_TRUE(text);
    // Checked on the raw text before a store opens it, since opening would move a torn file aside.
    ASSERT_TRUE(nlohmann::json::accept(*text)) << "torn file in round " << round;
    LogCapture logs;
    KeyValueStore s(File());
    EXPECT_TRUE(s.movedAside().empty());
    // The counter may be ahead: if the child dies after saving 13 but before reporting it, the
    // last confirmed number is 12 and the file holds 13.
    EXPECT_GE(s.GetInt("counter", -1), lastConfirmed);
    for (int k = 0; k <= lastConfirmed; ++k)
      ASSERT_EQ(s.GetString("k" + std::to_string(k), "missing"),
                std::string(static_cast<size_t>(k % 50), 'v'))
          << "lost key k" << k << " in round " << round;
    // Takes in such an unreported save, so the next child starts one past what the file really
    // holds.
    lastConfirmed = s.GetInt("counter");
  }
  // Temporary files of interrupted saves are cleared when the store opens.
  KeyValueStore s(File());
  // Runs after the store above is opened, because it is the load that removes leftovers, including
  // those of the last kill.
  for (auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace engine
