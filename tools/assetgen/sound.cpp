/*
 * Synthesises music loops and sound effects from sine tones and filtered noise, and makes speech
 * by running espeak-ng and sox. The tone helpers each return a fresh mono buffer, which is mixed
 * into a longer one at a sample offset: wrapping round for music, growing as needed for effects.
 * Randomness comes from a generator seeded by the style or by the effect's name, so the number and
 * order of draws are part of the sound. Music and Effect return the plain mix without setting its
 * loudness; Speak levels its result and writes the WAV itself.
 */
#include "tools/assetgen/sound.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <numbers>

#include "tools/assetgen/loudness.h"

namespace assetgen {

namespace {

constexpr float kTau = 2.f * std::numbers::pi_v<float>;

// Equal temperament with note 69 at 440 Hz; 12 notes up doubles the pitch, so 81 gives 880 Hz.
float MidiHz(float midi) { return 440.f * std::pow(2.f, (midi - 69.f) / 12.f); }

// A small deterministic generator: the same style always gives the same track.
struct Lcg {
  std::uint32_t state;
  // The multiplication spreads neighbouring seeds apart, so styles seeded 1 and 2 do not begin
  // with nearly equal states.
  explicit Lcg(std::uint32_t seed) : state(seed * 2654435761u + 12345u) {}
  // Returns a value from 0 up to but not including 1. The low 8 bits are dropped because they are
  // the least random in this kind of generator, and the 24 bits left fit a float exactly, so
  // nothing rounds up to 1.
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
  // Gives 0 to n - 1 for a positive n: a draw of 0.5 with n = 5 gives 2. The min keeps the result
  // a valid index whatever the float product rounds to.
  int Pick(int n) { return std::min(n - 1, static_cast<int>(Next() * static_cast<float>(n))); }
};

// Adds a note into a looping buffer: positions past the end wrap to the start.
void AddLooped(std::vector<float>& buf, std::size_t start, const std::vector<float>& note) {
  // The buffer must already have its full length, as it is never resized here and an empty one
  // would make the modulo divide by zero.
  const std::size_t n = buf.size();
  for (std::size_t i = 0; i < note.size(); ++i) buf[(start + i) % n] += note[i];
}

// Mixes a note into a one-shot buffer, growing it with silence when the note ends past its end.
// Notes may therefore be added in any order and overlap; the buffer ends where the latest note
// does.
void Add(std::vector<float>& buf, std::size_t start, const std::vector<float>& note) {
  if (buf.size() < start + note.size()) buf.resize(start + note.size(), 0.f);
  for (std::size_t i = 0; i < note.size(); ++i) buf[start + i] += note[i];
}

// Rounds down to whole samples. Seconds must not be negative, since the result is unsigned.
std::size_t Samples(float seconds) { return static_cast<std::size_t>(seconds * kSampleRate); }

// Soft sustained chord tone: slow attack and release, fundamental with a quiet octave.
std::vector<float> PadTone(float hz, float seconds, float amp) {
  // The buffer is 0.8 s longer than the requested length to hold the release. In Music this tail
  // overlaps the attack of the next bar's chord, so the chords blend without a gap.
  std::vector<float> out(Samples(seconds + 0.8f));
  const float attack = 0.35f, release = 0.8f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    float env = t < attack ? t / attack : (t < seconds ? 1.f : std::max(0.f, 1.f - (t - seconds) / release));
    float vib = 1.f + 0.002f * std::sin(kTau * 4.5f * t);
    out[i] = amp * env * (std::sin(kTau * hz * vib * t) + 0.25f * std::sin(kTau * 2 * hz * t));
  }
  return out;
}

// Plucked, marimba-like tone: quick soft attack, exponential decay, fading overtones.
std::vector<float> Pluck(float hz, float seconds, float amp) {
  std::vector<float> out(Samples(seconds));
  for (std::size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    // The 6 ms ramp avoids a click at the start. The overtones below have faster decays of their
    // own, so the tone begins bright and turns into a nearly pure sine.
    float env = std::min(1.f, t / 0.006f) * std::exp(-t * 3.2f);
    out[i] = amp * env *
             (std::sin(kTau * hz * t) + 0.35f * std::exp(-t * 9.f) * std::sin(kTau * 2 * hz * t) +
              0.12f * std::exp(-t * 14.f) * std::sin(kTau * 3 * hz * t));
  }
  return out;
}

// Struck-metal tone: the overtone at 2.76 times the pitch is not a whole multiple, which is what
// makes it ring like a bell instead of a string.
std::vector<float> Bell(float hz, float seconds, float amp) {
  std::vector<float> out(Samples(seconds));
  for (std::size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    float env = std::min(1.f, t / 0.004f) * std::exp(-t * 2.5f);
    out[i] =
        amp * env * (std::sin(kTau * hz * t) + 0.3f * std::exp(-t * 4.f) * std::sin(kTau * 2.76f * hz * t));
  }
  return out;
}

// Low plucked tone with a slower 20 ms attack and a longer decay than Pluck. Its octave overtone
// stays in fixed proportion to the fundamental.
std::vector<float> Bass(float hz, float seconds, float amp) {
  std::vector<float> out(Samples(seconds));
  for (std::size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    float env = std::min(1.f, t / 0.02f) * std::exp(-t * 1.6f);
    out[i] = amp * env * (std::sin(kTau * hz * t) + 0.2f * std::sin(kTau * 2 * hz * t));
  }
  return out;
}

// Tone whose pitch glides from `fromHz` to `toHz`, with a soft envelope.
std::vector<float> Glide(float fromHz, float toHz, float seconds, float amp, float decay) {
  std::vector<float> out(Samples(seconds));
  float phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    float hz = fromHz + (toHz - fromHz) * (t / seconds);
    // The phase is summed sample by sample because the pitch changes; computing it as hz * t would
    // bend the glide away from the intended pitches. Going from 330 to 300 Hz, the tone passes 315
    // Hz halfway.
    phase += kTau * hz / kSampleRate;
    // The last factor fades the final 10 ms to zero, so a slowly decaying glide does not end in a
    // click.
    float env = std::min(1.f, t / 0.005f) * std::exp(-t * decay) * std::min(1.f, (seconds - t) / 0.01f);
    out[i] = amp * env * std::sin(phase);
  }
  return out;
}

