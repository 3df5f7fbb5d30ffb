#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/util.h"

namespace assetgen {

constexpr int kSampleRate = 22050;

struct Wave {
  std::vector<float> samples;  // mono, kSampleRate
};

// Every spoken clip and effect sits at one loudness, so no word or sound startles after a
// quieter one; music sits lower, under the narrator. No clip has a true peak above
// kPeakCeiling; the generator aims a little lower so that rounding to 16 bits and another
// meter's oversampling stay under it too.
constexpr double kVoiceLoudness = -18.0;  // LUFS: speech and effects
constexpr double kMusicLoudness = -24.0;  // LUFS
constexpr double kPeakCeiling = -1.0;     // dBTP

// Brings `wave` to `lufs` with its true peak held under the ceiling.
Wave Normalised(Wave wave, double lufs);

// 16-bit mono PCM of the samples as they are (clamped to full scale).
bool WriteWav(const fs::path& path, const Wave& wave);

// Background music: a short loop (whole bars; note tails wrap around to the start, so it
// repeats without a seam) of soft sine timbres over a slow chord progression.
struct MusicStyle {
  unsigned seed = 1;
  int bpm = 84;
  int rootMidi = 60;    // key
  int progression = 0;  // which of the built-in progressions
  float melodyDensity = 0.45f;
  bool bells = false;
};
Wave Music(const MusicStyle& style);

// The named short effects; false for a name it does not know.
bool Effect(const std::string& name, Wave& out);
std::vector<std::string> EffectNames();

struct Voice {
  std::string espeakVoice;  // e.g. "en-us+f3"
  int rate = 140;           // words per minute
  int pitch = 55;
};

// Speaks `text` with espeak-ng, trims silence and resamples to 22050 Hz mono with sox, and
// brings the clip to the voice loudness.
bool Speak(const std::string& text, const Voice& voice, const fs::path& target);

}  // namespace assetgen
