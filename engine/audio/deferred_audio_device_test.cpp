#include "engine/audio/deferred_audio_device.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float kFrame = 1 / 60.f;

std::shared_ptr<AudioClip> Tone(const std::string& name, float seconds) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds * 8000), 1000);
  return AudioClip::FromSamples(name, samples, 1, 8000);
}

class DeferredAudioTest : public ::testing::Test {
 protected:
  void Steps(int n) {
    for (int i = 0; i < n; ++i) e.Step(kFrame);
  }
  AudioSource& Source(const std::string& name, std::shared_ptr<AudioClip> clip, bool loop) {
    auto& s = NewObject(name).AddComponent<AudioSource>();
    s.clip = std::move(clip);
    s.loop = loop;
    return s;
  }
  // The real device, recording what it is told.
  std::unique_ptr<NullAudioDevice> Real() {
    auto d = std::make_unique<NullAudioDevice>();
    real = d.get();
    return d;
  }

  Engine e;
  DeferredAudioDevice& deferred = DeferredAudioDevice::Install(e);
  NullAudioDevice* real = nullptr;
};

// What sounds in game time when the output arrives is heard from then on, as it is then;
// what has ended by then is never heard.
TEST_F(DeferredAudioTest, VoicesStillSoundingWhenTheOutputArrivesStartThere) {
  auto& music = Source("Music", Tone("app_music", 5.0f), true);
  auto& word = Source("Word", Tone("dog", 0.1f), false);
  auto& paused = Source("Paused", Tone("hum", 5.0f), false);
  auto& stopped = Source("Stopped", Tone("click", 5.0f), false);
  auto& quiet = Source("Quiet", Tone("rain", 5.0f), true);
  music.Play();
  word.Play();
  paused.Play();
  stopped.Play();
  quiet.Play();
  quiet.volume = 0.25f;
  paused.Pause();
  stopped.Stop();
  AudioListener::SetVolume(0.5f);
  Steps(30);  // half a second: the word is over
  EXPECT_FALSE(deferred.attached());

  deferred.Attach(Real());
  EXPECT_EQ(real->PlayedClips(), (std::vector<std::string>{"app_music", "hum", "rain"}));
  EXPECT_EQ(real->SoundingClips(), (std::vector<std::string>{"app_music", "rain"}));
  EXPECT_FLOAT_EQ(real->masterVolume(), 0.5f);
  auto plays = real->events(AudioEventKind::Play);
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_TRUE(plays[0].loop);
  EXPECT_FLOAT_EQ(plays[2].volume, 0.25f);

  // From now on the sources reach the real device, the early voices through their mapping
  // and new ones directly, with no id of one taken for the other.
  paused.UnPause();
  music.Stop();
  word.Play();
  AudioListener::SetMute(true);
  EXPECT_EQ(real->SoundingClips(), (std::vector<std::string>{"hum", "rain", "dog"}));
  EXPECT_TRUE(real->masterMute());
  Steps(12);  // the word ends in game time
  EXPECT_EQ(real->SoundingClips(), (std::vector<std::string>{"hum", "rain"}));
  quiet.Stop();
  paused.Stop();
  EXPECT_TRUE(real->SoundingClips().empty());
}

TEST_F(DeferredAudioTest, TheOutputOpenedOnAThreadIsTakenAtTheStartOfAFrame) {
  std::atomic<bool> release{false};
  std::thread::id openedOn;
  deferred.OpenInBackground([&] {
    openedOn = std::this_thread::get_id();
    while (!release) std::this_thread::yield();
    return DeferredAudioDevice::Opened{Real(), {}};
  });
  auto& music = Source("Music", Tone("app_music", 5.0f), true);
  music.Play();
  Steps(3);
  EXPECT_FALSE(deferred.attached());  // still opening: the frames go on
  int attachedCalls = 0;
  deferred.onAttached = [&] { ++attachedCalls; };
  release = true;
  while (!deferred.attached()) {  // the opening thread ends by itself now
    std::this_thread::yield();
    Steps(1);
  }
  EXPECT_NE(openedOn, std::this_thread::get_id());
  EXPECT_EQ(attachedCalls, 1);
  EXPECT_EQ(real->SoundingClips(), (std::vector<std::string>{"app_music"}));
}

TEST_F(DeferredAudioTest, AFailedOpeningIsLoggedOnTheEngineThreadAndLeavesASilentDevice) {
  std::vector<std::string> warnings;
  std::thread::id loggedOn;
  int sink = log::AddSink([&](log::Level, std::string_view m) {
    warnings.emplace_back(m);
    loggedOn = std::this_thread::get_id();
  });
  deferred.OpenInBackground([] { return DeferredAudioDevice::Opened{nullptr, {"no sound card"}}; });
  while (!deferred.attached()) {
    std::this_thread::yield();
    Steps(1);
  }
  auto& word = Source("Word", Tone("dog", 0.1f), false);
  log::RemoveSink(sink);
  EXPECT_EQ(warnings, (std::vector<std::string>{"no sound card"}));
  EXPECT_EQ(loggedOn, std::this_thread::get_id());
  word.Play();  // plays silently
  Steps(10);
}

}  // namespace
}  // namespace engine
