#include "engine/backend/sdl/audio/sdl_audio_device.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::vector<int16_t> Sine(float seconds, int rate, float hz) {
  std::vector<int16_t> out(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<int16_t>(8000 * std::sin(6.2831853 * hz * i / rate));
  return out;
}

// Collects warnings and errors while a test runs.
class LogCatcher {
 public:
  LogCatcher() {
    id_ = log::AddSink([this](log::Level level, std::string_view m) {
      if (level != log::Level::Info) lines.emplace_back(m);
    });
  }
  ~LogCatcher() { log::RemoveSink(id_); }
  std::vector<std::string> lines;

 private:
  int id_;
};

class SdlAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    dir = fs::temp_directory_path() / ("zentaly_sdl_audio_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::shared_ptr<AudioClip> WriteWav(const std::string& name, float seconds) {
    fs::path path = dir / (name + ".wav");
    auto bytes = EncodeWav(Sine(seconds, 22050, 440), 1, 22050);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return AudioClip::Load(path.string());
  }
  fs::path dir;
};

TEST_F(SdlAudioDeviceTest, OpensOnTheDummyDriverAndPlaysAGeneratedWav) {
  LogCatcher logs;
  // The clip outlives the engine and its mixer, as a catalogue cache may.
  auto clip = WriteWav("Game_3", 0.5f);
  Engine e;
  auto* device = dynamic_cast<SdlAudioDevice*>(&SdlAudioDevice::Install(e));
  ASSERT_NE(device, nullptr) << "the dummy driver should open";
  EXPECT_GT(device->frequency(), 0);

  ASSERT_TRUE(clip);
  auto& src = NewObject("Sound").AddComponent<AudioSource>();
  src.clip = clip;
  src.loop = true;  // keeps sounding however slowly the test runs
  src.Play();
  EXPECT_EQ(device->soundingVoices(), 1);
  src.volume = 0.3f;
  src.Pause();
  e.Step(1 / 60.f);
  EXPECT_EQ(device->soundingVoices(), 1);  // paused voices keep their channel
  src.UnPause();
  src.PlayOneShot(clip, 0.5f);
  EXPECT_EQ(device->soundingVoices(), 2);
  src.Stop();
  EXPECT_EQ(device->soundingVoices(), 0);
  EXPECT_TRUE(logs.lines.empty()) << logs.lines.front();
}

// A music track waits on disk: the mixer reads it when it first plays, keeps the decoded
// samples and lets the file's bytes go again; it replays from what it decoded.
TEST_F(SdlAudioDeviceTest, AClipKeptOnDiskIsReadWhenItPlaysAndLetGoOnceDecoded) {
  LogCatcher logs;
  auto clip = WriteWav("zentaly_game_bg_1", 0.5f);
  ASSERT_TRUE(clip);
  clip->KeepBytesIn((dir / "zentaly_game_bg_1.wav").string());
  EXPECT_FALSE(clip->bytesInMemory());
  Engine e;
  auto* device = dynamic_cast<SdlAudioDevice*>(&SdlAudioDevice::Install(e));
  ASSERT_NE(device, nullptr);
  auto& src = NewObject("Music").AddComponent<AudioSource>();
  src.clip = clip;
  src.loop = true;
  src.Play();
  EXPECT_EQ(device->soundingVoices(), 1);
  EXPECT_FALSE(clip->bytesInMemory());
  src.Stop();
  fs::remove(dir / "zentaly_game_bg_1.wav");  // no longer needed
  src.Play();
  EXPECT_EQ(device->soundingVoices(), 1);
  EXPECT_TRUE(logs.lines.empty()) << logs.lines.front();
}

TEST_F(SdlAudioDeviceTest, MoreVoicesThanChannelsGrowTheMixer) {
  Engine e;
  SdlAudioOptions options;
  options.channels = 2;
  auto* device = dynamic_cast<SdlAudioDevice*>(&SdlAudioDevice::Install(e, options));
  ASSERT_NE(device, nullptr);
  auto clip = WriteWav("Loop", 0.25f);
  Object& host = NewObject("AudioHandler");
  for (int i = 0; i < 3; ++i) {
    auto& src = host.AddComponent<AudioSource>();
    src.clip = clip;
    src.loop = true;
    src.Play();
  }
  EXPECT_GE(device->mixerChannels(), 3);
  EXPECT_EQ(device->soundingVoices(), 3);
  // Destroying the object silences all three.
  Destroy(&host);
  EXPECT_EQ(device->soundingVoices(), 0);
}

