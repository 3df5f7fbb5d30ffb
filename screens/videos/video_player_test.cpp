/*
 * Runs the whole app without a display against a loopback server and follows social videos from
 * the list to playback and back. The fixture makes one real clip for the suite, and gives each
 * test its own copy of the catalogue, server and data folder. Tests start the app themselves with
 * Launch, after preparing the server or the folder. The server's request count shows whether a
 * clip was downloaded or came from the store.
 */
#include "engine/video/video_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "app/testing/app_test.h"
#include "app/testing/catalogue_copy.h"
#include "core/prefs/player_prefs_handler.h"
#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/videos/video_download_handler.h"
#include "screens/videos/video_player_handler.h"
#include "screens/web_test_server.h"

namespace Zentaly::Screens {
namespace {

using MainApp::Worksheets::VideoDownloadHandler;
using Mode = Testing::WebTestServer::Mode;
namespace fs = std::filesystem;

// Serves both as the entry's gameName and as the file's name on the server, so the two must match.
constexpr const char* kClip = "videos/brushing_teeth.mp4";
constexpr const char* kBroken = "videos/broken.mp4";

// The list that replaces the catalogue's own: one playable entry and one whose file is no video.
// Both use the image name video_story, which SetUp adds to the catalogue.
std::string SocialVideoList() {
  auto entry = [](const char* title, const char* link, const char* id) {
    return nlohmann::json{{"title", title},       {"imageName", "video_story"}, {"prefabName", "Video"},
                          {"gameName", link},     {"gameType", "Free"},         {"gameId", id},
                          {"difficultyRating", 1}};
  };
  nlohmann::json list = {{"categorySettings", {{"bgSound", ""}, {"categorySound", ""}}}};
  list["buttons"] = {entry("Brushing teeth", kClip, "sv1"), entry("Broken", kBroken, "sv2")};
  return list.dump();
}

class SocialVideoTest : public Testing::AppTest {
 protected:
  // Makes a four-second clip with picture and sound, once for all tests. If ffmpeg is absent or
  // fails, clipBytes_ stays null and SetUp skips the tests.
  static void SetUpTestSuite() {
    clipDir_ = new engine::testing::TempDir();
    fs::path clip = clipDir_->path() / "clip.mp4";
    std::string cmd =
        "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i testsrc=size=320x180:rate=15 "
        "-f lavfi -i sine=frequency=330 -t 4 -shortest -pix_fmt yuv420p " +
        clip.string();
    if (std::system("ffmpeg -version > /dev/null 2>&1") == 0 && std::system(cmd.c_str()) == 0) {
      std::ifstream in(clip, std::ios::binary);
      clipBytes_ = new std::string(std::istreambuf_iterator<char>(in), {});
    }
  }
  static void TearDownTestSuite() {
    delete clipDir_;
    delete clipBytes_;
    clipBytes_ = nullptr;
  }

  // The app must not start before the catalogue and the server exist, so Launch starts it later.
  bool StartsInSetUp() override { return false; }
  void SetUp() override {
    AppTest::SetUp();
    if (!fs::exists(engine::testing::BuiltCatalogueDir() / "manifest.json"))
      GTEST_SKIP() << "no built catalogue";
    if (!clipBytes_) GTEST_SKIP() << "the ffmpeg tool is not installed: no test clip can be made";
    catalogue = std::make_unique<Testing::CatalogueCopy>(
        std::map<std::string, std::string>{{"Lists/GameButtons_SocialVideos", SocialVideoList()}},
        std::map<std::string, Testing::CatalogueCopy::Added>{
            {"GameButtons/video_story",
             {"CategoryButtons/category_matching.png", {"ButtonImage"}, "sprite"}}});
    // The constructor also points the app's settings at this server, which has to happen before
    // Launch.
    server = std::make_unique<Testing::WebTestServer>(certs.path());
    server->AddFile(kClip, *clipBytes_);
    // 200000 letters download without trouble but cannot be played, which leads to the player's
    // error path and not to a failed download.
    server->AddFile(kBroken, std::string(200000, 'z'));
  }
  // Runs after a skipped SetUp too. The app stops while the server is still there, and the
  // settings are reset last because they are shared by the whole process.
  void TearDown() override {
    StopApp();
    AppTest::TearDown();
    Testing::WebTestServer::ResetSettings();
  }

