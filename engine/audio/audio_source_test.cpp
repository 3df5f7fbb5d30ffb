/*
 * Drives AudioSource through a real Engine stepped by hand and checks what it told a
 * NullAudioDevice, so no sound output is involved. The fixture owns the engine, the recording
 * device and three clips of known length; a test sets fields, calls Play and the like, steps
 * frames and then compares the recorded events or the clips still sounding. Game time moves only
 * in Step, which makes ends and pauses exact to the frame. Two table-driven suites build on the
 * same fixture: one for when a clip ends, one for the ways a source can leave.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// One step of game time. The frame counts below rest on it: 30 steps are 0.5 s, the length of the
// word clip.
constexpr float kFrame = 1 / 60.f;

// The length is what matters, not the sound: every sample has the same value. Samples are counted
// per channel and then multiplied by the channels, so 0.5 s at 8000 in mono gives 4000 of them.
std::shared_ptr<AudioClip> Tone(const std::string& name, float seconds, int channels = 1, int rate = 8000) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds * rate) * channels, 1000);
  return AudioClip::FromSamples(name, samples, channels, rate);
}

using Kind = AudioEventKind;
// The record reduced to what a child hears: kind and clip, in order.
std::vector<std::pair<Kind, std::string>> Heard(const NullAudioDevice& dev) {
  std::vector<std::pair<Kind, std::string>> out;
  for (auto& e : dev.events()) out.push_back({e.kind, e.clip});
  return out;
}

class AudioSourceTest : public ::testing::Test {
 protected:
  // Game time stands still between calls, so whatever a test does between two Steps happens at the
  // same moment.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) e.Step(kFrame);
  }
  AudioSource& NewSource(const std::string& name) { return NewObject(name).AddComponent<AudioSource>(); }

  // Members are initialised in the order they stand, and the device is installed into the engine,
  // so e has to come before dev.
  Engine e;
  // A reference only: the device itself was handed over to the engine.
  NullAudioDevice& dev = NullAudioDevice::Install(e);
  std::shared_ptr<AudioClip> music = Tone("zentaly_app_bg", 2.0f);
  std::shared_ptr<AudioClip> word = Tone("dog_Nubo", 0.5f);
  std::shared_ptr<AudioClip> praise = Tone("good job!_Nubo", 1.0f);
};

TEST_F(AudioSourceTest, RecordsLoopFlagReplacementAndStopInOrder) {
  AudioSource& bg = NewSource("AudioHandler");
  bg.clip = music;
  bg.loop = true;
  bg.Play();
  Steps(3);
  // A second source on the same object. It must leave the looping one alone through all that
  // follows.
  AudioSource& sound = bg.object().AddComponent<AudioSource>();
  sound.clip = word;
  sound.Play();
  Steps(3);
  // One at a time: a new clip on a playing source stops the current one first.
  sound.clip = praise;
  sound.Play();
  Steps(3);
  sound.Stop();

  using V = std::vector<std::pair<Kind, std::string>>;
  EXPECT_EQ(Heard(dev), (V{{Kind::Play, "zentaly_app_bg"},
                           {Kind::Play, "dog_Nubo"},
                           {Kind::Stop, "dog_Nubo"},
                           {Kind::Play, "good job!_Nubo"},
                           {Kind::Stop, "good job!_Nubo"}}))
      << dev.Dump();
  // Index 0 is the background loop, 1 the word and 2 the clip that replaced it.
  auto plays = dev.events(Kind::Play);
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_TRUE(plays[0].loop);
  EXPECT_FALSE(plays[1].loop);
  EXPECT_EQ(plays[0].source, "AudioHandler");
  // Events are stamped with the engine's time, and three frames were stepped between the two Play
  // calls on this source.
  EXPECT_NEAR(plays[2].time - plays[1].time, 3 * kFrame, 1e-4);
  EXPECT_TRUE(bg.isPlaying());
  EXPECT_FALSE(sound.isPlaying());
  // Nine frames have passed, 0.15 s, so the background clip could not have ended by itself even
  // without its loop.
  EXPECT_EQ(dev.SoundingClips(), std::vector<std::string>{"zentaly_app_bg"});
}

// Why a table: the same clip must end on the same frame whatever happened on the way.
struct EndCase {
  // Becomes the last part of the test's name, where googletest takes letters, digits and
  // underscores only, with no two cases alike.
  const char* name;
  int pauseAt;      // frame at which the source pauses, -1 for never
  int pauseFrames;  // frames it stays paused
  // Counted from 0 and looked at after the step. After frame 28 there have been 29 steps, 0.483 s;
  // frame 29 completes 0.5 s and the clip is over. Frames spent paused are simply added: 28 + 10 =
  // 38, 28 + 30 = 58.
  int expectedLastPlayingFrame;
};

class ClipEndTest : public AudioSourceTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ClipEndTest, IsPlayingEndsAfterTheClipLengthInGameTime) {
  const EndCase& c = GetParam();
  AudioSource& src = NewSource("Speaker");
  src.clip = word;  // 0.5 s: 30 frames
  src.Play();
  // Overwritten by each playing frame, so a pause in the middle leaves a gap but does not change
  // the result.
  int lastPlaying = -1;
  for (int frame = 0; frame < 120; ++frame) {
    // Pause and UnPause come before the step of their frame, so exactly pauseFrames steps pass
    // while paused. In the uninterrupted case both sums are -1, which no frame equals.
    if (frame == c.pauseAt) src.Pause();
    if (frame == c.pauseAt + c.pauseFrames) src.UnPause();
    e.Step(kFrame);
    if (src.isPlaying()) lastPlaying = frame;
  }
  EXPECT_EQ(lastPlaying, c.expectedLastPlayingFrame);
  EXPECT_FALSE(src.isPaused());
  EXPECT_EQ(src.time(), 0.f);
  // Reaching the end is not a stop that anybody asked for.
  EXPECT_TRUE(dev.events(Kind::Stop).empty()) << dev.Dump();
  // The voice has to be gone from the device although no Stop was recorded: a clip that ran out is
  // released through Finish, which the device does not record.
  EXPECT_TRUE(dev.SoundingClips().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipEndTest,
                         ::testing::Values(EndCase{"uninterrupted", -1, 0, 28},
                                           EndCase{"paused_for_ten_frames", 10, 10, 38},
                                           EndCase{"paused_at_once", 0, 30, 58}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, PausedSourceIsNotPlayingAndResumesWherePlayStopped) {
  AudioSource& bg = NewSource("AudioHandler");
  bg.clip = music;
  bg.loop = true;
  bg.Play();
  // 0.5 s into a clip of 2 s, so the position compared below is neither 0 nor near the end.
  Steps(30);
  bg.Pause();
  EXPECT_FALSE(bg.isPlaying());
  EXPECT_TRUE(bg.isPaused());
  // Taken while paused. Half a second of game time then passes, and the position must not move
  // with it.
  float at = bg.time();
  Steps(30);
  EXPECT_FLOAT_EQ(bg.time(), at);
  // Play on a paused source with the same clip resumes rather than restarting.
  bg.Play();
  EXPECT_TRUE(bg.isPlaying());
  EXPECT_FLOAT_EQ(bg.time(), at);
  using V = std::vector<std::pair<Kind, std::string>>;
  // The single Play is the point: a restart would show as a Stop or a second Play instead of the
  // Resume.
  EXPECT_EQ(
      Heard(dev),
      (V{{Kind::Play, "zentaly_app_bg"}, {Kind::Pause, "zentaly_app_bg"}, {Kind::Resume, "zentaly_app_bg"}}));
}

TEST_F(AudioSourceTest, LoopingClipPlaysOnAndClearingLoopEndsTheCurrentRound) {
  AudioSource& src = NewSource("Music");
  src.clip = word;  // 0.5 s
  src.loop = true;
  src.Play();
  Steps(75);  // 1.25 s: in the third round
  EXPECT_TRUE(src.isPlaying());
  // 1.25 s less two full rounds of 0.5 s leaves 0.25 s.
  EXPECT_NEAR(src.time(), 0.25f, 1e-3);
  // More than one clip length has passed already, yet the source must not fall silent at once: the
  // round that began at 1.0 s still runs to 1.5 s.
  src.loop = false;
  Steps(1);  // the change reaches the device at the end of the frame
  ASSERT_EQ(dev.events(Kind::Loop).size(), 1u);
  EXPECT_FALSE(dev.events(Kind::Loop)[0].loop);
  Steps(13);  // 1.4833 s
  EXPECT_TRUE(src.isPlaying());
  // 91 steps in all, 1.517 s. The 89 before them were still short of the end of the round.
  Steps(2);  // past 1.5 s
  EXPECT_FALSE(src.isPlaying());
}

TEST_F(AudioSourceTest, SeveralSourcesOnOneObjectPlayIndependently) {
  Object& host = NewObject("AudioHandler");
  auto& bg = host.AddComponent<AudioSource>();
  auto& sound = host.AddComponent<AudioSource>();
  auto& special = host.AddComponent<AudioSource>();
  ASSERT_EQ(host.GetComponents<AudioSource>().size(), 3u);
  bg.clip = music;
  bg.loop = true;
  sound.clip = word;
  special.clip = praise;
  bg.Play();
  sound.Play();
  special.Play();
  // 0.1 s, less than the shortest clip, so Stop meets a voice that is still sounding.
  Steps(6);
  sound.Stop();
  EXPECT_TRUE(bg.isPlaying());
  EXPECT_FALSE(sound.isPlaying());
  EXPECT_TRUE(special.isPlaying());
  // The device files events under the object's name, so the three sources share one list, in the
  // order they were played.
  EXPECT_EQ(dev.PlayedClips("AudioHandler"),
            (std::vector<std::string>{"zentaly_app_bg", "dog_Nubo", "good job!_Nubo"}));
  auto stops = dev.events(Kind::Stop);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_EQ(stops[0].clip, "dog_Nubo");
}

// Why a table: every way a source can leave the scene must silence it.
struct GoneCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*remove)(AudioSource&);
};

class SourceGoneTest : public AudioSourceTest, public ::testing::WithParamInterface<GoneCase> {};

// Neither sound could end by itself here: the clip loops, and the one-shot lasts 1 s while only
// four frames pass. Both Stop events therefore come from the removal.
TEST_P(SourceGoneTest, SourceThatLeavesStops) {
  Object& parent = NewObject("Game");
  Object& child = NewObject("Narrator", &parent);
  auto& src = child.AddComponent<AudioSource>();
  src.clip = music;
  src.loop = true;
  src.Play();
  src.PlayOneShot(praise);
  Steps(2);
  GetParam().remove(src);
  Steps(2);
  // Only the device is asked from here on, since in some cases src has been destroyed.
  auto stops = dev.events(Kind::Stop);
  ASSERT_EQ(stops.size(), 2u) << dev.Dump();
  // The source's own clip is stopped before its one-shots.
  EXPECT_EQ(stops[0].clip, "zentaly_app_bg");
  EXPECT_EQ(stops[1].clip, "good job!_Nubo");
  EXPECT_TRUE(dev.SoundingClips().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SourceGoneTest,
    ::testing::Values(GoneCase{"object_destroyed", [](AudioSource& s) { Destroy(&s.object()); }},
                      GoneCase{"parent_destroyed", [](AudioSource& s) { Destroy(s.object().parent()); }},
                      GoneCase{"component_destroyed", [](AudioSource& s) { Destroy(&s); }},
                      GoneCase{"object_deactivated", [](AudioSource& s) { s.object().SetActive(false); }},
                      GoneCase{"parent_deactivated",
                               [](AudioSource& s) { s.object().parent()->SetActive(false); }},
                      GoneCase{"component_disabled", [](AudioSource& s) { s.SetEnabled(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, OneShotPlaysOverTheClipWithoutReplacingIt) {
  AudioSource& src = NewSource("Sound");
  src.clip = music;
  src.volume = 0.5f;
  src.Play();
  src.PlayOneShot(word, 0.5f);
  src.PlayOneShot(word);
  EXPECT_EQ(src.clip, music);
  auto shots = dev.events(Kind::PlayOneShot);
  ASSERT_EQ(shots.size(), 2u);
  // Source volume times scale: 0.5 * 0.5 = 0.25, and 0.5 * 1 = 0.5 for the shot played with the
  // default scale.
  EXPECT_FLOAT_EQ(shots[0].volume, 0.25f);
  EXPECT_FLOAT_EQ(shots[1].volume, 0.5f);
  Steps(40);  // the one-shots (0.5 s) are over, the clip (2 s) is not
  EXPECT_TRUE(src.isPlaying());
  EXPECT_EQ(dev.SoundingClips(), std::vector<std::string>{"zentaly_app_bg"});
  src.Stop();
  EXPECT_FALSE(src.isPlaying());
  // Only the clip was still sounding, so only it is stopped.
  EXPECT_EQ(dev.events(Kind::Stop).size(), 1u) << dev.Dump();
}

// No clip is set at all. The one-shot alone makes isPlaying true, until 31 steps have carried it
// past its 0.5 s.
TEST_F(AudioSourceTest, OneShotKeepsAStoppedSourcePlayingUntilItEnds) {
  AudioSource& src = NewSource("Sound");
  src.PlayOneShot(word);
  EXPECT_TRUE(src.isPlaying());
  Steps(31);
  EXPECT_FALSE(src.isPlaying());
}

TEST_F(AudioSourceTest, VolumeAndMuteChangesReachTheDeviceOncePerFrame) {
  AudioSource& src = NewSource("Music");
  src.clip = music;
  src.Play();
  src.volume = 0.2f;
  src.volume = 0.4f;  // only what stands at the end of the frame is heard
  Steps(1);
  src.mute = true;
  Steps(1);
  src.mute = false;
  src.volume = 7.f;  // out of range reads as full volume
  Steps(1);
  std::vector<float> heard;
  for (auto& ev : dev.events(Kind::Volume)) heard.push_back(ev.volume);
  // One event for each frame that changed something. The 0.2 was overwritten before the frame
  // ended and so never reached the device, mute counts as volume 0, and 7 is clamped to 1.
  EXPECT_EQ(heard, (std::vector<float>{0.4f, 0.f, 1.f}));
}

TEST_F(AudioSourceTest, ListenerVolumeAndMuteAreRecordedAsWhatIsHeard) {
  AudioListener::SetVolume(0.5f);
  AudioListener::SetMute(true);
  AudioListener::SetVolume(0.8f);  // muted: still silent, but remembered
  AudioListener::SetMute(false);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.8f);
  std::vector<float> heard;
  for (auto& ev : dev.events(Kind::MasterVolume)) heard.push_back(ev.volume);
  // No frame is stepped, as the listener reaches the device at once. The second 0 comes from
  // setting 0.8 while muted: what is heard is still recorded, and unmuting then brings out the
  // 0.8.
  EXPECT_EQ(heard, (std::vector<float>{0.5f, 0.f, 0.f, 0.8f}));
}

TEST_F(AudioSourceTest, NewClipOnAPlayingSourceSilencesTheOldOne) {
  AudioSource& src = NewSource("Sound");
  src.clip = music;
  src.Play();
  // Assigning the field is not a Play. At the end of the frame the old voice is stopped and the
  // new clip stays silent until somebody plays it.
  src.clip = word;
  Steps(1);
  EXPECT_FALSE(src.isPlaying());
  ASSERT_EQ(dev.events(Kind::Stop).size(), 1u);
  EXPECT_EQ(dev.events(Kind::Stop)[0].clip, "zentaly_app_bg");
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
  Object& obj = NewObject("Jingle");
  // The object is inactive while the fields are filled in, so clip and playOnAwake are in place
  // before the source is first enabled.
  obj.SetActive(false);
  auto& src = obj.AddComponent<AudioSource>();
  src.clip = word;
  src.playOnAwake = true;
  EXPECT_TRUE(dev.PlayedClips().empty());
  obj.SetActive(true);
  obj.SetActive(false);
  obj.SetActive(true);
  // One play for each of the two activations, and none for the one deactivation between them.
  EXPECT_EQ(dev.PlayedClips(), (std::vector<std::string>{"dog_Nubo", "dog_Nubo"}));
}

TEST_F(AudioSourceTest, PlaysThatCannotHappenWarnAndLeaveNothingSounding) {
  std::vector<std::string> warnings;
  int sink = log::AddSink([&](log::Level level, std::string_view m) {
    // Other levels are left out, so that the count below is of warnings alone.
    if (level == log::Level::Warning) warnings.emplace_back(m);
  });
  AudioSource& noClip = NewSource("Sound");
  noClip.Play();
  noClip.PlayOneShot(nullptr);
  Object& hidden = NewObject("Hidden");
  hidden.SetActive(false);
  auto& inactive = hidden.AddComponent<AudioSource>();
  inactive.clip = music;
  inactive.loop = true;
  inactive.Play();
  inactive.PlayOneShot(word);
  AudioSource& disabled = NewSource("Disabled");
  disabled.clip = music;
  disabled.SetEnabled(false);
  disabled.Play();
  // The sink writes to the local vector by reference, so it has to be gone before the test
  // returns.
  log::RemoveSink(sink);
  // One for each refused call: two without a clip, two on the inactive object and one on the
  // disabled source.
  EXPECT_EQ(warnings.size(), 5u);
  EXPECT_FALSE(inactive.isPlaying());
  // Destroying a source that never woke runs no OnDestroy: had it played, it would loop forever.
  Destroy(&hidden);
  Steps(1);
  EXPECT_TRUE(dev.events().empty()) << dev.Dump();
}

TEST_F(AudioSourceTest, ClonedSourceTakesTheSettingsButNotThePlayback) {
  AudioSource& src = NewSource("Sound");
  src.clip = music;
  src.loop = true;
  src.volume = 0.3f;
  src.Play();
  // Cloned in the middle of playing, which is when a copied voice would show: two sources would
  // then hold the same voice id.
  Object& copy = e.Clone(src.object());
  auto* dup = copy.GetComponent<AudioSource>();
  ASSERT_NE(dup, nullptr);
  EXPECT_EQ(dup->clip, music);
  EXPECT_TRUE(dup->loop);
  EXPECT_FLOAT_EQ(dup->volume, 0.3f);
  EXPECT_FALSE(dup->isPlaying());
  // Destroying the copy must not stop the original's voice.
  Destroy(&copy);
  Steps(1);
  EXPECT_TRUE(src.isPlaying());
  EXPECT_TRUE(dev.events(Kind::Stop).empty());
}

}  // namespace
}  // namespace engine
