/*
 * Tests VideoPlayer by stepping an engine with a fixed frame time and comparing events, clock,
 * pictures and audio device calls with what a short generated clip should give. The fixture makes
 * the clip once with the ffmpeg tool, and each test then gets its own engine, null audio device,
 * player and listener. A typical test calls Prepare or Play, blocks in WaitUntilPrepared so that
 * opening the file cannot outlast the stepped clock, and then steps, because events arrive only
 * during a step. Tests that need another device or several runs build a further engine in their
 * body.
 */
#include "engine/video/video_player.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/null_audio_device.h"
#include "engine/backend/sdl/audio/sdl_audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
// As a float this is a hair above 1/60, so 30 steps come to just over 0.5 s; clock checks after
// playing therefore allow a small tolerance.
constexpr float kFrame = 1 / 60.f;

// Listens to a player as the social-video screen does, and notes what it heard.
class Listener : public Component {
 public:
  void Watch(VideoPlayer& p) {
    p.prepareCompleted.Add(*this, &Listener::OnPrepared);
    p.errorReceived.Add(*this, &Listener::OnError);
    p.started.Add(*this, &Listener::OnStarted);
    p.loopPointReached.Add(*this, &Listener::OnLoopPoint);
  }
  void OnPrepared(VideoPlayer&) { heard.push_back("prepared"); }
  void OnError(VideoPlayer&, const std::string& message) {
    heard.push_back("error");
    lastError = message;
  }
  void OnStarted(VideoPlayer&) { heard.push_back("started"); }
  void OnLoopPoint(VideoPlayer& p) {
    heard.push_back("loop point");
    loopTimes.push_back(Engine::Current().time());
    // Destroy is called while the player is still inside its own event call, the hardest moment
    // for it to go away.
    if (destroyAtLoopPoint) Destroy(&p.object());
  }
  // All four events go into one list, so a test can check their order as well as their number.
  std::vector<std::string> heard;
  std::string lastError;
  std::vector<double> loopTimes;
  bool destroyAtLoopPoint = false;
};

class VideoPlayerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new fs::path(fs::temp_directory_path() / ("zentaly_video_" + std::to_string(::getpid())));
    fs::create_directories(*dir_);
    // 10 pictures a second for 2 s gives 20 pictures of 160x120, with a 440 Hz tone as sound; the
    // numbers expected in the tests follow from these.
    std::string cmd =
        "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i testsrc=size=160x120:rate=10 "
        "-f lavfi -i sine=frequency=440 -t 2 -shortest -pix_fmt yuv420p " +
        (*dir_ / "clip.mp4").string();
    // The version call comes first and silently, so a machine without the tool skips the tests and
    // prints no shell error; a failed encode skips them too.
    haveClip_ = std::system("ffmpeg -version > /dev/null 2>&1") == 0 && std::system(cmd.c_str()) == 0;
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(*dir_, ec);
    delete dir_;
  }
  void SetUp() override {
    // The skip returns from SetUp at once, so player and listener stay null and the test body does
    // not run.
    if (!haveClip_) GTEST_SKIP() << "the ffmpeg tool is not installed: no test clip can be made";
    Object& obj = NewObject("Video");
    player = &obj.AddComponent<VideoPlayer>();
    // The listener sits on an object of its own, so it is still there to be read after a test
    // destroys the player's object.
    listener = &NewObject("VideoPlayerHandler").AddComponent<Listener>();
    listener->Watch(*player);
    player->url = Clip();
  }
  static std::string Clip() { return (*dir_ / "clip.mp4").string(); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) e.Step(kFrame);
  }
  // Waiting only finishes the worker's part; the step after it delivers the outcome and sets the
  // prepared state.
  void PrepareNow() {
    player->Prepare();
    player->WaitUntilPrepared();
    e.Step(kFrame);
  }

  static inline fs::path* dir_ = nullptr;
  static inline bool haveClip_ = false;
  Engine e;
  // Members are initialised in declaration order, so e must stay above this line, which installs
  // the device into it.
  NullAudioDevice& dev = NullAudioDevice::Install(e);
  VideoPlayer* player = nullptr;
  Listener* listener = nullptr;
};

