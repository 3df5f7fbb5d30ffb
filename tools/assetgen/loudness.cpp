#include "tools/assetgen/loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSilence = -std::numeric_limits<double>::infinity();

double ToGain(double db) { return std::pow(10.0, db / 20.0); }

struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double operator()(double x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

// The K-weighting curve (a high shelf for the head, then a high-pass) from its analog
// prototype, so any sample rate gets the curve the 48 kHz reference coefficients describe.
std::array<Biquad, 2> KWeighting(int rate) {
  const double fs = static_cast<double>(rate);
  double k = std::tan(kPi * 1681.974450955533 / fs);
  const double q1 = 0.7071752369554196;
  const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
  const double vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1.0 + k / q1 + k * k;
  Biquad shelf{(vh + vb * k / q1 + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q1 + k * k) / a0,
               2.0 * (k * k - 1.0) / a0, (1.0 - k / q1 + k * k) / a0};
  k = std::tan(kPi * 38.13547087602444 / fs);
  const double q2 = 0.5003270373238773;
  a0 = 1.0 + k / q2 + k * k;
  Biquad highPass{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q2 + k * k) / a0};
  return {shelf, highPass};
}

double BlockLufs(double meanSquare) { return -0.691 + 10.0 * std::log10(meanSquare); }

// Interpolation taps for the seven points between two samples (Hann-windowed sinc over
// 32 neighbours), each phase scaled to unit gain at DC.
constexpr int kOversample = 8;
constexpr int kHalfTaps = 16;
struct Taps {
  std::array<std::array<double, 2 * kHalfTaps>, kOversample - 1> phase{};
  double gainBound = 0;  // no interpolated point exceeds the largest neighbour times this
};

const Taps& InterpolationTaps() {
  static const Taps taps = [] {
    Taps t;
    for (int p = 1; p < kOversample; ++p) {
      auto& phase = t.phase[p - 1];
      double sum = 0;
      for (int j = 0; j < 2 * kHalfTaps; ++j) {
        double d = static_cast<double>(p) / kOversample - static_cast<double>(j - kHalfTaps + 1);
        double sinc = std::sin(kPi * d) / (kPi * d);
        double window = 0.5 * (1.0 + std::cos(kPi * d / kHalfTaps));
        phase[j] = sinc * window;
        sum += phase[j];
      }
      double l1 = 0;
      for (double& v : phase) l1 += std::fabs(v /= sum);
      t.gainBound = std::max(t.gainBound, l1);
    }
    return t;
  }();
  return taps;
}

// For each n, the largest magnitude on the way from sample n to sample n + 1. It is exact
// where it may exceed `floor`; elsewhere it may read lower, but never above `floor`.
// Interpolating costs 224 products a point, so points whose neighbours are too quiet to
// reach `floor` are skipped.
std::vector<float> IntervalPeaks(const std::vector<float>& s, double floor) {
  const Taps& taps = InterpolationTaps();
  const std::size_t n = s.size();
  // Silence on both sides, so every point has its 32 neighbours.
  std::vector<float> padded(n + 2 * kHalfTaps, 0.f);
  std::copy(s.begin(), s.end(), padded.begin() + kHalfTaps);
  // The loudest sample of each aligned run of 32: a point's neighbours span at most two.
  constexpr std::size_t kRun = 2 * kHalfTaps;
  std::vector<float> runMax(padded.size() / kRun + 1, 0.f);
  for (std::size_t i = 0; i < padded.size(); ++i)
    runMax[i / kRun] = std::max(runMax[i / kRun], std::fabs(padded[i]));
  std::vector<float> out(n, 0.f);
  for (std::size_t i = 0; i < n; ++i) {
    // padded[i + 1 .. i + 32] are the neighbours of the points between s[i] and s[i + 1].
    double peak = std::max(std::fabs(padded[i + kHalfTaps]), std::fabs(padded[i + kHalfTaps + 1]));
    double near = std::max(runMax[(i + 1) / kRun], runMax[(i + kRun) / kRun]);
    if (near * taps.gainBound > floor)
      for (const auto& phase : taps.phase) {
        double y = 0;
        for (int j = 0; j < 2 * kHalfTaps; ++j) y += phase[j] * padded[i + 1 + j];
        peak = std::max(peak, std::fabs(y));
      }
    out[i] = static_cast<float>(peak);
  }
  return out;
}