  // Uses the same data folder each time and asks the app to keep it, so a second call in one test
  // acts as a restart.
  void Launch() {
    StartApp(catalogue->dir(), {}, data.path());
    app().KeepDataDir();
    ASSERT_TRUE(ReachScene("MainScene"));
  }
  // For anything that waits on the server, whose threads work in real time; stepping frames alone
  // could run out before an answer arrives.
  bool WaitFor(const std::function<bool()>& done, int frames = 1500) {
    return Testing::StepWhileServing(app(), done, frames);
  }
  // The main screen's social-video list, then the entry.
  void OpenVideo(const char* link) {
    ShowMenuPage();
    app().Tap(*app().Find("SocialVideosButton"));
    ASSERT_TRUE(ReachScene("GameSelectionScene"));
    ASSERT_TRUE(OpenFromList(link));
    // The entry transition lifts before the panel takes taps.
    ASSERT_TRUE(ReachScene("GameScene"));
  }
  VideoPlayerHandler* Player() { return app().FindComponent<VideoPlayerHandler>(); }
  engine::VideoPlayer* Video() { return app().FindComponent<engine::VideoPlayer>(); }
  bool Playing() { return Video() && Video()->isPrepared() && Video()->isPlaying(); }
  bool Shown(const char* name) {
    auto* o = app().FindAny(name);
    return o && o->activeInHierarchy();
  }
  // Asks the audio output what is sounding, not the component what it believes.
  bool MusicSounding() {
    auto clips = app().audio().SoundingClips();
    return std::find(clips.begin(), clips.end(), "zentaly_game_bg_3") != clips.end();
  }
  std::string InfoText() { return Player()->loadingText->text(); }
  // A point on the seek slider, 0 at its left end and 1 at its right. Widths are in units of a
  // 1920-wide layout: a slider 1000 wide on a 960-pixel screen covers 500 pixels, so 0.75 lies 125
  // pixels right of the centre.
  engine::Vec2 SliderPoint(float fraction) {
    auto* seek = app().Find("SeekSlider");
    engine::Vec2 centre = app().ScreenPointOf(*seek);
    auto& rect = engine::RectTransform::Of(*seek);
    float width = rect.rect().width * static_cast<float>(engine::Screen::width()) / 1920.0f;
    return {centre.x - width / 2 + width * fraction, centre.y};
  }