TEST_F(VideoPlayerTest, PrepareDeliversLengthSizeAndTheFirstPicture) {
  player->Prepare();
  EXPECT_FALSE(player->isPrepared());
  player->WaitUntilPrepared();
  EXPECT_TRUE(listener->heard.empty());  // only on the main thread, at the next frame
  e.Step(kFrame);
  EXPECT_EQ(listener->heard, std::vector<std::string>{"prepared"});
  EXPECT_TRUE(player->isPrepared());
  EXPECT_FALSE(player->isPlaying());
  EXPECT_NEAR(player->length(), 2.0, 0.05);
  EXPECT_EQ(player->width(), 160);
  EXPECT_EQ(player->height(), 120);
  ASSERT_TRUE(player->texture());
  EXPECT_EQ(player->texture()->width(), 160);
  EXPECT_EQ(player->frameCount(), 1u);
  // The test pattern is bright colour bars, opaque everywhere: the picture is really there.
  const auto& px = player->texture()->pixels();
  // Averages red, green and blue over the 160 * 120 = 19200 pixels on the 0..255 scale; a black or
  // unwritten texture would fall below 80.
  double sum = 0;
  bool opaque = true;
  for (size_t i = 0; i < px.size(); i += 4) {
    sum += px[i] + px[i + 1] + px[i + 2];
    opaque = opaque && px[i + 3] == 255;
  }
  EXPECT_GT(sum / (px.size() / 4) / 3, 80.0);
  EXPECT_TRUE(opaque);
  // Half a second without Play: neither the clock nor the picture count may move.
  Steps(30);
  EXPECT_EQ(player->time(), 0.0);
  EXPECT_EQ(player->frameCount(), 1u);
}

TEST_F(VideoPlayerTest, PlaysToTheLoopPointInGameTimeWithItsSound) {
  player->Play();  // prepares first
  player->WaitUntilPrepared();
  double startedAt = e.time();
  // The cap of 400 steps, about 6.7 s, makes a clip that never ends fail the test and not hang it.
  for (int i = 0; i < 400 && listener->loopTimes.empty(); ++i) e.Step(kFrame);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"prepared", "started", "loop point"}));
  ASSERT_EQ(listener->loopTimes.size(), 1u);
  EXPECT_NEAR(listener->loopTimes[0] - startedAt, 2.0, 2.5 * kFrame);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_NEAR(player->time(), player->length(), 1e-9);
  EXPECT_GE(player->frameCount(), 19u);  // 10 pictures a second
  auto starts = dev.events(AudioEventKind::StreamStart);
  ASSERT_EQ(starts.size(), 1u) << dev.Dump();
  EXPECT_EQ(starts[0].ToString().find("video audio started clip.mp4 on Video"), 5u) << starts[0].ToString();
  // Another second past the end shows that the loop point is not fired again when not looping.
  Steps(60);
  EXPECT_EQ(listener->loopTimes.size(), 1u);
}

TEST_F(VideoPlayerTest, LoopingClipReachesItsLoopPointEachRound) {
  player->isLooping = true;
  player->Play();
  player->WaitUntilPrepared();
  // 5 s of a 2 s clip passes its end at about 2 s and 4 s, which leaves the clock near 1 s in the
  // third round.
  Steps(60 * 5);
  ASSERT_EQ(listener->loopTimes.size(), 2u);
  EXPECT_NEAR(listener->loopTimes[1] - listener->loopTimes[0], 2.0, 2 * kFrame);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_NEAR(player->time(), 1.0, 0.1);
}