// Holds every peak at or below `ceiling` (linear). The gain falls ahead of a peak and
// recovers after it, each as an exponential, so the limiting is smooth rather than a clip.
void Limit(std::vector<float>& s, int rate, double ceiling) {
  const std::vector<float> peaks = IntervalPeaks(s, ceiling);
  std::vector<double> gain(s.size(), 1.0);
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A sample bounds the interval before it and the one after it.
    double p = std::max(peaks[i], i > 0 ? peaks[i - 1] : 0.f);
    if (p > ceiling) gain[i] = ceiling / p;
  }
  const double fs = static_cast<double>(rate);
  const double release = std::exp(-1.0 / (0.06 * fs)), attack = std::exp(-1.0 / (0.003 * fs));
  double g = 1.0;
  for (double& v : gain) v = g = std::min(v, 1.0 - (1.0 - g) * release);
  g = 1.0;
  for (auto it = gain.rbegin(); it != gain.rend(); ++it) *it = g = std::min(*it, 1.0 - (1.0 - g) * attack);
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(s[i] * gain[i]);
}

void Scale(std::vector<float>& s, double gain) {
  for (float& v : s) v = static_cast<float>(v * gain);
}

}  // namespace

double IntegratedLoudness(const std::vector<float>& samples, int rate) {
  const std::size_t step = static_cast<std::size_t>(std::lround(rate * 0.1));
  if (step == 0) return kSilence;
  const std::size_t length = std::max(samples.size(), 4 * step);
  // Sum of the weighted squares of each 100 ms step; a block is four consecutive steps.
  auto filters = KWeighting(rate);
  std::vector<double> steps(length / step, 0.0);
  for (std::size_t i = 0; i < steps.size() * step; ++i) {
    double x = i < samples.size() ? samples[i] : 0.0;
    double y = filters[1](filters[0](x));
    steps[i / step] += y * y;
  }
  std::vector<double> blocks;
  for (std::size_t b = 0; b + 3 < steps.size(); ++b)
    blocks.push_back((steps[b] + steps[b + 1] + steps[b + 2] + steps[b + 3]) / static_cast<double>(4 * step));
  auto gatedMean = [&](double threshold) {
    double sum = 0;
    int count = 0;
    for (double p : blocks)
      if (p > 0 && BlockLufs(p) > threshold) sum += p, ++count;
    return count > 0 ? sum / count : 0.0;
  };
  double absolute = gatedMean(-70.0);
  if (absolute <= 0) return kSilence;
  double relative = gatedMean(std::max(-70.0, BlockLufs(absolute) - 10.0));
  return BlockLufs(relative);
}

double TruePeakDb(const std::vector<float>& samples) {
  float peak = 0;
  for (float v : samples) peak = std::max(peak, std::fabs(v));
  for (float p : IntervalPeaks(samples, peak)) peak = std::max(peak, p);
  return peak > 0 ? 20.0 * std::log10(peak) : kSilence;
}

void NormaliseLoudness(std::vector<float>& samples, int rate, double lufs, double ceilingDb) {
  // The limiter takes a little loudness off each time it works, so the level is measured
  // again; a few rounds settle within a hundredth of a unit. A gain moves the peak by the
  // same decibels, so the costly peak reading is redone only after limiting.
  double peak = TruePeakDb(samples);
  for (int round = 0; round < 8; ++round) {
    double now = IntegratedLoudness(samples, rate);
    if (!std::isfinite(now)) return;
    double gainDb = lufs - now;
    if (std::fabs(gainDb) < 0.01 && peak <= ceilingDb) break;
    Scale(samples, ToGain(gainDb));
    peak += gainDb;
    if (peak > ceilingDb) {
      Limit(samples, rate, ToGain(ceilingDb));
      peak = TruePeakDb(samples);
    }
  }
  // The limiter's gain moves between samples, so a trace may remain above the ceiling.
  if (peak > ceilingDb) Scale(samples, ToGain(ceilingDb - peak));
}

}  // namespace assetgen
