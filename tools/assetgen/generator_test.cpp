// Runs the generator on a small content tree: what changed is rebuilt and nothing else,
// game folders add list entries and pictures, and broken content fails the run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Creates the parent folders and replaces any earlier content. The stream is a temporary, so the
// file is flushed and closed before the next statement runs.
void Write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

// Parses with exceptions off: a missing or broken file gives a discarded value, not a throw.
nlohmann::json Read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return nlohmann::json::parse(s.str(), nullptr, false);
}

// Gives each test its own source tree, output folder and log under one temporary root. Tests
// change the sources with Write, call Run, then look at the output or the log.
class Generator : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("assetgen_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted earlier run may have left under the same name; a path that does
    // not exist is no error.
    fs::remove_all(root_);
    src_ = root_ / "src";
    out_ = root_ / "catalogue";
    fs::path content = src_ / "content";
    Write(content / "pictures/picture_names.json",
          R"({"allImages": [{"name": "fruits_apple_1_green_#_eat"}, {"name": "fruits_apple_2_red_#_eat"}],
              "realImages": {"Fruits": ["apple"]}})");
    // The project's own art table is used, so the two apples are drawn from real entries and not
    // from a made-up table.
    fs::copy_file(fs::path(ASSETGEN_SOURCE_DIR) / "content/pictures/art_table.json",
                  content / "pictures/art_table.json");
    // Writing a placeholder is what creates the drawings folder, which otherwise holds nothing
    // here.
    Write(content / "pictures/drawings/.keep", "");
    Write(content / "words/adjective_images.json",
          R"({"C48Fish": {"folder": "Adjectives/C48Fish", "lists": [["fish_whale_1_yellow_#_swim"]]}})");
    Write(content / "words/singular_plural.json", R"({"words": {"fox": "foxes"}})");
    Write(content / "narration/words.json", R"({"ObjectSounds/apple_Nubo": "apple"})");
    Write(
        content / "lists/CategoryButtons.json",
        R"({"buttons": [{"title": "", "imageName": "", "jsonFile": ""}, {"title": "Matching", "imageName": "category_matching", "jsonFile": "Matching"}]})");
    Write(content / "lists/GameButtons_Matching.json",
          R"({"categorySettings": {"bgSound": "", "categorySound": ""}, "buttons": []})");
    Write(content / "lists/button_art.json", "{}");
    Write(content / "lists/Worksheets/Categories_Worksheets.json", R"({"categoryList": []})");
  }
  void TearDown() override { fs::remove_all(root_); }

  // Runs the real program through the shell and returns its status, which the tests compare with
  // zero. Paths are quoted because they may contain spaces. Both output streams go to log.txt,
  // which is overwritten each time, so Log shows the latest run alone.
  int Run() {
    std::string cmd = std::string("'") + ASSETGEN_BINARY + "' --source '" + src_.string() + "' --out '" +
                      out_.string() + "' --art '" + ASSETGEN_ART_DIR + "' --font '" + ASSETGEN_FONT +
                      "' --jobs 4 > '" + (root_ / "log.txt").string() + "' 2>&1";
    return std::system(cmd.c_str());
  }
  std::string Log() {
    std::ifstream in(root_ / "log.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Keys are relative to the output folder, so they read like catalogue paths and two snapshots
  // can be compared directly.
  std::map<std::string, fs::file_time_type> Times() {
    std::map<std::string, fs::file_time_type> t;
    for (const auto& f : fs::recursive_directory_iterator(out_))
      if (f.is_regular_file()) t[fs::relative(f.path(), out_).string()] = f.last_write_time();
    return t;
  }
  bool InManifest(const std::string& id) {
    const nlohmann::json manifest = Read(out_ / "manifest.json");
    for (const auto& e : manifest["entries"])
      if (e["id"] == id) return true;
    return false;
  }

  fs::path root_, src_, out_;
};

TEST_F(Generator, SecondRunRebuildsOnlyWhatChanged) {
  ASSERT_EQ(Run(), 0) << Log();
  auto first = Times();
  // Makes sure the first run produced pictures; two empty snapshots would also compare equal.
  ASSERT_TRUE(first.contains("AllImages/fruits_apple_1_green_#_eat.png"));
  ASSERT_EQ(Run(), 0) << Log();
  EXPECT_EQ(Times(), first) << "an unchanged run rewrote files";

  Write(src_ / "content/narration/words.json", R"({"ObjectSounds/apple_Nubo": "an apple"})");
  ASSERT_EQ(Run(), 0) << Log();
  auto third = Times();
  for (const auto& [file, time] : first) {
    // Indexing adds a default time for a file that has vanished, so a deleted output counts as
    // changed and fails the comparison below.
    bool changed = third[file] != time;
    // One narration line was edited, so its sound file and the generator's state file are the two
    // that may differ.
    bool expected = file == "Audios/Game/ObjectSounds/apple_Nubo.wav" || file == ".assetgen-state.json";
    EXPECT_EQ(changed, expected) << file;
  }
}

// One game folder brings a list entry, a new object with a picture, and a spoken line. The checks
// then follow each of them to the list or manifest where it has to appear.
TEST_F(Generator, GameFoldersAddEntriesAndPictures) {
  Write(src_ / "games/matching/shadow/list_entries.json",
        R"({"Matching": [{"title": "Shadows", "imageName": "shadow", "prefabName": "Games/Matching/Shadow",
            "gameName": "Shadow", "gameType": "Free", "gameId": "gid7", "difficultyRating": 2}]})");
  Write(
      src_ / "games/matching/shadow/pictures.json",
      R"({"objects": {"kite": {"art": ["1fa81"], "color": "red"}}, "pictures": [{"folder": "Shadow", "names": ["kite"]}]})");
  Write(src_ / "games/matching/shadow/narration.json",
        R"({"Instructions/find the shadow_Nubo": "find the shadow"})");
  ASSERT_EQ(Run(), 0) << Log();
  auto list = Read(out_ / "Lists/GameButtons_Matching.json");
  ASSERT_EQ(list["buttons"].size(), 1u);
  EXPECT_EQ(list["buttons"][0]["gameId"], "gid7");
  EXPECT_TRUE(InManifest("GameButtons/shadow"));
  EXPECT_TRUE(InManifest("AllImages/Shadow/kite"));
  EXPECT_TRUE(InManifest("Audios/Game/Instructions/find the shadow_Nubo"));
}