TEST_F(VideoPlayerTest, SeekSetsTheTimeAndShowsThePictureOfThatTime) {
  PrepareNow();
  // A copy, not a reference: the texture's pixels change with later seeks.
  auto first = player->texture()->pixels();
  player->SetTime(1.5);
  EXPECT_EQ(player->time(), 1.5);
  e.Step(kFrame);  // paused or not, the picture follows the seek
  EXPECT_EQ(player->time(), 1.5);
  auto later = player->texture()->pixels();
  EXPECT_NE(later, first);
  player->SetTime(0);
  e.Step(kFrame);
  EXPECT_EQ(player->texture()->pixels(), first);  // back to exactly the first picture
  // Playing from a seek goes on from there.
  player->SetTime(1.0);
  player->Play();
  // 1.0 + 30/60 = 1.5, so playing must arrive at the same picture as the direct seek to 1.5 did.
  Steps(30);
  EXPECT_NEAR(player->time(), 1.5, 1e-3);
  EXPECT_EQ(player->texture()->pixels(), later);
  // Out of range times are held to the clip.
  player->SetTime(-3);
  EXPECT_EQ(player->time(), 0.0);
  player->SetTime(99);
  EXPECT_EQ(player->time(), player->length());
}

TEST_F(VideoPlayerTest, PauseHoldsTheClockAndTheSound) {
  player->Play();
  player->WaitUntilPrepared();
  Steps(30);  // the first frame both prepares and plays
  player->Pause();
  EXPECT_TRUE(player->isPaused());
  EXPECT_FALSE(player->isPlaying());
  double at = player->time();
  EXPECT_NEAR(at, 0.5, 1e-3);
  Steps(60);
  EXPECT_EQ(player->time(), at);
  player->Play();
  EXPECT_FALSE(player->isPaused());
  Steps(6);
  EXPECT_NEAR(player->time(), at + 0.1, 1e-3);
  std::vector<AudioEventKind> kinds;
  for (auto& ev : dev.events()) kinds.push_back(ev.kind);
  // Exactly one start: resuming goes on with the same stream and does not open a second one.
  EXPECT_EQ(kinds, (std::vector<AudioEventKind>{AudioEventKind::StreamStart, AudioEventKind::StreamPause,
                                                AudioEventKind::StreamResume}))
      << dev.Dump();
  EXPECT_EQ(std::count(listener->heard.begin(), listener->heard.end(), "started"), 2);
}

TEST_F(VideoPlayerTest, BadFilesGiveAnErrorEventNotACrash) {
  fs::path garbage = *dir_ / "garbage.mp4";
  std::ofstream(garbage) << "this is not a video at all, just some words in a file";
  fs::path truncated = *dir_ / "truncated.mp4";
  {
    std::ifstream in(Clip(), std::ios::binary);
    // The clip is written with its index at the end, so the first 1500 bytes look like a video but
    // cannot be played.
    std::vector<char> head(1500);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    std::ofstream(truncated, std::ios::binary).write(head.data(), in.gcount());
  }
  fs::path empty = *dir_ / "empty.mp4";
  std::ofstream(empty) << "";
  for (std::string url : {std::string("/nonexistent/zentaly/clip.mp4"), garbage.string(), truncated.string(),
                          empty.string(), std::string()}) {
    Engine engine;
    NullAudioDevice::Install(engine);
    auto& p = NewObject("Video").AddComponent<VideoPlayer>();
    auto& l = NewObject("Handler").AddComponent<Listener>();
    l.Watch(p);
    p.url = url;
    p.Play();
    p.WaitUntilPrepared();
    // The first step delivers the error; the other two would reveal a repeated one.
    for (int i = 0; i < 3; ++i) engine.Step(kFrame);
    EXPECT_EQ(l.heard, std::vector<std::string>{"error"}) << url;
    EXPECT_NE(l.lastError.find("Cannot open video"), std::string::npos) << l.lastError;
    EXPECT_FALSE(p.isPrepared());
    EXPECT_FALSE(p.isPlaying());
  }
}

