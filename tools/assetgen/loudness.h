#pragma once

#include <vector>

namespace assetgen {

// Integrated loudness in LUFS as ITU-R BS.1770 measures it: K-weighted mean square over
// 400 ms blocks that start every 100 ms, gated at -70 LUFS and 10 LU below the mean of the
// blocks that pass. A clip shorter than one block is read as one block padded with
// silence, so a short word or click still has a reading. -infinity for silence.
double IntegratedLoudness(const std::vector<float>& samples, int rate);

// The highest level of the signal between samples as well as on them (8x oversampled),
// in dBFS; -infinity for silence.
double TruePeakDb(const std::vector<float>& samples);

// Brings a clip to `lufs` with no true peak above `ceilingDb`. Peaks that would pass the
// ceiling are held down by a look-ahead limiter instead of lowering the whole clip, so a
// peaky word does not end up quieter than its neighbours. Silence is left as it is.
void NormaliseLoudness(std::vector<float>& samples, int rate, double lufs, double ceilingDb);

}  // namespace assetgen