  static inline engine::testing::TempDir* clipDir_ = nullptr;
  static inline std::string* clipBytes_ = nullptr;
  engine::testing::TempDir certs, data;
  std::unique_ptr<Testing::CatalogueCopy> catalogue;
  std::unique_ptr<Testing::WebTestServer> server;
};

TEST(SocialVideoClock, ShowsMinutesAndSecondsOnly) {
  EXPECT_EQ(VideoPlayerHandler::FormatTime(0), "00:00");
  // Cut off, not rounded: 75.9 s would otherwise read 01:16.
  EXPECT_EQ(VideoPlayerHandler::FormatTime(75.9), "01:15");
  EXPECT_EQ(VideoPlayerHandler::FormatTime(3600 + 62), "01:02");
}

// One visit from download to the clip's end, then a second from the store. The steps build on each
// other: the seek needs the controls brought back by the tap, and the clip must be running again
// to reach its end.
TEST_F(SocialVideoTest, DownloadsOncePlaysWithControlsSeeksAndReturnsAtTheEnd) {
  Launch();
  OpenVideo(kClip);
  ASSERT_NE(Player(), nullptr);
  ASSERT_TRUE(WaitFor([&] { return Playing(); }));
  EXPECT_EQ(server->Count("/files/"), 1);
  EXPECT_TRUE(VideoDownloadHandler::IsFileExists(kClip));
  EXPECT_FALSE(Shown("InfoPanel"));
  EXPECT_TRUE(Shown("ControlsPanel"));
  // With the next step this makes 2.5 s, enough for the two-second delay and the quarter-second
  // slide that hides the panel.
  app().StepSeconds(0.5f);
  Screenshot("social_video_player");

  // The controls go after two seconds; a tap on the picture brings them back.
  app().StepSeconds(2.0f);
  EXPECT_FALSE(Shown("ControlsPanel"));
  app().Tap(*app().Find("VideoPanel"));
  // Longer than the 0.25 s slide, so the buttons are in place for the taps below. Controls brought
  // back by a tap do not hide by themselves.
  app().StepSeconds(0.4f);
  ASSERT_TRUE(Shown("ControlsPanel"));

  // The music plays under the clip; pausing stops both, and switching the music off and
  // on again while paused starts no music.
  EXPECT_TRUE(MusicSounding());
  app().Tap(*app().Find("PlayBackButton"));
  EXPECT_FALSE(Video()->isPlaying());
  EXPECT_FALSE(MusicSounding());
  double pausedAt = Video()->time();
  app().StepSeconds(0.5f);
  EXPECT_DOUBLE_EQ(Video()->time(), pausedAt);
  app().Tap(*app().Find("MusicToggleButton"));
  // Checks the stored preference, which the tap changes even while the clip is paused.
  EXPECT_FALSE(MainApp::PlayerPreferences::PlayerPrefsHandler::GetStatus(
      MainApp::PlayerPreferences::PrefsAttribute::VideoBgMusicStatus));
  app().Tap(*app().Find("MusicToggleButton"));
  app().Step(2);
  EXPECT_FALSE(MusicSounding());
  app().Tap(*app().Find("PlayBackButton"));
  EXPECT_TRUE(Video()->isPlaying());
  EXPECT_TRUE(MusicSounding());

  // Seek by dragging the slider to three quarters of the clip.
  app().Drag({SliderPoint(0.1f), SliderPoint(0.5f), SliderPoint(0.75f)}, 0.3f);
  app().Step(2);
  // About 3 s into the four-second clip. The tolerance leaves room for the clip running on after
  // the release.
  EXPECT_NEAR(Video()->time(), 0.75 * Video()->length(), 0.4);
  EXPECT_TRUE(Video()->isPlaying());

  // The end of the clip leads back to the list.
  ASSERT_TRUE(ReturnsToList(10));

  // A second visit plays the stored clip without asking the server.
  ASSERT_TRUE(OpenFromList(kClip));
  ASSERT_TRUE(WaitFor([&] { return Playing(); }));
  // Still the one request of the first visit.
  EXPECT_EQ(server->Count("/files/"), 1);
  ExpectNoMissingAssets();
}

TEST_F(SocialVideoTest, AFailedDownloadOffersRetryAndABrokenClipIsFetchedOnceMore) {
  // The server announces 200000 bytes and breaks off after 50000, so the download starts and then
  // fails.
  server->SetMode("/files/", Mode::Cut);
  Launch();
  OpenVideo(kClip);
  ASSERT_TRUE(WaitFor([&] { return Shown("RetryButton"); }));
  EXPECT_EQ(InfoText(), VideoPlayerHandler::ErrorMessage);
  EXPECT_FALSE(Shown("ProgressBar"));
  EXPECT_FALSE(VideoDownloadHandler::IsFileExists(kClip));
  // The half-received clip must leave nothing behind, or a later visit could take it for a stored
  // one.
  EXPECT_TRUE(fs::is_empty(VideoDownloadHandler::Folder()));
  Screenshot("social_video_download_failed");

  // Retry, with the server answering again: the clip plays.
  server->SetMode("/files/", Mode::Normal);
  app().Tap(*app().Find("RetryButton"));
  // Read before any waiting, so the panel has to change with the tap itself.
  EXPECT_EQ(InfoText(), VideoPlayerHandler::DownloadingMessage);
  ASSERT_TRUE(WaitFor([&] { return Playing(); }));
  app().Tap(*app().Find("BackButton"));
  ASSERT_TRUE(ReturnsToList());

  // A file that is no clip: deleted and fetched once more, then the failure panel.
  int before = server->Count("/files/");
  ASSERT_TRUE(OpenFromList(kBroken));
  ASSERT_TRUE(ReachScene("GameScene"));
  ASSERT_TRUE(WaitFor([&] { return Shown("RetryButton"); }));
  // The first download and one automatic refetch. Requests from the steps above are in the count
  // already, so only the difference matters.
  EXPECT_EQ(server->Count("/files/"), before + 2);
  EXPECT_FALSE(VideoDownloadHandler::IsFileExists(kBroken));
  app().Tap(*app().Find("BackButton"));
  ASSERT_TRUE(ReturnsToList());
}

TEST_F(SocialVideoTest, StoredClipsSurviveARestartAndTheOldFolderGoes) {
  // Put there before the start, since the app is expected to remove this folder by the time the
  // clip plays.
  fs::create_directories(data.path() / "LearningVideos");
  std::ofstream(data.path() / "LearningVideos" / "old.mp4") << "old";
  Launch();
  OpenVideo(kClip);
  ASSERT_TRUE(WaitFor([&] { return Playing(); }));
  EXPECT_FALSE(fs::exists(data.path() / "LearningVideos"));
  app().Tap(*app().Find("BackButton"));
  ASSERT_TRUE(ReturnsToList());

  // From here a download cannot succeed, so playback after the restart proves that the stored file
  // was used.
  Testing::WebTestServer::PointAtNothing();
  Launch();
  OpenVideo(kClip);
  ASSERT_TRUE(WaitFor([&] { return Playing(); }));
  // The first server still exists and keeps its count, which the restart has not raised.
  EXPECT_EQ(server->Count("/files/"), 1);
}

}  // namespace
}  // namespace Zentaly::Screens