// Band-limited noise burst: white noise through a two-pole band-pass.
std::vector<float> NoiseBurst(Lcg& rng, float centreHz, float q, float seconds, float amp, float decay) {
  // Takes one draw from the shared generator per sample, so changing the length of one burst also
  // changes every random value drawn after it.
  std::vector<float> out(Samples(seconds));
  float w0 = kTau * centreHz / kSampleRate, alpha = std::sin(w0) / (2 * q);
  // Coefficients of a standard second-order band-pass. Its b1 is zero, which is why x1 is missing
  // from the sum below; a higher q narrows the band around centreHz.
  float b0 = alpha, b2 = -alpha, a0 = 1 + alpha, a1 = -2 * std::cos(w0), a2 = 1 - alpha;
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    float x = rng.Next() * 2 - 1;
    float y = (b0 * x + b2 * x2 - a1 * y1 - a2 * y2) / a0;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    out[i] = amp * y * std::min(1.f, t / 0.002f) * std::exp(-t * decay);
  }
  return out;
}

// Semitones above the root for each scale degree. The pentatonic set leaves out the fourth and
// seventh degrees, so melody notes never lie a semitone apart.
const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
const int kPentatonic[5] = {0, 2, 4, 7, 9};
// Chord roots as scale degrees, one per bar, four bars each.
const int kProgressions[][4] = {{0, 4, 5, 3}, {0, 5, 3, 4}, {0, 3, 0, 4}, {5, 3, 0, 4}, {0, 3, 5, 4}};

}  // namespace

// Takes the wave by value and returns the adjusted copy, so a caller can move its samples in. The
// peak limit passed on is 0.5 below kPeakCeiling, which leaves a margin under it.
Wave Normalised(Wave wave, double lufs) {
  NormaliseLoudness(wave.samples, kSampleRate, lufs, kPeakCeiling - 0.5);
  return wave;
}

