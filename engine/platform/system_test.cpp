/*
 * Checks the desktop side of the system services: opening links and documents, alerts, store
 * calls, device facts and expansion files. The opener and alert fixtures pass nullptr to the
 * global setter, which puts a recorder in place, so a test reads back what would have been started
 * or shown. They do it again on the way out, so one test's recorder does not reach the next. Alert
 * answers arrive through the engine, so those tests must step a frame before they look at a
 * result.
 */
#include "engine/platform/system.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/settings.h"
#include "engine/platform/test_support.h"

namespace engine::system {
namespace {

using testing_net::TempDir;

// Has no members: it exists so that a callback can be bound to a component's lifetime.
struct Owner : Component {};

class OpenerTest : public ::testing::Test {
 protected:
  OpenerTest() { SetOpener(nullptr); }
  ~OpenerTest() override { SetOpener(nullptr); }
  RecordingOpener& rec() { return *Recorder(); }
};

// The recorded run must have exactly two elements. Quotes, spaces, semicolons and the NUL-free
// shell characters stay inside the second one, so no shell splits or expands the link. The
// upper-case scheme shows that the scheme is matched without regard to case and that the link is
// passed on unchanged.
TEST_F(OpenerTest, LinkIsPassedToXdgOpenAsOneArgument) {
  const std::string links[] = {
      "https://example.org/a b\"c';rm -rf ~;$(id)`x`|y&z",
      "mailto:help@example.org?subject=FeedBack-Zentaly&body=Hi%20there",
      "HTTP://EXAMPLE.ORG/",
  };
  for (auto& link : links) {
    rec().runs.clear();
    EXPECT_TRUE(OpenURL(link)) << link;
    // Must be an ASSERT, since the next line indexes runs[0].
    ASSERT_EQ(rec().runs.size(), 1u);
    EXPECT_EQ(rec().runs[0], (std::vector<std::string>{"xdg-open", link}));
  }
}

TEST_F(OpenerTest, OtherSchemesAndControlCharactersAreRefused) {
  const std::string refused[] = {"file:///etc/passwd",
                                 "javascript:alert(1)",
                                 "",
                                 "--help",
                                 "market://details?id=x",
                                 "https://example.org/\nsecond",
                                 std::string("https://a\0b", 11),
                                 "ftp://x"};
  for (auto& link : refused) {
    // A new capture for each link, so a message logged for an earlier one cannot satisfy the
    // check.
    testing_net::LogCapture logs;
    EXPECT_FALSE(OpenURL(link)) << link;
    EXPECT_TRUE(logs.Contains(log::Level::Error, "Refusing")) << link;
  }
  EXPECT_TRUE(rec().runs.empty());
}

TEST_F(OpenerTest, DocumentsOpenByAbsolutePathAndMissingOnesAreLogged) {
  TempDir dir;
  // The temporary stream closes at the end of this statement, so the file exists before it is
  // opened. Its name starts with a dash, but the argument starts with the folder's path and cannot
  // be taken for an option.
  std::ofstream(dir / "-sheet;x.pdf") << "%PDF";
  EXPECT_TRUE(OpenDocument(dir / "-sheet;x.pdf"));
  ASSERT_EQ(rec().runs.size(), 1u);
  EXPECT_EQ(rec().runs[0], (std::vector<std::string>{"xdg-open", (dir / "-sheet;x.pdf").string()}));

  testing_net::LogCapture logs;
  EXPECT_FALSE(OpenDocument(dir / "gone.pdf"));
  EXPECT_FALSE(OpenDocument(""));
  EXPECT_FALSE(OpenDocument(dir.path()));  // a folder is not a document
  // Still the one run from the first document: the three refusals started nothing.
  EXPECT_EQ(rec().runs.size(), 1u);
  EXPECT_TRUE(logs.Contains(log::Level::Error, "Document not found"));
}

// Uses the real opener. The last case names the standard "true" command without a folder, so it
// has to be found through the search path.
TEST(XdgOpenerTest, ReportsAProgramThatCannotBeStarted) {
  XdgOpener opener;
  EXPECT_FALSE(opener.Run({"/nonexistent/zentaly-no-such-program", "x"}));
  EXPECT_FALSE(opener.Run({}));
  EXPECT_TRUE(opener.Run({"true"}));
}

class AlertTest : public ::testing::Test {
 protected:
  AlertTest() { Alert::SetPresenter(nullptr); }
  ~AlertTest() override { Alert::SetPresenter(nullptr); }
  // Members are built before the fixture's constructor body and destroyed after its destructor
  // body, so the engine is alive during both presenter resets.
  Engine e;
};

TEST_F(AlertTest, AnswersComeOnTheNextFrameInScriptedOrder) {
  RecordingAlert& rec = *Alert::Recorder();
  // Two scripted answers for three alerts: the first two take true and false, and the third falls
  // back to defaultAnswer, giving true, false, true.
  rec.scripted = {true, false};
  rec.defaultAnswer = true;
  std::vector<bool> answers;
  for (int i = 0; i < 3; ++i)
    Alert::Show("Rate us", "Do you like it?", "Yes", "Later", [&](bool yes) { answers.push_back(yes); });
  // The callbacks must not run inside Show(); they wait for the step below.
  EXPECT_TRUE(answers.empty());
  e.Step(1 / 60.f);
  EXPECT_EQ(answers, (std::vector<bool>{true, false, true}));
  ASSERT_EQ(rec.shown.size(), 3u);
  EXPECT_EQ(rec.shown[0].title, "Rate us");
  EXPECT_EQ(rec.shown[0].no, "Later");
}

TEST_F(AlertTest, AnswerBoundToADestroyedOwnerIsDropped) {
  auto& owner = e.NewObject("o").AddComponent<Owner>();
  bool called = false;
  Alert::Show("t", "m", "y", "n", owner.BindFn([&](bool) { called = true; }));
  // Destroyed after Show() but before the step that would deliver the answer, so the bound
  // callback finds its owner gone.
  e.Destroy(&owner.object());
  e.Step(1 / 60.f);
  EXPECT_FALSE(called);
}

TEST(StoreTest, ReviewAndStorePageAreRecordedNoOps) {
  Settings::Instance().Set(Settings::kStoreLinkPrefix, "market://details?id=");
  // The recorded calls add up over the whole process, so the test copies them first and compares
  // differences.
  StoreCalls before = RecordedStoreCalls();
  SetOpener(nullptr);
  RequestStoreReview();
  OpenStorePage();
  EXPECT_EQ(RecordedStoreCalls().reviewRequests, before.reviewRequests + 1);
  ASSERT_EQ(RecordedStoreCalls().pagesOpened.size(), before.pagesOpened.size() + 1);
  EXPECT_EQ(RecordedStoreCalls().pagesOpened.back(), "market://details?id=" + PackageId());
  EXPECT_TRUE(Recorder()->runs.empty()) << "nothing opens on the desktop";
  // Settings are shared by the process; the prefix is removed so later tests do not see it.
  Settings::Instance().Unset(Settings::kStoreLinkPrefix);
}

TEST(AppFactsTest, DesktopIsNotAStoreInstall) {
  EXPECT_FALSE(IsStoreInstall());
  EXPECT_EQ(InstallModeName(GetInstallMode()), "Desktop");
  EXPECT_EQ(ProductName(), "Zentaly");
  EXPECT_FALSE(Version().empty());
  EXPECT_NE(Version(), "0.0.0") << "the build passes the project version";
}

TEST(DeviceFactsTest, ParsesTheSystemsTexts) {
  EXPECT_EQ(ProcessorFromCpuinfo("processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) "
                                 "i5-8250U CPU @ 1.60GHz\nflags\t\t: fpu\n"),
            "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz");
  // With no "model name" line, "Model" wins over "Hardware" although it comes later in the text.
  EXPECT_EQ(ProcessorFromCpuinfo("processor\t: 0\nBogoMIPS\t: 108.00\n\nHardware\t: BCM2835\nModel\t\t: "
                                 "Raspberry Pi 4 Model B Rev 1.4\n"),
            "Raspberry Pi 4 Model B Rev 1.4");
  EXPECT_EQ(ProcessorFromCpuinfo(""), "");
  // Kilobytes divided by 1024 and cut to a whole number: 16318480 / 1024 = 15936.02, so 15936.
  EXPECT_EQ(MemoryMBFromMeminfo("MemTotal:       16318480 kB\nMemFree:  1 kB\n"), 15936);
  EXPECT_EQ(MemoryMBFromMeminfo("garbage"), 0);
  EXPECT_EQ(
      PrettyNameFromOsRelease("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"),
      "Debian GNU/Linux 12 (bookworm)");
  // Without PRETTY_NAME the plain NAME is used, and quotes are optional.
  EXPECT_EQ(PrettyNameFromOsRelease("NAME=Alpine\nID=alpine\n"), "Alpine");

  // These values come from the machine running the test, so they are checked for presence, not for
  // content.
  DeviceInfo info = GetDeviceInfo();
  EXPECT_FALSE(info.model.empty());
  EXPECT_FALSE(info.processor.empty());
  EXPECT_FALSE(info.operatingSystem.empty());
  EXPECT_GT(info.memoryMB, 0);
}

TEST(ExpansionFilesTest, DesktopHasTheMainFileAtOnce) {
  DesktopExpansionFiles desktop;
  EXPECT_TRUE(desktop.IsAvailable());
  EXPECT_TRUE(desktop.Folder());
  EXPECT_TRUE(desktop.MainFilePath());
}

TEST(ExpansionFilesTest, SimulatedFetchReportsProgressAndTheFileArrives) {
  SimulatedExpansionFiles sim;
  EXPECT_FALSE(sim.MainFilePath());
  sim.Advance(0.5f);  // nothing happens before a fetch starts
  EXPECT_EQ(sim.fraction, 0);
  std::vector<float> seen;
  sim.progress.Add([&](float f) { seen.push_back(f); });
  sim.Fetch();
  sim.Advance(0.4f);
  EXPECT_FALSE(sim.MainFilePath());
  sim.Advance(1.0f);
  // The last report is exactly 1.0, not 0.4 + 1.0 = 1.4, and the Advance() before Fetch() left no
  // entry.
  EXPECT_EQ(seen, (std::vector<float>{0.4f, 1.0f}));
  ASSERT_TRUE(sim.MainFilePath());
  EXPECT_EQ(sim.fetchCount, 1);

  SimulatedExpansionFiles noStorage;
  noStorage.storageAvailable = false;
  EXPECT_FALSE(noStorage.Folder());
}

}  // namespace
}  // namespace engine::system