TEST_F(SdlAudioDeviceTest, OggClipDecodesOnTheMixer) {
  if (std::system("ffmpeg -version > /dev/null 2>&1") != 0) GTEST_SKIP() << "ffmpeg is not installed";
  fs::path path = dir / "zentaly_app_bg.ogg";
  std::string cmd =
      "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i sine=frequency=330:duration=1 "
      "-c:a libvorbis " +
      path.string();
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  LogCatcher logs;
  Engine e;
  auto* device = dynamic_cast<SdlAudioDevice*>(&SdlAudioDevice::Install(e));
  ASSERT_NE(device, nullptr);
  auto& src = NewObject("Music").AddComponent<AudioSource>();
  src.clip = AudioClip::Load(path.string());
  ASSERT_TRUE(src.clip);
  src.loop = true;
  src.Play();
  EXPECT_EQ(device->soundingVoices(), 1);
  EXPECT_TRUE(logs.lines.empty()) << logs.lines.front();
}

TEST_F(SdlAudioDeviceTest, StreamQueuesPushedSoundAndOutlivesTheDevice) {
  Engine e;
  auto* device = dynamic_cast<SdlAudioDevice*>(&SdlAudioDevice::Install(e));
  ASSERT_NE(device, nullptr);
  auto stream = device->OpenStream("clip.mp4", "VideoPlayer");
  ASSERT_TRUE(stream);
  EXPECT_EQ(stream->frequency(), device->frequency());
  std::vector<int16_t> block(static_cast<size_t>(stream->frequency() * stream->channels()), 0);
  stream->Push(block.data(), static_cast<size_t>(stream->frequency()));
  // Nothing on the dummy driver runs in step with the test; the queue holds at most what was pushed.
  EXPECT_LE(stream->queuedSeconds(), 1.0 + 1e-9);
  stream->SetPaused(true);
  stream->Clear();
  EXPECT_EQ(stream->queuedSeconds(), 0.0);
  // Three seconds at once: only what the queue holds is kept, never more.
  std::vector<int16_t> lots(static_cast<size_t>(3 * stream->frequency() * stream->channels()), 0);
  stream->Push(lots.data(), static_cast<size_t>(3 * stream->frequency()));
  EXPECT_LE(stream->queuedSeconds(), 2.0 + 1e-9);
  // The device goes first (engine teardown order is not the stream's to choose).
  AudioDevice::Install(e, std::make_unique<NullAudioDevice>());
  stream->SetPaused(false);
  stream->Push(block.data(), 10);
  stream.reset();
}

TEST_F(SdlAudioDeviceTest, FailureToOpenFallsBackToSilenceWithAWarning) {
  struct Case {
    const char* name;
    bool holdFirst;  // a device already open in this process
  };
  for (Case c : {Case{"no_such_driver", false}, Case{"dummy", true}}) {
    setenv("SDL_AUDIODRIVER", c.name, 1);
    std::unique_ptr<AudioDevice> first;
    if (c.holdFirst) first = SdlAudioDevice::Open();
    LogCatcher logs;
    Engine e;
    AudioDevice& device = SdlAudioDevice::Install(e);
    EXPECT_EQ(dynamic_cast<SdlAudioDevice*>(&device), nullptr) << c.name;
    ASSERT_EQ(logs.lines.size(), 1u) << c.name;
    EXPECT_NE(logs.lines[0].find("playing silently"), std::string::npos) << logs.lines[0];
    // The app goes on: sources play and end by game time as always.
    auto& src = NewObject("Sound").AddComponent<AudioSource>();
    src.clip = AudioClip::FromSamples("Game_3", Sine(0.1f, 8000, 440), 1, 8000);
    src.Play();
    EXPECT_TRUE(src.isPlaying());
    for (int i = 0; i < 10; ++i) e.Step(1 / 60.f);
    EXPECT_FALSE(src.isPlaying());
    auto stream = device.OpenStream("clip.mp4", "VideoPlayer");
    ASSERT_TRUE(stream);
    stream->Push(nullptr, 0);
  }
}

}  // namespace
}  // namespace engine
