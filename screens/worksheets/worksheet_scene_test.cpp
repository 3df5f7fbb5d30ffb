/*
 * Drives the worksheet screen through the running app by taps, against a local test server, and
 * checks what the user sees and what lands on disk. The fixture keeps the data folder apart from
 * the app, so a second Launch finds the files of the first. One test follows browsing,
 * downloading, opening and failure; the next covers a hidden preview and a restart without a
 * server. The last needs no app and checks links and file names alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/testing/app_test.h"
#include "engine/platform/system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/main/parallax_handler.h"
#include "screens/web_test_server.h"
#include "screens/worksheets/worksheet_download_handler.h"
#include "screens/worksheets/worksheet_preview_handler.h"
#include "screens/worksheets/worksheets_handler.h"

namespace Zentaly::Screens {
namespace {

using MainApp::Worksheets::CategoriesHandler;
using MainApp::Worksheets::WorksheetDownloadHandler;
using MainApp::Worksheets::WorksheetPreviewHandler;
using MainApp::Worksheets::WorksheetsHandler;
using Mode = Testing::WebTestServer::Mode;
namespace fs = std::filesystem;

// A file big enough to arrive in many pieces, so progress shows before the end.
std::string FakePdf(char fill) { return "%PDF-1.4\n" + std::string(3 << 20, fill) + "\n%%EOF\n"; }

// Each test gets a fresh server and fresh temporary folders. The helpers wait out the animations,
// so a test can tap again straight after calling one.
class WorksheetSceneTest : public Testing::AppTest {
 protected:
  engine::testing::TempDir certs, data;
  std::unique_ptr<Testing::WebTestServer> server;

  void SetUp() override {
    // A skip here keeps the test body from running, but TearDown still runs, so it must not rely
    // on the server having been made.
    if (!fs::exists(engine::testing::BuiltCatalogueDir() / "manifest.json"))
      GTEST_SKIP() << "no built catalogue";
    server = std::make_unique<Testing::WebTestServer>(certs.path());
    // Index 9 is the first letter after "coloring_", so the three files are filled with f, a and v
    // and differ in content. Each is a little over 3 MiB.
    for (const char* name : {"coloring_fruits", "coloring_animals", "coloring_vehicles"})
      server->AddFile(std::string("worksheets/coloring/") + name + ".pdf", FakePdf(name[9]));
    // These are static and outlive the app, so a value left by an earlier test would change the
    // starting tab or page.
    MainApp::MainScreen::ParallaxHandler::_saveCurrentScreenIndex = 0;
    CategoriesHandler::_lastSelectedCategory = 0;
    if (auto* r = engine::system::Recorder()) r->runs.clear();
  }
  void TearDown() override {
    // The app stops while the server still exists, as the server member is destroyed only after
    // TearDown. Settings are reset last, once nothing uses them.
    StopApp();
    AppTest::TearDown();
    Testing::WebTestServer::ResetSettings();
  }

  // The app on a data folder that outlives it, as a restart would find it.
  void Launch() {
    StartApp({}, {}, data.path());
    app().KeepDataDir();
    // An ASSERT in a helper leaves only the helper. The test is marked failed but its body goes
    // on.
    ASSERT_TRUE(ReachScene("MainScene"));
  }

  bool WaitFor(const std::function<bool()>& done, int frames = 1500) {
    return Testing::StepWhileServing(app(), done, frames);
  }

  void OpenWorksheets() {
    ShowMenuPage();
    app().Tap(*app().Find("WorksheetsButton"));
    app().StepSeconds(0.8f);
    // A keypad stands between the menu and the worksheets; each digit is an object of its own,
    // such as "Digit1".
    for (char digit : std::string("1980")) app().Tap(*app().Find(std::string("Digit") + digit));
    ASSERT_TRUE(ReachScene("WorksheetScene"));
    app().StepSeconds(0.5f);
  }

  std::vector<engine::Object*> Tabs() { return app().Find("Tabs")->Find("Content")->children(); }
  std::vector<engine::Object*> Sheets() { return WorksheetsHandler::Instance()->scrollContent->children(); }
  std::string TabTitle(engine::Object* tab) {
    return tab->Find("Title")->GetComponent<engine::Text>()->text();
  }
  void TapTab(size_t i) {
    app().Tap(*Tabs()[i]->Find("Button"));
    app().StepSeconds(2.0f);
  }
  void OpenPreview(size_t i) {
    app().Tap(*Sheets()[i]->Find("MainPanel")->Find("Button"));
    // Longer than the preview's 0.35 second animation, during which touches are blocked. A shorter
    // wait could lose the next tap.
    app().StepSeconds(0.6f);
  }
  void ClosePreview() {
    app().Tap(*app().Find("PreviewCloseButton"));
    app().StepSeconds(0.6f);
  }
  // Reads the text on screen rather than the handler's state, so the checks cover the wiring of
  // the label too.
  std::string Label() {
    return app().Find("ActionButton")->Find("Text")->GetComponent<engine::Text>()->text();
  }
  std::string PreviewTitle() { return WorksheetPreviewHandler::Instance()->title->text(); }
  bool MessageShown() { return WorksheetPreviewHandler::Instance()->message->object().activeInHierarchy(); }
  // Lists whatever is in the folder, so a partly written file left there would raise the count. A
  // folder not yet created counts as empty.
  std::vector<std::string> StoredFiles() {
    std::vector<std::string> names;
    fs::path folder = data.path() / "Worksheets";
    if (fs::exists(folder))
      for (auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    return names;
  }
};

// Walks one visit from start to end: tabs, a good download, opening it, a download cut short, and
// the way back. Later counts build on earlier steps, so the order matters.
TEST_F(WorksheetSceneTest, TabsPreviewDownloadAndOpen) {
  Launch();
  OpenWorksheets();
  ASSERT_EQ(Tabs().size(), 4u);
  EXPECT_EQ(TabTitle(Tabs()[0]), "Tracing");
  EXPECT_GT(Sheets().size(), 0u);
  app().Screenshot(Testing::ScreenshotPath("worksheets_list"));

  // The second tab brings its own list.
  TapTab(1);
  EXPECT_EQ(CategoriesHandler::_lastSelectedCategory, 1);
  ASSERT_EQ(Sheets().size(), 3u);
  OpenPreview(0);
  EXPECT_EQ(PreviewTitle(), "Fruits");
  EXPECT_EQ(Label(), "Download");
  app().Screenshot(Testing::ScreenshotPath("worksheets_preview"));

  // Download: the button counts the percent, then reads "Open" without reopening.
  app().Tap(*app().Find("ActionButton"));
  // Records each change of the label while waiting, since the percentages are gone by the time
  // "Open" appears.
  std::vector<std::string> labels;
  ASSERT_TRUE(WaitFor([&] {
    if (labels.empty() || labels.back() != Label()) labels.push_back(Label());
    // Takes the picture only while a percentage is the second label recorded, not at each new
    // percentage.
    if (labels.back().find('%') != std::string::npos && labels.size() == 2)
      app().Screenshot(Testing::ScreenshotPath("worksheets_downloading"));
    return Label() == "Open";
  }));
  bool counted = false;
  // "Downloading..." has 14 characters, so the plain label does not count, while one such as
  // "Downloading...7%" with 16 does.
  for (const auto& l : labels)
    if (l.rfind("Downloading...", 0) == 0 && l.size() > 14 && l.back() == '%') counted = true;
  EXPECT_TRUE(counted) << labels.size();
  EXPECT_FALSE(MessageShown());
  ASSERT_EQ(StoredFiles().size(), 1u);
  // rfind at position 0 tests for a prefix. The hash behind the hyphen is left out of the check.
  EXPECT_EQ(StoredFiles()[0].rfind("coloring_fruits-", 0), 0u);

  // "Open" hands the stored file to the system's document viewer.
  app().Tap(*app().Find("ActionButton"));
  auto* opener = engine::system::Recorder();
  ASSERT_NE(opener, nullptr);
  // SetUp cleared the recorder, so the single run belongs to this tap; its last argument is the
  // file's path.
  ASSERT_EQ(opener->runs.size(), 1u);
  EXPECT_EQ(opener->runs[0].back(), (data.path() / "Worksheets" / StoredFiles()[0]).string());
  ClosePreview();

  // A failed download (the body stops half-way) tells so, offers "Download" again and
  // leaves nothing behind.
  server->SetMode("/files/", Mode::Cut);
  OpenPreview(1);
  app().Tap(*app().Find("ActionButton"));
  ASSERT_TRUE(WaitFor([&] { return MessageShown(); }));
  EXPECT_EQ(WorksheetPreviewHandler::Instance()->message->text(), WorksheetDownloadHandler::ServerError);
  EXPECT_EQ(Label(), "Download");
  // Still just the first worksheet: the cut download left neither a finished nor a partial file.
  EXPECT_EQ(StoredFiles().size(), 1u);
  app().Screenshot(Testing::ScreenshotPath("worksheets_download_failed"));
  ClosePreview();

  // Back to the main screen; the next visit starts at the first tab.
  app().Tap(*app().Find("BackButton"));
  ASSERT_TRUE(ReachScene("MainScene"));
  // Leaving by the back button resets the tab, although the second one was selected.
  EXPECT_EQ(CategoriesHandler::_lastSelectedCategory, 0);
  // The streamed message is built only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(app().missingAssets().empty()) << app().missingAssets().front();
}

// Stores two worksheets, the second with its preview closed, then starts again on the same data
// folder with no server to reach.
TEST_F(WorksheetSceneTest, AStoredWorksheetOpensAfterARestartWithoutTheNetwork) {
  Launch();
  OpenWorksheets();
  TapTab(1);
  OpenPreview(1);
  app().Tap(*app().Find("ActionButton"));
  ASSERT_TRUE(WaitFor([&] { return Label() == "Open"; }));

  // Hiding the panel during a download still stores the file, and that download's
  // progress never lands on the next preview's button.
  ClosePreview();
  OpenPreview(0);
  app().Tap(*app().Find("ActionButton"));
  // Two frames start the transfer but are meant to end before it does. Closing then drops the
  // completion callback, while progress reports go on and must be filtered by link.
  app().Step(2);
  ClosePreview();
  OpenPreview(1);
  EXPECT_EQ(PreviewTitle(), "Animals");
  // The disk is the only place to see this download end, as the preview now shows another
  // worksheet.
  ASSERT_TRUE(WaitFor(
      [&] { return WorksheetDownloadHandler::IsFileExists("worksheets/coloring/coloring_fruits.pdf"); }));
  EXPECT_EQ(StoredFiles().size(), 2u);
  // Gives late reports from the finished download time to arrive before the label is checked.
  app().Step(5);
  EXPECT_EQ(Label(), "Open");
  EXPECT_FALSE(MessageShown());
  ClosePreview();
  // Remembered so the end of the test can show that the restarted app sent this server nothing
  // more.
  int requests = server->Count("/files/");

  // Restarted with no server at all: the stored worksheets open, a new one fails.
  Testing::WebTestServer::PointAtNothing();
  Launch();
  OpenWorksheets();
  TapTab(1);
  OpenPreview(0);
  EXPECT_EQ(Label(), "Open");
  app().Tap(*app().Find("ActionButton"));
  // The first half never tapped "Open", so this is the only run recorded.
  ASSERT_EQ(engine::system::Recorder()->runs.size(), 1u);
  ClosePreview();
  TapTab(0);
  // This worksheet was not downloaded before, so its button has to try the network and fail.
  OpenPreview(0);
  EXPECT_EQ(Label(), "Download");
  app().Tap(*app().Find("ActionButton"));
  ASSERT_TRUE(WaitFor([&] { return MessageShown(); }));
  EXPECT_EQ(Label(), "Download");
  // The failed attempt adds nothing to the two files already stored.
  EXPECT_EQ(StoredFiles().size(), 2u);
  EXPECT_EQ(server->Count("/files/"), requests);
}

// Uses the static helpers only, so it needs neither the app nor a server.
TEST(WorksheetFiles, NamesComeFromTheLinkAndNeverCollide) {
  // The base ends in a slash on purpose: the resolved address must have one slash at the join, not
  // two.
  engine::Settings::Instance().Set(engine::Settings::kContentBaseUrl, "https://content.example/files/");
  EXPECT_EQ(WorksheetDownloadHandler::ResolveUrl("worksheets/a.pdf"),
            "https://content.example/files/worksheets/a.pdf");
  // An absolute link passes through unchanged, whatever the base is.
  EXPECT_EQ(WorksheetDownloadHandler::ResolveUrl("https://other.example/b.pdf"),
            "https://other.example/b.pdf");
  std::string a = WorksheetDownloadHandler::GetFileNameFromUrl("one/sheet.pdf");
  std::string b = WorksheetDownloadHandler::GetFileNameFromUrl("two/sheet.pdf");
  // Both links end in "sheet.pdf" but come from different folders. The hash covers the whole link,
  // so the stored names differ while both keep the readable "sheet-" start.
  EXPECT_NE(a, b);
  EXPECT_EQ(a.rfind("sheet-", 0), 0u);
  // A link ending in a slash, a parent folder step and an empty link name no file. The empty
  // result makes IsFileExists answer false and DownloadWorkSheet report an error.
  for (const char* bad : {"worksheets/", "worksheets/..", ""})
    EXPECT_EQ(WorksheetDownloadHandler::GetFileNameFromUrl(bad), "") << bad;
  // The settings are shared by the whole process, so the base must not stay behind for other
  // tests.
  engine::Settings::Instance().Unset(engine::Settings::kContentBaseUrl);
}

}  // namespace
}  // namespace Zentaly::Screens
