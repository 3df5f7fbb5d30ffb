#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/util.h"

namespace assetgen {

constexpr int kSampleRate = 22050;

struct Wave {
  std::vector<float> samples;  // mono, kSampleRate
};

// 16-bit mono PCM; the samples are scaled so the loudest one sits at `peakDb` dBFS.
bool WriteWav(const fs::path& path, const Wave& wave, float peakDb);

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

// Speaks `text` with espeak-ng, then trims silence, resamples to 22050 Hz mono and
// normalises the level with sox.
bool Speak(const std::string& text, const Voice& voice, const fs::path& target);

}  // namespace assetgen
