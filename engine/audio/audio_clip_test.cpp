/*
 * Checks clip lengths, names and byte handling without an audio device. WAV input is built in
 * memory with EncodeWav and then altered at known header offsets, while OGG input is made by
 * running ffmpeg. Tests that need files write them into a temporary directory that is removed when
 * the test ends.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A scratch directory removed with its contents on destruction. The process id keeps parallel test
// processes apart, but two instances alive in one process would share a path, and the first to go
// would delete the other's files.
class TempDir {
 public:
  TempDir() {
    path_ = fs::temp_directory_path() / ("zentaly_audio_clip_" + std::to_string(::getpid()));
    fs::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload reports failure through `ec`, where the other one could throw out of
    // the destructor.
    fs::remove_all(path_, ec);
  }
  fs::path operator/(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Runs ffmpeg through the shell with its output discarded; a nonzero status, as when the command
// is not found, counts as not having it.
bool HaveFfmpeg() { return std::system("ffmpeg -version > /dev/null 2>&1") == 0; }

TEST(AudioClipTest, WavLengthComesFromTheDataChunk) {
  struct Case {
    int channels, rate, frames;
    float length;
  };
  // Lengths are frames / rate, so 4000 / 8000 = 0.5 s. The last case has an empty data chunk,
  // which is still a valid clip, of length 0.
  for (Case c : {Case{1, 8000, 4000, 0.5f}, Case{2, 44100, 44100 * 3, 3.0f}, Case{1, 22050, 0, 0.f}}) {
    std::vector<int16_t> samples(static_cast<size_t>(c.frames * c.channels), 7);
    auto clip = AudioClip::FromSamples("Game_3", samples, c.channels, c.rate);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Game_3");
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->frequency(), c.rate);
    EXPECT_EQ(clip->samples(), c.frames);
    EXPECT_FLOAT_EQ(clip->length(), c.length);
  }
}

TEST(AudioClipTest, WavWithExtraChunksAndAnOpenSizeIsRead) {
  std::vector<int16_t> samples(16000, 3);
  auto bytes = EncodeWav(samples, 1, 16000);
  // A LIST chunk of odd size (padded) before "data", as some writers put one.
  std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  // Offset 36 is where "data" starts: 12 bytes of RIFF header, 8 of chunk header and 16 of format.
  bytes.insert(bytes.begin() + 36, list.begin(), list.end());
  // The data size left open, as a writer streaming to a pipe leaves it.
  size_t dataSize = 36 + list.size() + 4;
  for (int i = 0; i < 4; ++i) bytes[dataSize + i] = 0xff;
  auto clip = AudioClip::FromBytes(bytes, "espeak");
  ASSERT_TRUE(clip);
  // The open size is cut to the 32000 bytes present: 16000 frames at 16000 Hz. Had the pad byte
  // not been skipped, the walk would have missed the "data" tag.
  EXPECT_FLOAT_EQ(clip->length(), 1.0f);
}

TEST(AudioClipTest, LoadNamesTheClipAfterTheFileStem) {
  TempDir dir;
  Write(dir / "Game_3.wav", EncodeWav(std::vector<int16_t>(8000, 0), 1, 8000));
  auto clip = AudioClip::Load((dir / "Game_3.wav").string());
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "Game_3");
  EXPECT_FLOAT_EQ(clip->length(), 1.0f);
  // A name that is passed in wins over the stem.
  auto named = AudioClip::Load((dir / "Game_3.wav").string(), "good job!_Nubo");
  ASSERT_TRUE(named);
  EXPECT_EQ(named->name(), "good job!_Nubo");
}

TEST(AudioClipTest, AClipKeptInItsFileReadsItsBytesBackOnlyWhenAsked) {
  TempDir dir;
  const auto wav = EncodeWav(std::vector<int16_t>(8000, 5), 1, 8000);
  Write(dir / "track.wav", wav);
  auto clip = AudioClip::Load((dir / "track.wav").string());
  ASSERT_TRUE(clip);
  clip->KeepBytesIn((dir / "track.wav").string());
  EXPECT_FALSE(clip->bytesInMemory());
  EXPECT_FLOAT_EQ(clip->length(), 1.0f);  // what it knows of itself stays
  // This call reads the file again, which is why the bytes are back in memory on the next line.
  EXPECT_EQ(clip->bytes(), wav);
  EXPECT_TRUE(clip->bytesInMemory());
  clip->ReleaseBytes();
  EXPECT_FALSE(clip->bytesInMemory());
  // A generated clip has no file to go back to: it keeps its bytes.
  auto generated = AudioClip::FromSamples("beep", std::vector<int16_t>(800, 1), 1, 8000);
  generated->ReleaseBytes();
  EXPECT_TRUE(generated->bytesInMemory());
  // A file that went away reads as nothing, which a device reports as a clip it cannot decode.
  fs::remove(dir / "track.wav");
  EXPECT_TRUE(clip->bytes().empty());
}

TEST(AudioClipTest, OggLengthComesFromTheLastPage) {
  if (!HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed: cannot make an OGG clip";
  TempDir dir;
  struct Case {
    const char* file;
    const char* args;
    int channels, rate;
    float length;
  };
  for (Case c :
       {Case{"vorbis.ogg", "-f lavfi -i sine=frequency=440:duration=1.5:sample_rate=22050 -c:a libvorbis", 1,
             22050, 1.5f},
        Case{"opus.ogg", "-f lavfi -i sine=frequency=440:duration=1.25 -ac 2 -c:a libopus -f ogg", 2, 48000,
             1.25f}}) {
    // -nostdin keeps ffmpeg from reading the test's input, and -y overwrites without asking.
    std::string cmd = std::string("ffmpeg -nostdin -hide_banner -loglevel error -y ") + c.args + " " +
                      (dir / c.file).string();
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    auto clip = AudioClip::Load((dir / c.file).string());
    ASSERT_TRUE(clip) << c.file;
    EXPECT_EQ(clip->channels(), c.channels) << c.file;
    EXPECT_EQ(clip->frequency(), c.rate) << c.file;
    // Encoded lengths are compared within 10 ms, not exactly.
    EXPECT_NEAR(clip->length(), c.length, 0.01) << c.file;
  }
}

TEST(AudioClipTest, UnreadableInputGivesNoClipAndNoCrash) {
  auto wav = EncodeWav(std::vector<int16_t>(100, 1), 1, 8000);
  // Cutting at 36 keeps the whole format chunk and drops everything from the "data" tag on.
  std::vector<uint8_t> noData(wav.begin(), wav.begin() + 36);
  std::vector<uint8_t> badFormat = wav;
  badFormat[34] = 0;  // bits per sample
  // A zero block align is what makes the reader refuse this one; it does not look at the bits per
  // sample.
  badFormat[32] = 0;  // block align
  badFormat[33] = 0;
  std::vector<uint8_t> adpcm = wav;
  // Offset 20 is the low byte of the encoding, and 2 is not among the accepted values.
  adpcm[20] = 2;
  // Byte 14 starts the serial number and byte 26 gives one segment, so the packet is looked for at
  // 27 + 1 = 28.
  std::vector<uint8_t> oggHeadOnly = {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0,
                                      1,   0,   0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 1, 30};
  oggHeadOnly.push_back(1);
  for (char ch : std::string("vorbis")) oggHeadOnly.push_back(static_cast<uint8_t>(ch));
  oggHeadOnly.resize(oggHeadOnly.size() + 22, 0);  // version, channels 0, rate 0
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // The cases stop at different checks: the 12-byte RIFF file passes the tag test but has no chunk
  // to walk, and the 20-byte OGG is shorter than a page header.
  for (const Case& c :
       {Case{"empty", {}}, Case{"text", {'h', 'e', 'l', 'l', 'o'}}, Case{"wav_without_data", noData},
        Case{"wav_zero_block", badFormat}, Case{"wav_adpcm", adpcm},
        Case{"riff_header_only", std::vector<uint8_t>(wav.begin(), wav.begin() + 12)},
        Case{"ogg_zero_channels", oggHeadOnly},
        Case{"ogg_truncated", std::vector<uint8_t>(oggHeadOnly.begin(), oggHeadOnly.begin() + 20)}}) {
    EXPECT_FALSE(AudioClip::FromBytes(c.bytes, c.name)) << c.name;
  }
  // A path that cannot be opened gives null before any parsing.
  EXPECT_FALSE(AudioClip::Load("/nonexistent/zentaly/clip.wav"));
}

}  // namespace
}  // namespace engine