TEST_F(VideoPlayerTest, ClipCutShortPlaysWhatItHasAndStillEnds) {
  // The index at the front, then only part of the pictures and sound: a copy cut short.
  fs::path whole = *dir_ / "faststart.mp4";
  // Copies the streams without encoding again and moves the index to the front, so the cut below
  // leaves the index whole and removes only pictures and sound.
  std::string cmd = "ffmpeg -nostdin -hide_banner -loglevel error -y -i " + Clip() +
                    " -c copy -movflags +faststart " + whole.string();
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  fs::path cut = *dir_ / "cut.mp4";
  fs::copy_file(whole, cut, fs::copy_options::overwrite_existing);
  fs::resize_file(cut, fs::file_size(whole) * 6 / 10);
  player->url = cut.string();
  player->Play();
  player->WaitUntilPrepared();
  for (int i = 0; i < 400 && listener->loopTimes.empty(); ++i) e.Step(kFrame);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"prepared", "started", "loop point"}));
  EXPECT_GT(player->frameCount(), 3u);
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(VideoPlayerTest, DestroyedPlayerFiresNothingMore) {
  struct Case {
    const char* name;
    bool playFirst;
  };
  // The first case destroys the player before any wait or step, when the outcome of preparing is
  // still undelivered; the second does so about 10 frames into playback.
  for (Case c : {Case{"while_preparing", false}, Case{"while_playing", true}}) {
    Engine engine;
    NullAudioDevice& d = NullAudioDevice::Install(engine);
    auto& p = NewObject("Video").AddComponent<VideoPlayer>();
    auto& l = NewObject("Handler").AddComponent<Listener>();
    l.Watch(p);
    p.url = Clip();
    p.Play();
    if (c.playFirst) {
      p.WaitUntilPrepared();
      for (int i = 0; i < 10; ++i) engine.Step(kFrame);
    }
    size_t heardBefore = l.heard.size();
    Destroy(&p.object());  // joins the worker at once
    // 200 steps are about 3.3 s, longer than the clip, so a surviving player would have reached
    // its loop point.
    for (int i = 0; i < 200; ++i) engine.Step(kFrame);
    EXPECT_EQ(l.heard.size(), heardBefore) << c.name;
    if (c.playFirst) {
      EXPECT_EQ(d.events(AudioEventKind::StreamStop).size(), 1u) << c.name;
    }
  }
}

TEST_F(VideoPlayerTest, ListenerMayDestroyThePlayerAtTheLoopPoint) {
  listener->destroyAtLoopPoint = true;
  player->isLooping = true;
  player->Play();
  player->WaitUntilPrepared();
  // Long enough for two rounds, so a single loop point shows that the player did not go on looping
  // after its destruction.
  Steps(60 * 5);
  EXPECT_EQ(listener->loopTimes.size(), 1u);
}

TEST_F(VideoPlayerTest, StopClosesAndPlayPreparesAgainFromTheStart) {
  player->Play();
  player->WaitUntilPrepared();
  Steps(30);
  player->Stop();
  EXPECT_FALSE(player->isPrepared());
  EXPECT_EQ(player->time(), 0.0);
  player->Play();
  player->WaitUntilPrepared();
  // One step delivers the preparation, begins playback and moves the clock by one frame.
  Steps(1);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_NEAR(player->time(), kFrame, 1e-6);
  EXPECT_EQ(std::count(listener->heard.begin(), listener->heard.end(), "prepared"), 2);
}

TEST_F(VideoPlayerTest, SoundStreamsThroughTheMixer) {
  // Set before the device is installed, so that SDL uses its dummy driver and the test needs no
  // sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::vector<std::string> errors;
  // The sink stays until the inner engine has closed, so errors logged during shutdown count too.
  int sink = log::AddSink([&](log::Level level, std::string_view m) {
    if (level == log::Level::Error) errors.emplace_back(m);
  });
  {
    Engine engine;
    auto* mixer = dynamic_cast<SdlAudioDevice*>(&SdlAudioDevice::Install(engine));
    ASSERT_NE(mixer, nullptr);
    auto& p = NewObject("Video").AddComponent<VideoPlayer>();
    p.url = Clip();
    p.Play();
    p.WaitUntilPrepared();
    // 1.5 s, still inside the 2 s clip, so the player must be playing when it is paused.
    for (int i = 0; i < 90; ++i) engine.Step(kFrame);
    EXPECT_TRUE(p.isPlaying());
    p.Pause();
    engine.Step(kFrame);
    p.SetTime(0.2);
    p.Play();
    for (int i = 0; i < 30; ++i) engine.Step(kFrame);
    EXPECT_NEAR(p.time(), 0.7, 1e-3);
  }  // the player, its stream and then the mixer close in engine order
  log::RemoveSink(sink);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace engine