TEST_F(Generator, BrokenContentFailsTheRunWithItsReason) {
  const std::string entry =
      R"({"title": "A", "imageName": "a", "prefabName": "P", "gameName": "A", "gameType": "Free", "gameId": "gid1", "difficultyRating": 1})";
  // Each case writes one file into an otherwise valid tree and names the text its failure must
  // log. The "spoken two ways" case, for instance, clashes with the "apple" line from SetUp. The
  // two icon messages match the wording in ArtTable::IconSvg, so rewording them there means
  // changing them here.
  struct Case {
    const char* what;
    fs::path file;
    std::string text;
    const char* message;
  } cases[] = {
      {"reused game id", "games/x/list_entries.json", R"({"Matching": [)" + entry + "," + entry + "]}",
       "gid1 is used twice"},
      {"entry without its fields", "games/x/list_entries.json", R"({"Matching": [{"title": "B"}]})",
       "prefabName"},
      {"list that does not exist", "games/x/list_entries.json", R"({"Nowhere": []})", "GameButtons_Nowhere"},
      {"key spoken two ways", "games/x/narration.json", R"({"ObjectSounds/apple_Nubo": "pear"})",
       "already spoken"},
      {"key leaving the catalogue", "games/x/narration.json", R"({"../escape_Nubo": "hi"})",
       "bad narration line"},
      {"broken JSON", "games/x/narration.json", "{", "not valid JSON"},
      {"icon the set lacks", "games/x/pictures.json",
       R"({"objects": {"zz-kite": {"art": ["fluent-emoji-flat:no-such-icon"]}}, "pictures": [{"folder": "X", "names": ["zz-kite"]}]})",
       "art missing: fluent-emoji-flat:no-such-icon"},
      {"icon the rasteriser cannot draw", "games/x/pictures.json",
       R"({"objects": {"zz-rocket": {"art": ["noto:rocket"]}}, "pictures": [{"folder": "X", "names": ["zz-rocket"]}]})",
       "which the rasteriser cannot draw"},
  };
  for (const auto& c : cases) {
    // Removes the previous case's folder, so that its fault cannot be what makes this run fail.
    fs::remove_all(src_ / "games");
    Write(src_ / c.file, c.text);
    EXPECT_NE(Run(), 0) << c.what;
    // A non-zero status alone could come from some other failure, so the log must also hold the
    // expected reason.
    EXPECT_NE(Log().find(c.message), std::string::npos) << c.what << ": " << Log();
    EXPECT_FALSE(fs::exists(root_ / "escape_Nubo.wav")) << c.what;
  }
}

}  // namespace
