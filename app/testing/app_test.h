#pragma once

// The app-wide end-to-end fixture: the app as main() builds it, on the headless engine with a
// strict catalogue (a request for a missing asset is recorded), driven as a child would drive
// it. A family's game test derives from it and plays:
//
//   class MyGameTest : public Zentaly::Testing::AppTest {};
//   TEST_F(MyGameTest, PlaysToVictory) {
//     ASSERT_TRUE(OpenGame("Matching", "B5_MatchToys"));   // main screen -> category -> list -> tap
//     ... drag and tap with app().Drag / app().Tap, check Heard("apple_Nubo") ...
//     Screenshot("match_toys");                           // build/screenshots/match_toys.png
//     ASSERT_TRUE(ReturnsToList());                       // the victory leads back to the list
//     ExpectNoMissingAssets();
//   }
//
// SetUp starts the app on the built catalogue (or skips the test when the build made none)
// and waits for the main screen. A test on other content overrides CatalogueDir() (a
// CatalogueCopy's folder), or StartsInSetUp() to return false and calls StartApp() itself.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// What nearly every end-to-end test reaches for: the host, the scenes, the recorded audio.
#include "core/game_host/game_loader.h"
#include "core/scenes/scene_handler.h"
#include "core/scenes/touch_block_handler.h"
#include "engine/audio/null_audio_device.h"
#include "engine/testing/headless_app.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "screens/categories/category_manager.h"
#include "screens/game_list/game_button_handler.h"
#include "screens/game_list/game_selection_handler.h"

namespace Zentaly::Testing {

// $ZENTALY_BUILD_DIR/screenshots/<name>.png, the folder made when missing.
std::string ScreenshotPath(const std::string& name);

// The text of a file of the built catalogue ("Lists/GameButtons_Matching.json").
std::string BuiltFile(const std::string& file);

// The word the narrator says for a picture name "<class>_<object>_<n>_...": the object field,
// cut at a '$', dashes read as blanks, and the digger called what a child calls it
// ("vehicles_jcb_1" -> "excavator", "fruits_water-melon_2" -> "water melon").
std::string ObjectWord(const std::string& picture);
// The clip of that word ("excavator_Nubo").
std::string WordClip(const std::string& picture);
// The clip of a letter picture "..._<n>": the n-th letter ("Capital_Letters_3" -> "c_Nubo").
std::string LetterClip(const std::string& picture);

// Whether the pictures of `obj` and of its active children lie wholly inside the view and
// clear of the game host's back button, both on screen.
::testing::AssertionResult InViewAndClearOfBack(engine::testing::HeadlessApp& app, engine::Object& obj);

// A point of `target`'s collider that no collider after it in `stack` covers, so that a tap
// there reaches it (a region of a picture under the later regions); the target's own
// position, with a test failure, when it has none.
engine::Vec3 UncoveredPoint(const std::vector<engine::Handle<engine::Object>>& stack, const engine::Object& target);

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Whether SetUp starts the app and waits for the main screen.
  virtual bool StartsInSetUp() { return true; }
  // The catalogue SetUp opens: the built one unless a test gives its own; empty skips the test.
  virtual std::string CatalogueDir();

  // Starts the app (a running one ends first). `beforeStart` runs once the data folder is in
  // place, before the first frame (the stored settings and records a test starts from);
  // `dataDir` reuses a folder, as a restart of the app would.
  void StartApp(const std::string& catalogueDir = {}, const std::function<void()>& beforeStart = {},
                const std::filesystem::path& dataDir = {});
  // Ends the app (before its catalogue or data folder goes away).
  void StopApp() { app_.reset(); }
  engine::testing::HeadlessApp& app() { return *app_; }
  bool started() const { return app_ != nullptr; }

  // Waits for a scene to be in with its entry transition lifted, then lets it settle.
  bool ReachScene(const std::string& name, float seconds = 10);

  // --- the way to a game, with taps and swipes ---
  // From the main screen: its menu page (the home page's play button slides there).
  void ShowMenuPage();
  // From the main screen: the category list, then the category that opens `listFile`
  // ("Matching", "Memory", ...), swiping the row until its button is in view; "SocialGames"
  // (the daily activities) through the menu page's own button.
  bool OpenCategory(const std::string& listFile);
  // On the game list: swipes the row until the entry that plays `gameName` is in view (the
  // one of template `prefabName` where several templates answer to one name).
  MainApp::GameSelection::GameButtonHandler* ScrollToEntry(const std::string& gameName,
                                                           const std::string& prefabName = "");
  // On the game list: scrolls to the entry and taps it; true at the frame the game scene has
  // opened (`GameLoader::Instance()->game()` is the game, its pictures may still be coming).
  bool OpenFromList(const std::string& gameName, const std::string& prefabName = "");
  // From the main screen: the category of `listFile`, then its entry `gameName`.
  bool OpenGame(const std::string& listFile, const std::string& gameName, const std::string& prefabName = "");
  // Waits for the game to hand back to its list (after the victory or the back button).
  bool ReturnsToList(float seconds = 15);
  // Leaves the game by the back key and waits for the list.
  bool LeaveByBack();
  // Leaves by the back key, then for `seconds` expects nothing more said in the game's
  // `voice` (clips ending in it), no completion praise and no victory: a story stopped by
  // back stays stopped.
  bool LeaveByBackAndStayQuiet(const std::string& voice, float seconds = 12.0f);

  // --- what the child hears and sees ---
  std::vector<std::string> Played();
  // The clips started since `mark` (a size of Played() taken earlier).
  std::vector<std::string> PlayedSince(size_t mark);
  bool Heard(const std::string& clip);
  int TimesHeard(const std::string& clip);
  bool HeardAnyOf(std::initializer_list<const char*> clips);
  bool HeardPrefix(const std::string& prefix);
  // One of the encouragements after a wrong move.
  bool HeardWrong();
  // One of the praises of a finished game.
  bool HeardCompletion();
  static bool IsWrongClip(const std::string& clip);
  static bool IsCompletionClip(const std::string& clip);
  // The host's victory overlay: its touch blocker dimmed over the stage.
  bool VictoryShown();
  // Writes build/screenshots/<name>.png.
  bool Screenshot(const std::string& name);
  void ExpectNoMissingAssets();

 private:
  std::unique_ptr<engine::testing::HeadlessApp> app_;
};

}  // namespace Zentaly::Testing