// Writes mono 16-bit PCM. Samples outside -1 to 1 are clamped first, since they would overflow the
// 16-bit conversion.
bool WriteWav(const fs::path& path, const Wave& wave) {
  std::vector<std::int16_t> pcm(wave.samples.size());
  for (std::size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(wave.samples[i], -1.f, 1.f) * 32767.f));
  std::string bytes;
  // Appends numbers in the machine's own byte order, while WAV needs little-endian; the
  // static_assert in Speak stops this file compiling on any other kind of machine.
  auto u32 = [&](std::uint32_t v) { bytes.append(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { bytes.append(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
  bytes += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data header make 36. Three samples give 6 data bytes and a size of 42.
  u32(36 + dataBytes);
  bytes += "WAVEfmt ";
  // Format chunk, in fixed order: chunk length, PCM, one channel, sample rate, bytes per second,
  // bytes per frame, bits per sample. The rate times 2 and the 2 follow from mono 16-bit and must
  // change with them.
  u32(16), u16(1), u16(1), u32(kSampleRate), u32(kSampleRate * 2), u16(2), u16(16);
  bytes += "data";
  u32(dataBytes);
  bytes.append(reinterpret_cast<const char*>(pcm.data()), dataBytes);
  return WriteFileAtomic(path, bytes);
}

// Renders an eight-bar loop in 4/4 that plays the four-chord progression twice. The buffer has
// exactly the loop's length, and notes ringing past the end wrap to the start, so the repeat has
// no seam. At 120 bpm a beat is 0.5 s and the loop 16 s; bpm must not be zero.
Wave Music(const MusicStyle& style) {
  Lcg rng(style.seed);
  const float beat = 60.f / static_cast<float>(style.bpm);
  const int bars = 8;
  std::vector<float> buf(Samples(beat * 4 * bars), 0.f);
  const int* prog = kProgressions[style.progression % 5];
  // Turns a scale degree into a MIDI note, rounding the octave down for negative degrees: degree 8
  // is 14 semitones above the root, degree -1 is 1 below it.
  auto degreeMidi = [&](int degree) {
    int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    return style.rootMidi + 12 * octave + kMajor[((degree % 7) + 7) % 7];
  };
  for (int bar = 0; bar < bars; ++bar) {
    int root = prog[bar % 4];
    std::size_t barStart = Samples(beat * 4 * static_cast<float>(bar));
    // Stacks every other scale degree into a triad: root 4 uses degrees 4, 6 and 8, which are 7,
    // 11 and 14 semitones above the key note.
    for (int third = 0; third < 3; ++third)
      AddLooped(buf, barStart,
                PadTone(MidiHz(static_cast<float>(degreeMidi(root + 2 * third))), beat * 4, 0.07f));
    float bassHz = MidiHz(static_cast<float>(degreeMidi(root) - 12));
    AddLooped(buf, barStart, Bass(bassHz, beat * 2, 0.16f));
    AddLooped(buf, barStart + Samples(beat * 2), Bass(bassHz, beat * 2, 0.12f));
    // Melody on a pentatonic scale an octave up, on eighth notes, moving by small steps.
    int step = rng.Pick(5);
    for (int eighth = 0; eighth < 8; ++eighth) {
      bool strong = eighth % 2 == 0;
      // On-beat notes are likelier than off-beat ones: a density of 0.6 gives 0.8 and 0.3. A rest
      // leaves step alone, so the melody resumes from its last note.
      if (rng.Next() > (strong ? style.melodyDensity + 0.2f : style.melodyDensity * 0.5f)) continue;
      // Moves by at most two steps within two pentatonic octaves. Step 7 gives the third note of
      // the upper one, 28 semitones above rootMidi.
      step = std::clamp(step + rng.Pick(5) - 2, 0, 9);
      int midi = style.rootMidi + 12 + 12 * (step / 5) + kPentatonic[step % 5];
      AddLooped(buf, barStart + Samples(beat * 0.5f * static_cast<float>(eighth)),
                Pluck(MidiHz(static_cast<float>(midi)), beat * 2.5f, strong ? 0.14f : 0.1f));
    }
    // Every second bar gets a bell on its last beat, two octaves above the chord root; the one in
    // the final bar rings on over the loop's start.
    if (style.bells && bar % 2 == 1)
      AddLooped(buf, barStart + Samples(beat * 3),
                Bell(MidiHz(static_cast<float>(degreeMidi(root) + 24)), 2.f, 0.05f));
  }
  return Wave{std::move(buf)};
}

// Names that Effect can render. A new entry needs a matching branch there, with the same spelling,
// or Effect returns false for it.
std::vector<std::string> EffectNames() {
  std::vector<std::string> names = {"MainApp/ButtonClick",
                                    "MainApp/PlayGame",
                                    "MainApp/Buzzer",
                                    "Completion/completion_clap",
                                    "Splash/splash_logo",
                                    "Common/TrainWhistle",
                                    "Common/Buzzer_WrongSound",
                                    "Common/ColorByNumber",
                                    "Common/Pop",
                                    "Common/Whoosh",
                                    "Common/Star",
                                    "Common/Correct",
                                    "Common/Pick",
                                    "Common/Drop",
                                    "Common/Confetti"};
  // Sounds of the daily-routine stories, beside their narrated lines.
  for (const char* story :
       {"WashingHands/tap water onn", "WashingHands/soap dispenser", "WashingHands/applying soap and shampoo",
        "EatingWithSpoon/spoon pick sound", "EatingWithSpoon/dipping the spoon in the bowl",
        "EatingWithSpoon/eating sound", "EatingWithSpoon/keeping spoon in bowl after last bite",
        "EatingWithSpoon/wiping", "BrushingTeeth/toothbrush and toothpaste picking",
        "BrushingTeeth/toothbrush and toothpaste dropping", "BrushingTeeth/toothpaste squish",
        "BrushingTeeth/brushing", "PottyTraining/flush sound", "TakingBath/door open",
        "TakingBath/door close", "TakingBath/shower", "TakingBath/applying soap and shampoo",
        "TakingBath/wiping body"})
    names.push_back(std::string("Instructions/SocialGames/") + story);
  return names;
}

namespace {
// Noise through a slowly wandering low-pass: running water, a swish of cloth.
std::vector<float> Rush(Lcg& rng, float seconds, float brightness, float amp) {
  std::vector<float> w(Samples(seconds));
  float lp = 0, wander = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    // A slow random walk with a slight pull back to zero; it shifts the filter so the rush does
    // not sound static.
    wander += 0.0005f * ((rng.Next() * 2 - 1) - wander * 0.01f);
    // The share of each new noise value let through: low values sound dull, high ones bright. The
    // clamp keeps the filter stable and never fully closed.
    float k = std::clamp(brightness + 0.3f * wander, 0.01f, 0.9f);
    lp += k * ((rng.Next() * 2 - 1) - lp);
    float env = std::min(1.f, t / 0.08f) * std::min(1.f, (seconds - t) / 0.25f);
    w[i] = amp * env * lp;
  }
  return w;
}
}  // namespace

// Renders the named effect, or returns false and leaves out untouched for an unknown name. Seeding
// from the full name keeps an effect the same on every run, while names sharing a branch, such as
// the two soap sounds, get different noise.
bool Effect(const std::string& name, Wave& out) {
  Lcg rng(static_cast<std::uint32_t>(Hash(name)));
  std::vector<float> b;
  if (name == "MainApp/ButtonClick" || name == "Common/Pop") {
    // A soft wooden "tock": a short downward glide.
    Add(b, 0, Glide(name == "Common/Pop" ? 520.f : 700.f, 380.f, 0.09f, 0.8f, 30.f));
  } else if (name == "MainApp/PlayGame") {
    Add(b, 0, Bell(MidiHz(72), 0.6f, 0.5f));
    Add(b, Samples(0.11f), Bell(MidiHz(79), 0.7f, 0.5f));
  } else if (name == "MainApp/Buzzer" || name == "Common/Buzzer_WrongSound") {
    // Two low, rounded tones going down: says "not this one" without startling.
    Add(b, 0, Glide(330.f, 300.f, 0.22f, 0.6f, 4.f));
    Add(b, Samples(0.24f), Glide(262.f, 240.f, 0.3f, 0.6f, 4.f));
  } else if (name == "Completion/completion_clap") {
    // Applause: many band-passed noise claps, thickening then thinning out.
    for (int i = 0; i < 60; ++i) {
      // The exponent crowds claps towards the start: a draw of 0.5 lands at about 0.73 s instead
      // of 0.9 s.
      float t = std::pow(rng.Next(), 1.3f) * 1.8f;
      Add(b, Samples(t),
          NoiseBurst(rng, 1100.f + rng.Next() * 900.f, 1.2f, 0.06f, 0.5f + 0.4f * rng.Next(), 70.f));
    }
    // Adding silence here stretches the buffer to about 2.2 s, so the length does not depend on
    // where the last random clap fell.
    Add(b, Samples(2.0f), std::vector<float>(Samples(0.2f), 0.f));
  } else if (name == "Splash/splash_logo") {
    const int notes[] = {60, 64, 67, 72, 76};
    for (int i = 0; i < 5; ++i)
      Add(b, Samples(0.16f * static_cast<float>(i)), Bell(MidiHz(static_cast<float>(notes[i])), 1.4f, 0.4f));
    Add(b, 0, PadTone(MidiHz(48), 1.4f, 0.15f));
  } else if (name == "Common/TrainWhistle") {
    // Two pipes a third apart with a breathy edge, rising in and fading out.
    std::vector<float> w(Samples(1.1f));
    for (std::size_t i = 0; i < w.size(); ++i) {
      float t = static_cast<float>(i) / kSampleRate;
      float env = std::min(1.f, t / 0.12f) * std::min(1.f, (1.1f - t) / 0.3f);
      float vib = 1.f + 0.004f * std::sin(kTau * 5.5f * t);
      w[i] = env * (0.4f * std::sin(kTau * 698.f * vib * t) + 0.35f * std::sin(kTau * 880.f * vib * t) +
                    0.05f * (rng.Next() * 2 - 1));
    }
    Add(b, 0, w);
  } else if (name == "Common/ColorByNumber" || name == "Common/Star" || name == "Common/Confetti") {
    const int notes[] = {79, 84, 88, 91, 96};
    // Confetti alone reaches the fifth, highest note.
    int count = name == "Common/Confetti" ? 5 : 4;
    for (int i = 0; i < count; ++i)
      Add(b, Samples(0.07f * static_cast<float>(i)), Bell(MidiHz(static_cast<float>(notes[i])), 0.8f, 0.3f));
  } else if (name == "Common/Whoosh") {
    std::vector<float> w(Samples(0.6f));
    float lp = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
      float t = static_cast<float>(i) / kSampleRate;
      // The same half-sine drives brightness and level, so the sound swells and opens up to the
      // middle at 0.3 s, then closes again.
      float k = 0.02f + 0.2f * std::sin(std::numbers::pi_v<float> * t / 0.6f);
      lp += k * ((rng.Next() * 2 - 1) - lp);
      w[i] = lp * std::sin(std::numbers::pi_v<float> * t / 0.6f);
    }
    Add(b, 0, w);
  } else if (name == "Common/Correct") {
    Add(b, 0, Bell(MidiHz(76), 0.8f, 0.5f));
    Add(b, Samples(0.09f), Bell(MidiHz(83), 0.9f, 0.45f));
  } else if (name == "Common/Pick") {
    Add(b, 0, Glide(500.f, 760.f, 0.08f, 0.7f, 25.f));
  } else if (name == "Common/Drop") {
    Add(b, 0, Glide(300.f, 160.f, 0.14f, 0.9f, 18.f));
  } else if (name.ends_with("/tap water onn")) {
    Add(b, 0, Rush(rng, 2.0f, 0.25f, 0.8f));
  } else if (name.ends_with("/soap dispenser")) {
    // A pump's click, then the squirt.
    Add(b, 0, Glide(420.f, 300.f, 0.06f, 0.6f, 40.f));
    Add(b, Samples(0.08f), NoiseBurst(rng, 900.f, 1.5f, 0.25f, 0.7f, 12.f));
  } else if (name.ends_with("/applying soap and shampoo")) {
    // Lather: many small wet pops over a soft rub.
    Add(b, 0, Rush(rng, 1.6f, 0.08f, 0.4f));
    for (int i = 0; i < 24; ++i)
      Add(b, Samples(rng.Next() * 1.4f), Glide(700.f + rng.Next() * 500.f, 400.f, 0.04f, 0.35f, 50.f));
  } else if (name.ends_with("/spoon pick sound")) {
    Add(b, 0, Bell(MidiHz(91), 0.35f, 0.4f));
  } else if (name.ends_with("/dipping the spoon in the bowl")) {
    Add(b, 0, Bell(MidiHz(88), 0.3f, 0.35f));
    Add(b, Samples(0.12f), NoiseBurst(rng, 350.f, 1.2f, 0.2f, 0.6f, 14.f));
  } else if (name.ends_with("/eating sound")) {
    // Three soft bites, mouth closed.
    for (int i = 0; i < 3; ++i)
      Add(b, Samples(0.32f * static_cast<float>(i)), NoiseBurst(rng, 260.f, 1.0f, 0.16f, 0.8f, 16.f));
  } else if (name.ends_with("/keeping spoon in bowl after last bite")) {
    Add(b, 0, Bell(MidiHz(86), 0.3f, 0.4f));
    Add(b, Samples(0.14f), Bell(MidiHz(89), 0.4f, 0.3f));
  } else if (name.ends_with("/toothbrush and toothpaste picking")) {
    Add(b, 0, Glide(500.f, 760.f, 0.08f, 0.7f, 25.f));
  } else if (name.ends_with("/toothbrush and toothpaste dropping")) {
    Add(b, 0, Glide(320.f, 180.f, 0.12f, 0.8f, 20.f));
    Add(b, Samples(0.05f), Bell(MidiHz(84), 0.3f, 0.25f));
  } else if (name.ends_with("/toothpaste squish")) {
    Add(b, 0, NoiseBurst(rng, 600.f, 2.0f, 0.22f, 0.7f, 10.f));
  } else if (name.ends_with("/brushing")) {
    // A quick scrub of bristles.
    Add(b, 0, Rush(rng, 0.3f, 0.35f, 0.7f));
  } else if (name.ends_with("/flush sound")) {
    // The rush of a flush and its gurgle as the bowl empties.
    Add(b, 0, Rush(rng, 2.4f, 0.3f, 0.8f));
    Add(b, Samples(1.6f), Glide(260.f, 140.f, 0.5f, 0.35f, 6.f));
  } else if (name.ends_with("/door open")) {
    // A latch's click and a soft creak rising.
    Add(b, 0, Glide(900.f, 700.f, 0.05f, 0.5f, 40.f));
    Add(b, Samples(0.08f), Glide(220.f, 340.f, 0.6f, 0.25f, 5.f));
  } else if (name.ends_with("/door close")) {
    Add(b, 0, Glide(180.f, 110.f, 0.18f, 0.8f, 16.f));
    Add(b, Samples(0.05f), NoiseBurst(rng, 300.f, 1.0f, 0.12f, 0.5f, 20.f));
  } else if (name.ends_with("/shower")) {
    Add(b, 0, Rush(rng, 2.5f, 0.45f, 0.7f));
  } else if (name.ends_with("/wiping body")) {
    for (int i = 0; i < 3; ++i) Add(b, Samples(0.6f * static_cast<float>(i)), Rush(rng, 0.45f, 0.12f, 0.7f));
  } else if (name.ends_with("/wiping")) {
    Add(b, 0, Rush(rng, 0.45f, 0.12f, 0.7f));
    Add(b, Samples(0.55f), Rush(rng, 0.45f, 0.12f, 0.7f));
  } else {
    return false;
  }
  out.samples = std::move(b);
  return true;
}

// Speaks text into a WAV at target through two helper files beside it. Each step runs only if the
// one before succeeded; a failure is logged and returned as false.
bool Speak(const std::string& text, const Voice& voice, const fs::path& target) {
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  // Both helper names extend the full target name, so calls for different targets do not share
  // them.
  fs::path raw = target;
  raw += ".raw.wav";
  fs::path trimmed = target;
  trimmed += ".f32";
  // The double dash ends the options, so text starting with a hyphen is still spoken.
  bool ok = Run({"espeak-ng", "-v", voice.espeakVoice, "-s", std::to_string(voice.rate), "-p",
                 std::to_string(voice.pitch), "-w", raw.string(), "--", text});
  // Trim quiet lead-in and tail, resample, and leave a short breath at each end; the level
  // is set here afterwards, from floating-point samples so that raising a quiet voice adds
  // no rounding noise.
  std::vector<std::string> sox = {"sox", "-q", raw.string(), "-r", std::to_string(kSampleRate), "-c", "1"};
  sox.insert(sox.end(), {"-t", "raw", "-e", "floating-point", "-b", "32", "-L", trimmed.string()});
  // The silence effect trims only from the front, so the audio is reversed, trimmed again and
  // turned back to cut the tail.
  sox.insert(sox.end(),
             {"silence", "1", "0.02", "-50d", "reverse", "silence", "1", "0.02", "-50d", "reverse"});
  // Padding has to follow the trimming, which would otherwise remove it again.
  sox.insert(sox.end(), {"pad", "0.05", "0.1"});
  ok = ok && Run(sox);
  Wave wave;
  std::string bytes;
  ok = ok && ReadFile(trimmed, bytes) && !bytes.empty();
  if (ok) {
    static_assert(std::endian::native == std::endian::little, "sox writes little-endian samples here");
    // The division drops an incomplete last sample, and the copy uses the rounded size: 10 bytes
    // give 2 samples and 8 bytes copied.
    wave.samples.resize(bytes.size() / sizeof(float));
    std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
    ok = WriteWav(target, Normalised(std::move(wave), kVoiceLoudness));
  }
  // Runs after failures too, so no helper files stay behind; the error code absorbs the case where
  // one was never created.
  fs::remove(raw, ec);
  fs::remove(trimmed, ec);
  if (!ok) LogError("speech failed for \"" + text + "\" -> " + target.string());
  return ok;
}

}  // namespace assetgen
