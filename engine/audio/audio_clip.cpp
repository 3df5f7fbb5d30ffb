/*
 * Turns encoded sound files into clips by parsing their headers and leaving the samples encoded.
 * The ways of making a clip meet in FromBytes: Load hands it a file's contents, and FromSamples a
 * WAV built in memory. ReadAudioFormat picks the WAV or OGG parser from the leading tags. Once
 * made, a clip can drop its bytes and fetch them again from a path, while its length and format
 * stay in memory.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace engine {

namespace {

// Multi-byte fields are put together low byte first, so neither alignment nor the host's byte
// order matters: 0x44 0xAC gives 0xAC44, which is 44100. The caller checks that the bytes exist.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint64_t U64(const uint8_t* p) { return uint64_t(U32(p)) | (uint64_t(U32(p + 4)) << 32); }

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  // Byte by byte: a ranged insert of a string literal trips a false overflow warning at -O2.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// Walks the chunks until it meets "data", picking up the format on the way. A break leaves the
// loop for the shared error at the end, whose text depends on whether a format chunk was read.
bool ReadWav(const std::vector<uint8_t>& b, AudioFormatInfo& info, std::string& error) {
  const size_t n = b.size();
  // The first 12 bytes are "RIFF", a size and "WAVE"; that size is not consulted.
  size_t pos = 12;
  int blockAlign = 0;
  bool haveFormat = false;
  while (pos + 8 <= n) {
    const uint8_t* chunk = b.data() + pos;
    uint64_t size = U32(chunk + 4);
    size_t body = pos + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || body + 16 > n) break;
      uint16_t encoding = U16(b.data() + body);
      // Encodings whose frames have a fixed size; block-compressed ones are not read.
      if (encoding != 1 && encoding != 3 && encoding != 6 && encoding != 7 && encoding != 0xFFFE) {
        error = "unsupported WAV encoding " + std::to_string(encoding);
        return false;
      }
      info.channels = U16(b.data() + body + 2);
      info.frequency = static_cast<int>(U32(b.data() + body + 4));
      blockAlign = U16(b.data() + body + 12);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // Without the block size from the format chunk, a byte count cannot be turned into frames.
      if (!haveFormat) break;
      // Writers that stream to a pipe leave the size open (0xFFFFFFFF): trust the file.
      uint64_t available = n - body;
      if (size > available) size = available;
      if (blockAlign <= 0 || info.channels <= 0 || info.frequency <= 0) {
        error = "broken WAV format chunk";
        return false;
      }
      // A block holds one sample for each channel, so 529200 bytes of 16-bit stereo are 529200 / 4
      // = 132300 frames. An incomplete last frame is dropped by the division.
      info.samples = static_cast<int64_t>(size / static_cast<uint64_t>(blockAlign));
      return true;
    }
    // A chunk of size 3 whose body starts at 44 puts the next header at 44 + 3 + 1 = 48.
    pos = body + size + (size & 1);  // chunks are padded to an even size
  }
  error = haveFormat ? "WAV file without sound data" : "WAV file without a format chunk";
  return false;
}

// Takes channels and rate from the first packet, then searches backwards from the end of the file
// for the final position, so the pages between need no parsing.
bool ReadOgg(const std::vector<uint8_t>& b, AudioFormatInfo& info, std::string& error) {
  const size_t n = b.size();
  constexpr size_t kPageHeader = 27;
  if (n < kPageHeader) {
    error = "truncated OGG file";
    return false;
  }
  // Byte 26 counts the entries of the segment table that follows the fixed header; the first
  // packet starts after that table.
  size_t segments = b[26];
  size_t packet = kPageHeader + segments;
  // The serial number identifies the stream. Pages found later with another serial belong to a
  // different stream and are passed over.
  const uint32_t serial = U32(b.data() + 14);
  int64_t preSkip = 0;
  if (packet + 16 <= n && b[packet] == 1 && std::memcmp(b.data() + packet + 1, "vorbis", 6) == 0) {
    info.channels = b[packet + 11];
    info.frequency = static_cast<int>(U32(b.data() + packet + 12));
  } else if (packet + 19 <= n && std::memcmp(b.data() + packet, "OpusHead", 8) == 0) {
    // Opus counts granules at 48 kHz whatever the input rate, after a pre-skip.
    info.channels = b[packet + 9];
    info.frequency = 48000;
    preSkip = U16(b.data() + packet + 10);
  } else {
    error = "OGG file without a Vorbis or Opus stream";
    return false;
  }
  if (info.channels <= 0 || info.frequency <= 0) {
    error = "broken OGG identification header";
    return false;
  }
  // The length is the granule position of the stream's last page that ends a packet.
  for (size_t i = n - kPageHeader + 1; i-- > 0;) {
    if (b[i] != 'O' || std::memcmp(b.data() + i, "OggS", 4) != 0) continue;
    if (U32(b.data() + i + 14) != serial) continue;
    uint64_t granule = U64(b.data() + i + 6);
    // All bits set marks a page on which no packet ends, so it carries no position.
    if (granule == ~uint64_t{0}) continue;
    // An Opus granule of 60312 with a pre-skip of 312 gives 60000 frames, or 1.25 s at 48 kHz. A
    // pre-skip beyond the granule gives 0, not a negative length.
    info.samples = std::max<int64_t>(0, static_cast<int64_t>(granule) - preSkip);
    return true;
  }
  error = "OGG file without a finished page";
  return false;
}

}  // namespace

// The result is cleared first, but a parser may fill in part of it before failing, so use `info`
// only when this returns true.
bool ReadAudioFormat(const std::vector<uint8_t>& b, AudioFormatInfo& info, std::string& error) {
  info = {};
  if (b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(b.data() + 8, "WAVE", 4) == 0)
    return ReadWav(b, info, error);
  if (b.size() >= 4 && std::memcmp(b.data(), "OggS", 4) == 0) return ReadOgg(b, info, error);
  error = "not a WAV or OGG file";
  return false;
}

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int channels, int frequency) {
  std::vector<uint8_t> out;
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own 8-byte tag and size: 44 header bytes - 8 = 36, plus the data.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, static_cast<uint32_t>(channels));
  Put32(out, static_cast<uint32_t>(frequency));
  Put32(out, static_cast<uint32_t>(frequency * channels * 2));
  Put16(out, static_cast<uint32_t>(channels * 2));
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
  return out;
}

AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::vector<uint8_t> bytes, std::string name) {
  AudioFormatInfo info;
  std::string error;
  // The name is still needed for the log here, so it is moved into the clip only after parsing
  // succeeds.
  if (!ReadAudioFormat(bytes, info, error)) {
    log::Error("Cannot read audio clip " + name + ": " + error);
    return nullptr;
  }
  // The constructor is private, which std::make_shared could not reach.
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  clip->channels_ = info.channels;
  clip->frequency_ = info.frequency;
  clip->samples_ = info.samples;
  clip->bytes_ = std::move(bytes);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, std::string name) {
  // The stem drops the folder and the last extension only: "a.b.wav" becomes "a.b".
  if (name.empty()) name = std::filesystem::path(path).stem().string();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::Error("Cannot open audio clip " + path);
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromBytes(std::move(bytes), std::move(name));
}

// Const, yet it refills the mutable cache. A failed read is not remembered, so the next call tries
// the file again. The reference is to the cache itself, which ReleaseBytes empties.
const std::vector<uint8_t>& AudioClip::bytes() const {
  if (bytes_.empty() && !path_.empty()) {
    std::ifstream in(path_, std::ios::binary);
    if (in) bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (bytes_.empty()) log::Error("Cannot read audio clip " + name_ + " back from " + path_);
  }
  return bytes_;
}

void AudioClip::KeepBytesIn(std::string path) {
  // The path must be set before the release, because ReleaseBytes does nothing for a clip without
  // one.
  path_ = std::move(path);
  ReleaseBytes();
}

void AudioClip::ReleaseBytes() const {
  if (path_.empty()) return;
  bytes_.clear();
  // clear() alone keeps the vector's capacity; this asks for the memory back.
  bytes_.shrink_to_fit();
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, const std::vector<int16_t>& samples,
                                                  int channels, int frequency) {
  // Going through the encoder and parser gives generated clips the same checks as files: zero
  // channels or a zero rate yields null.
  return FromBytes(EncodeWav(samples, channels, frequency), std::move(name));
}

}  // namespace engine
