#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Decodes one local video file on a worker thread of its own: pictures to RGBA (top row
// first) and sound to interleaved 16-bit samples in the format the audio device wants.
// The owner (VideoPlayer) asks for what its clock has reached; the worker keeps a few
// pictures ahead and waits when that much is queued. Destroying the decoder stops and
// joins the worker.
class VideoDecoder {
 public:
  enum class Status { Opening, Ready, Failed };
  struct Info {
    bool hasVideo = false;
    bool hasAudio = false;
    int width = 0;  // of the RGBA pictures (large videos are scaled down, see kMaxWidth)
    int height = 0;
    double length = 0;  // seconds; 0 when the file does not say
  };
  struct Frame {
    double pts = 0;
    std::vector<uint8_t> rgba;
  };

  // Pictures wider or taller than this are scaled down to fit, keeping their shape: the
  // app shows them on a screen-sized image, and smaller frames are cheaper to queue and draw.
  static constexpr int kMaxWidth = 1280;
  static constexpr int kMaxHeight = 720;

  VideoDecoder(std::string path, int audioFrequency, int audioChannels);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  const std::string& path() const { return path_; }
  Status status() const;
  // Why opening failed ("Cannot open video ...").
  std::string error() const;
  // Valid once status() is Ready.
  Info info() const;
  // Blocks until the file is open or has failed to open.
  void WaitOpened();

  // Restarts decoding at `seconds`; what was queued is dropped.
  void Seek(double seconds);
  // The latest picture at or before `seconds`, waiting for the worker to decode that far
  // (or to reach the end). With `orNext`, when no picture is that early the first one
  // after it is taken instead (the first picture of a clip may start late). False when
  // nothing new was taken.
  bool TakeFrame(double seconds, Frame& out, bool orNext = false);
  // The sound that starts before `seconds`, appended to `out`; returns the frames appended.
  size_t TakeAudio(double seconds, std::vector<int16_t>& out);
  // True when the worker has read the whole file and everything decoded has been taken.
  bool drained() const;
  // What the worker found worth a warning since the last call. The worker never logs
  // itself: log sinks belong to the main thread.
  std::vector<std::string> TakeWarnings();

 private:
  struct AudioChunk {
    double pts = 0;
    std::vector<int16_t> samples;
  };
  struct Codecs;

  void Run();
  bool Open(Codecs& c);
  void DecodeLoop(Codecs& c);
  // Waits until there is work; false when the worker should stop.
  bool WaitForWork(bool& seek, double& target, uint64_t& serial);
  void PushFrame(uint64_t serial, Frame frame);
  void PushAudio(uint64_t serial, double seekTarget, AudioChunk chunk);
  double QueuedAudioSeconds() const;
  void Warn(std::string message);

  const std::string path_;
  const int audioFrequency_;
  const int audioChannels_;

  mutable std::mutex mutex_;
  std::condition_variable workCv_;  // the worker waits on it for room, a seek or the stop
  std::condition_variable dataCv_;  // the owner waits on it for pictures and for opening
  Status status_ = Status::Opening;
  std::string error_;
  std::vector<std::string> warnings_;
  Info info_;
  size_t maxFrames_ = 8;
  std::deque<Frame> frames_;
  std::deque<AudioChunk> audio_;
  uint64_t serial_ = 0;  // counts seeks: what the worker decoded before the last one is stale
  bool seekPending_ = false;
  double seekTarget_ = 0;
  bool endOfFile_ = false;
  bool workerDone_ = false;
  bool frameWanted_ = false;  // the owner is waiting for a picture: never hold back for sound
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace engine
