// The loudness meter against the calibration point of its standard, and the normaliser on
// the kinds of clip the generator hands it.
#include "tools/assetgen/loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace assetgen {
namespace {

constexpr int kRate = 22050;

std::vector<float> Sine(double hz, double seconds, double peakDb, int rate = kRate) {
  std::vector<float> out(static_cast<std::size_t>(seconds * rate));
  const double amp = std::pow(10.0, peakDb / 20.0);
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<float>(amp * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
  return out;
}

TEST(Loudness, FullScaleSineAtOneKilohertzReadsMinusThreeLufs) {
  for (int rate : {22050, 44100, 48000})
    EXPECT_NEAR(IntegratedLoudness(Sine(1000, 5, 0, rate), rate), -3.01, 0.05) << rate << " Hz";
}

TEST(Loudness, PeaksBetweenSamplesCount) {
  // A quarter of the sample rate, sampled 45 degrees off its crests: every sample sits 3 dB
  // below the wave's real peak.
  std::vector<float> s(4000);
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<float>(0.5 *
                              std::sin(std::numbers::pi / 2 * static_cast<double>(i) + std::numbers::pi / 4));
  EXPECT_NEAR(TruePeakDb(s), 20 * std::log10(0.5), 0.1);
}

TEST(Loudness, NormalisedClipsReachTheTargetUnderTheCeiling) {
  std::vector<float> spiky = Sine(300, 1.5, -20);
  for (std::size_t i = 11000; i < 11040; ++i) spiky[i] *= 8;  // a plosive 18 dB above the rest
  std::vector<float> noise(kRate);
  unsigned state = 7;
  for (float& v : noise)
    v = static_cast<float>((state = state * 1664525u + 1013904223u) >> 8) / (1u << 24) - 0.5f;
  struct Case {
    const char* what;
    std::vector<float> samples;
  } cases[] = {
      {"quiet tone raised", Sine(440, 1, -50)},
      {"loud tone lowered", Sine(440, 1, 0)},
      {"shorter than one block", Sine(600, 0.09, -12)},
      {"peak held by the limiter", spiky},
      {"noise", noise},
  };
  for (auto& c : cases) {
    NormaliseLoudness(c.samples, kRate, -18, -1.5);
    EXPECT_NEAR(IntegratedLoudness(c.samples, kRate), -18, 0.05) << c.what;
    EXPECT_LE(TruePeakDb(c.samples), -1.5 + 1e-3) << c.what;
  }
}

TEST(Loudness, SilenceIsLeftSilent) {
  std::vector<float> s(kRate, 0.f);
  EXPECT_EQ(IntegratedLoudness(s, kRate), -INFINITY);
  NormaliseLoudness(s, kRate, -18, -1.5);
  for (float v : s) ASSERT_EQ(v, 0.f);
  std::vector<float> empty;
  NormaliseLoudness(empty, kRate, -18, -1.5);
  EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace assetgen
