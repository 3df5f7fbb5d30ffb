/*
 * Steps an engine frame by frame over a recording device to check that a volume fade lands exactly
 * on its end value, and that destroying the source ends it without completing.
 */
#include "engine/audio/tweens.h"

#include <gtest/gtest.h>

#include "engine/audio/null_audio_device.h"
#include "engine/core/engine.h"

namespace engine {
namespace {

constexpr float kFrame = 1 / 60.f;

class VolumeTweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    source = &NewObject("Music").AddComponent<AudioSource>();
    source->clip = AudioClip::FromSamples("zentaly_app_bg", std::vector<int16_t>(8000 * 10, 100), 1, 8000);
    source->loop = true;
  }
  Engine e;
  // Must stay declared after the engine, which its initializer uses.
  NullAudioDevice& dev = NullAudioDevice::Install(e);
  AudioSource* source = nullptr;
};

TEST_F(VolumeTweenTest, FadeInReachesFullVolumeExactlyAndIsHeardOnTheWay) {
  // The video player's music: volume 0, play, then up to 1 over 2 s.
  source->volume = 0;
  source->Play();
  bool done = false;
  tween::Volume(*source, 1.f, 2.f).SetEase(tween::Ease::Linear).OnComplete([&] { done = true; });
  for (int i = 0; i < 60; ++i) e.Step(kFrame);
  EXPECT_NEAR(source->volume, 0.5f, 0.02f);
  EXPECT_FALSE(done);
  // The first 60 frames cover 1 s of 2, hence about 0.5; 61 more make 121, one beyond the nominal
  // 120 to absorb rounding in the frame time.
  for (int i = 0; i < 61; ++i) e.Step(kFrame);
  EXPECT_TRUE(done);
  EXPECT_EQ(source->volume, 1.f);
  auto volumes = dev.events(AudioEventKind::Volume);
  ASSERT_GT(volumes.size(), 100u);  // one change per frame, each heard
  EXPECT_EQ(volumes.back().volume, 1.f);
}

TEST_F(VolumeTweenTest, DestroyedSourceEndsTheFadeQuietly) {
  Object& owner = NewObject("Handler");
  struct Owner : Component {};
  auto& binder = owner.AddComponent<Owner>();
  bool completed = false;
  source->Play();
  tween::Volume(binder, *source, 0.f, 1.f).OnComplete([&] { completed = true; });
  e.Step(kFrame);
  Destroy(&source->object());
  // 90 frames are 1.5 s, past the 1 s fade, so a surviving tween would have completed; the
  // binder's object still exists.
  for (int i = 0; i < 90; ++i) e.Step(kFrame);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(tween::Volume(Handle<AudioSource>(), 0.f, 1.f));
}

}  // namespace
}  // namespace engine
