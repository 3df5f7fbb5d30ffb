/*
 * Turns one video file into two queues, RGBA pictures and 16-bit sound, filled by a worker thread
 * and emptied by the owner at the pace of its clock. The constructor starts Run, which opens the
 * file, publishes the outcome and then loops: wait for room or a seek, read a packet, decode,
 * convert, queue. One mutex guards the queues and flags; workCv_ wakes the worker, dataCv_ the
 * owner. The FFmpeg state stays on the worker's stack and needs no lock. Each seek raises a serial
 * number, by which results decoded before it are recognised and dropped.
 */
#include "engine/video/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/video/ffmpeg_library.h"

namespace engine {

namespace {

// How much decoded sound may wait ahead of the clock when no picture is wanted.
constexpr double kAudioAheadSeconds = 3.0;
// The queue of pictures is bounded by memory as well as by count.
constexpr size_t kFrameQueueBytes = 48u << 20;
// Picture times and the clock are computed in different ways, so times meant to be equal may
// differ in their last digits.
constexpr double kTimeEpsilon = 1e-6;

std::string AvError(int code) {
  // Zeroed, so the result is a valid, perhaps empty, string even when av_strerror writes nothing.
  char buf[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, buf, sizeof buf);
  return buf;
}

}  // namespace

// What the worker thread owns: the FFmpeg state of one open file.
struct VideoDecoder::Codecs {
  AVFormatContext* format = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* audio = nullptr;
  // -1 means no such stream; no packet carries that index, so DecodeLoop then matches none.
  int videoIndex = -1;
  int audioIndex = -1;
  SwsContext* scaler = nullptr;
  SwrContext* resampler = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  double startTime = 0;  // the container's first timestamp, so times count from 0
  // Together with videoFrameDuration it gives a time to pictures that carry none: the last one
  // plus one frame.
  double lastVideoPts = 0;
  double videoFrameDuration = 0.04;

  // Each of these calls accepts a null object, so a Codecs left half filled by a failed Open is
  // released the same way as a full one.
  ~Codecs() {
    av_frame_free(&frame);
    av_packet_free(&packet);
    swr_free(&resampler);
    sws_freeContext(scaler);
    avcodec_free_context(&video);
    avcodec_free_context(&audio);
    avformat_close_input(&format);
  }
};

VideoDecoder::VideoDecoder(std::string path, int audioFrequency, int audioChannels)
    : path_(std::move(path)), audioFrequency_(audioFrequency), audioChannels_(audioChannels) {
  // Started in the body, once every member the worker uses has been built.
  worker_ = std::thread([this] { Run(); });
}

VideoDecoder::~VideoDecoder() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so the worker cannot miss it between testing its condition and going to
    // sleep.
    stop_ = true;
  }
  workCv_.notify_all();
  dataCv_.notify_all();
  // The worker uses the members until it ends, so it must be joined before they go. It looks at
  // stop_ between packets, not during one or while opening, so this may block for that long.
  if (worker_.joinable()) worker_.join();
}

VideoDecoder::Status VideoDecoder::status() const {
  std::lock_guard lock(mutex_);
  return status_;
}

std::string VideoDecoder::error() const {
  std::lock_guard lock(mutex_);
  return error_;
}

VideoDecoder::Info VideoDecoder::info() const {
  std::lock_guard lock(mutex_);
  return info_;
}

void VideoDecoder::WaitOpened() {
  std::unique_lock lock(mutex_);
  dataCv_.wait(lock, [this] { return status_ != Status::Opening; });
}

// Leaves an order for the worker and returns at once. Two seeks before the worker wakes become
// one, to the later target.
void VideoDecoder::Seek(double seconds) {
  {
    std::lock_guard lock(mutex_);
    ++serial_;
    seekPending_ = true;
    seekTarget_ = std::max(0.0, seconds);
    frames_.clear();
    audio_.clear();
    // A worker that has reached the end sleeps while this is set; clearing it lets decoding resume
    // after the seek.
    endOfFile_ = false;
  }
  workCv_.notify_all();
}

bool VideoDecoder::TakeFrame(double seconds, Frame& out, bool orNext) {
  std::unique_lock lock(mutex_);
  if (status_ != Status::Ready || !info_.hasVideo) return false;
  bool got = false;
  // Lifts the limit on queued sound. Without it the worker could sleep on a full sound queue while
  // this call waits for a picture.
  frameWanted_ = true;
  workCv_.notify_all();
  // Waiting here keeps the picture exactly on the game clock: a decoder that falls behind
  // slows the frame instead of letting the picture drift (tests step the clock much faster
  // than real time).
  while (true) {
    // Earlier pictures are overwritten by later ones: with 0.00, 0.04 and 0.08 queued and
    // `seconds` at 0.05, `out` ends up holding 0.04 and 0.08 stays.
    while (!frames_.empty() && (frames_.front().pts <= seconds + kTimeEpsilon || (orNext && !got))) {
      out = std::move(frames_.front());
      frames_.pop_front();
      got = true;
      workCv_.notify_all();
    }
    // A picture still queued lies after `seconds`, so decoding has already passed that time.
    // Otherwise wait, unless no more can come.
    if (!frames_.empty() || stop_ || workerDone_ || (endOfFile_ && !seekPending_)) break;
    dataCv_.wait(lock);
  }
  frameWanted_ = false;
  return got;
}

size_t VideoDecoder::TakeAudio(double seconds, std::vector<int16_t>& out) {
  std::lock_guard lock(mutex_);
  size_t frames = 0;
  // Chunks are taken whole by their start time, so the last one may run on past `seconds`.
  while (!audio_.empty() && audio_.front().pts < seconds) {
    auto& s = audio_.front().samples;
    out.insert(out.end(), s.begin(), s.end());
    // Samples are interleaved: 2048 of them in stereo are 1024 frames.
    frames += s.size() / static_cast<size_t>(audioChannels_);
    audio_.pop_front();
  }
  if (frames > 0) workCv_.notify_all();
  return frames;
}

bool VideoDecoder::drained() const {
  std::lock_guard lock(mutex_);
  return (workerDone_ || (endOfFile_ && !seekPending_)) && frames_.empty() && audio_.empty();
}

std::vector<std::string> VideoDecoder::TakeWarnings() {
  std::lock_guard lock(mutex_);
  return std::exchange(warnings_, {});
}

void VideoDecoder::Warn(std::string message) {
  std::lock_guard lock(mutex_);
  warnings_.push_back(std::move(message));
}

// The caller must hold mutex_, as WaitForWork does. It measures from the start of the first chunk
// to the start of the last, so a single chunk counts as 0.
double VideoDecoder::QueuedAudioSeconds() const {
  if (audio_.empty()) return 0;
  return audio_.back().pts - audio_.front().pts;
}

bool VideoDecoder::WaitForWork(bool& seek, double& target, uint64_t& serial) {
  std::unique_lock lock(mutex_);
  workCv_.wait(lock, [this] {
    // A stop or a seek comes first, even when the queues are full.
    if (stop_ || seekPending_) return true;
    if (endOfFile_) return false;
    bool roomForPictures = frames_.size() < maxFrames_;
    bool roomForSound = QueuedAudioSeconds() < kAudioAheadSeconds || frameWanted_;
    return roomForPictures && roomForSound;
  });
  if (stop_) return false;
  seek = seekPending_;
  target = seekTarget_;
  // Copied under the same lock as the seek, so what is decoded next carries the number of the seek
  // it belongs to.
  serial = serial_;
  seekPending_ = false;
  return true;
}

void VideoDecoder::PushFrame(uint64_t serial, Frame frame) {
  {
    std::lock_guard lock(mutex_);
    // If the worker holds serial 3 and a seek has made it 4, the picture is dropped; queued, it
    // would show the old place after the jump.
    if (serial != serial_ || seekPending_) return;  // decoded before a seek: nobody wants it
    frames_.push_back(std::move(frame));
  }
  dataCv_.notify_all();
}

void VideoDecoder::PushAudio(uint64_t serial, double seekTarget, AudioChunk chunk) {
  // 4410 samples at 44100 Hz in stereo last 0.05 seconds.
  double duration = double(chunk.samples.size()) / (double(audioFrequency_) * audioChannels_);
  // A seek lands at or before its target, so earlier sound is decoded too. A chunk that straddles
  // the target is kept whole. Early pictures need no such test, as TakeFrame steps over them.
  if (chunk.pts + duration <= seekTarget) return;  // sound from before the seek point
  std::lock_guard lock(mutex_);
  if (serial != serial_ || seekPending_) return;
  // No notify: nobody waits on dataCv_ for sound.
  audio_.push_back(std::move(chunk));
}

void VideoDecoder::Run() {
  Codecs c;
  if (!Open(c)) {
    {
      std::lock_guard lock(mutex_);
      // Open has stored error_ by now, so whoever sees Failed also finds the reason. In the same
      // way info_ is filled before Ready is set.
      status_ = Status::Failed;
      workerDone_ = true;
    }
    dataCv_.notify_all();
    return;
  }
  {
    std::lock_guard lock(mutex_);
    status_ = Status::Ready;
  }
  dataCv_.notify_all();
  DecodeLoop(c);
  {
    std::lock_guard lock(mutex_);
    workerDone_ = true;
  }
  dataCv_.notify_all();
}

bool VideoDecoder::Open(Codecs& c) {
  auto fail = [this](const std::string& why) {
    std::lock_guard lock(mutex_);
    error_ = "Cannot open video " + path_ + ": " + why;
    return false;
  };
  // Opened here, on the decoding thread: the libraries take a while to load.
  if (std::string why; !video::OpenDecodingLibraries(why)) return fail(why);
  // The library's own console chatter is dropped: every failure reaches our log with its reason.
  static std::once_flag quiet;
  // The level is one setting for the whole process, so it is set once however many decoders open.
  std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
  int r = avformat_open_input(&c.format, path_.c_str(), nullptr, nullptr);
  if (r < 0) return fail(AvError(r));
  r = avformat_find_stream_info(c.format, nullptr);
  if (r < 0) return fail(AvError(r));

  // Returns an empty string on success, else the reason. On failure ctx is null again, which later
  // code reads as no such stream.
  auto openCodec = [&](int index, AVCodecContext*& ctx) -> std::string {
    AVStream* stream = c.format->streams[index];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) return "no decoder for " + std::string(avcodec_get_name(stream->codecpar->codec_id));
    ctx = avcodec_alloc_context3(codec);
    if (!ctx) return "out of memory";
    int e = avcodec_parameters_to_context(ctx, stream->codecpar);
    if (e >= 0) {
      ctx->thread_count = 2;  // the game thread and the mixer need the other cores
      e = avcodec_open2(ctx, codec, nullptr);
    }
    if (e < 0) {
      avcodec_free_context(&ctx);
      return AvError(e);
    }
    return {};
  };

  c.videoIndex = av_find_best_stream(c.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  // Passing the video stream makes FFmpeg prefer sound that belongs with it.
  c.audioIndex = av_find_best_stream(c.format, AVMEDIA_TYPE_AUDIO, -1, c.videoIndex, nullptr, 0);
  if (c.videoIndex < 0 && c.audioIndex < 0) return fail("it has neither pictures nor sound");
  if (c.videoIndex >= 0) {
    std::string why = openCodec(c.videoIndex, c.video);
    if (!why.empty()) return fail(why);
    // The scale below divides by both.
    if (c.video->width <= 0 || c.video->height <= 0) return fail("its pictures have no size");
  }
  if (c.audioIndex >= 0) {
    std::string why = openCodec(c.audioIndex, c.audio);
    if (!why.empty()) {
      // The pictures alone are still worth showing.
      Warn("Video " + path_ + " plays without sound: " + why);
      c.audioIndex = -1;
    }
  }
  if (c.audio) {
    AVChannelLayout in;
    if (c.audio->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
      av_channel_layout_default(&in, c.audio->ch_layout.nb_channels);
    else
      av_channel_layout_copy(&in, &c.audio->ch_layout);
    AVChannelLayout out;
    av_channel_layout_default(&out, audioChannels_);
    // The output is interleaved S16, not planar, which is why DecodeLoop hands swr_convert a
    // single buffer.
    int e = swr_alloc_set_opts2(&c.resampler, &out, AV_SAMPLE_FMT_S16, audioFrequency_, &in,
                                c.audio->sample_fmt, c.audio->sample_rate, 0, nullptr);
    if (e >= 0) e = swr_init(c.resampler);
    av_channel_layout_uninit(&in);
    av_channel_layout_uninit(&out);
    if (e < 0) {
      Warn("Video " + path_ + " plays without sound: " + AvError(e));
      swr_free(&c.resampler);
      avcodec_free_context(&c.audio);
      c.audioIndex = -1;
    }
  }
  c.packet = av_packet_alloc();
  c.frame = av_frame_alloc();
  if (!c.packet || !c.frame) return fail("out of memory");
  // Container times are in units of 1/AV_TIME_BASE second: 1400000 becomes 1.4.
  if (c.format->start_time != AV_NOPTS_VALUE) c.startTime = double(c.format->start_time) / AV_TIME_BASE;

  Info info;
  info.hasVideo = c.video != nullptr;
  info.hasAudio = c.audio != nullptr;
  if (c.video) {
    // The smallest ratio wins, and 1.0 keeps small pictures from growing: 1440x1080 gives
    // 720/1080, so 960x720.
    double scale = std::min({1.0, double(kMaxWidth) / c.video->width, double(kMaxHeight) / c.video->height});
    // At least 1, as a very thin picture could round to 0: 4000x1 has a scale of 0.32.
    info.width = std::max(1, static_cast<int>(std::lround(c.video->width * scale)));
    info.height = std::max(1, static_cast<int>(std::lround(c.video->height * scale)));
    AVRational rate = av_guess_frame_rate(c.format, c.format->streams[c.videoIndex], nullptr);
    // The inverse of the rate: 25/1 gives 0.04. An unknown rate leaves the default.
    if (rate.num > 0 && rate.den > 0) c.videoFrameDuration = av_q2d(av_inv_q(rate));
  }
  if (c.format->duration != AV_NOPTS_VALUE && c.format->duration > 0) {
    info.length = double(c.format->duration) / AV_TIME_BASE;
  } else {
    // Without a total, the longest stream counts, each converted from its own time base. If none
    // gives a duration, length stays 0.
    for (unsigned i = 0; i < c.format->nb_streams; ++i) {
      AVStream* s = c.format->streams[i];
      if (s->duration != AV_NOPTS_VALUE)
        info.length = std::max(info.length, s->duration * av_q2d(s->time_base));
    }
  }
  size_t frameBytes = static_cast<size_t>(info.width) * info.height * 4;
  std::lock_guard lock(mutex_);
  info_ = info;
  // 1280x720 takes 3686400 bytes, of which 48 MiB holds 13, cut to 8. Without video frameBytes is
  // 0, and the test avoids dividing by it.
  maxFrames_ = std::clamp<size_t>(frameBytes ? kFrameQueueBytes / frameBytes : 8, 2, 8);
  return true;
}

void VideoDecoder::DecodeLoop(Codecs& c) {
  uint64_t serial = 0;
  double seekTarget = 0;

  auto timeOf = [&](AVFrame* f, AVStream* s) -> double {
    int64_t ts = f->best_effort_timestamp;
    if (ts == AV_NOPTS_VALUE) return -1;
    // A timestamp of 180000 in a 1/90000 time base is 2.0 seconds; with a start time of 1.4 the
    // result is 0.6.
    return ts * av_q2d(s->time_base) - c.startTime;
  };

  auto receive = [&](AVCodecContext* ctx) {
    AVStream* stream = c.format->streams[ctx == c.video ? c.videoIndex : c.audioIndex];
    // One packet may yield no frame or several, so frames are taken until the decoder returns an
    // error, which includes its request for more input.
    while (avcodec_receive_frame(ctx, c.frame) >= 0) {
      AVFrame* f = c.frame;
      double pts = timeOf(f, stream);
      if (ctx == c.video) {
        if (pts < 0) pts = c.lastVideoPts + c.videoFrameDuration;
        c.lastVideoPts = pts;
        int w, h;
        {
          std::lock_guard lock(mutex_);
          w = info_.width;
          h = info_.height;
        }
        // Reuses the scaler while size and format stay the same, and builds a new one when they
        // change in mid-file.
        c.scaler = sws_getCachedContext(c.scaler, f->width, f->height, static_cast<AVPixelFormat>(f->format),
                                        w, h, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!c.scaler) {
          av_frame_unref(f);
          continue;
        }
        Frame out;
        out.pts = pts;
        out.rgba.resize(static_cast<size_t>(w) * h * 4);
        // Packed RGBA fills just the first of the four planes sws_scale looks at, in rows without
        // padding.
        uint8_t* dst[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
        int dstStride[4] = {w * 4, 0, 0, 0};
        sws_scale(c.scaler, f->data, f->linesize, 0, f->height, dst, dstStride);
        PushFrame(serial, std::move(out));
      } else {
        // An upper bound that counts samples the resampler still holds; the chunk is cut to the
        // real number after converting.
        int capacity = swr_get_out_samples(c.resampler, f->nb_samples);
        if (capacity > 0) {
          AudioChunk chunk;
          chunk.pts = std::max(0.0, pts);
          chunk.samples.resize(static_cast<size_t>(capacity) * audioChannels_);
          uint8_t* dst[1] = {reinterpret_cast<uint8_t*>(chunk.samples.data())};
          int got = swr_convert(c.resampler, dst, capacity, const_cast<const uint8_t**>(f->extended_data),
                                f->nb_samples);
          if (got > 0) {
            chunk.samples.resize(static_cast<size_t>(got) * audioChannels_);
            PushAudio(serial, seekTarget, std::move(chunk));
          }
        }
      }
      av_frame_unref(f);
    }
  };

  while (true) {
    bool seek = false;
    double target = 0;
    if (!WaitForWork(seek, target, serial)) return;
    if (seek) {
      seekTarget = target;
      // Adds back the start time that timeOf takes off. Stream -1 means the time is in
      // AV_TIME_BASE units.
      int64_t ts = static_cast<int64_t>((target + c.startTime) * AV_TIME_BASE);
      int r = av_seek_frame(c.format, -1, ts, AVSEEK_FLAG_BACKWARD);
      if (r < 0) Warn("Seeking in video " + path_ + " failed: " + AvError(r));
      // Drops frames from the old place, and also ends the draining begun by a null packet, after
      // which a decoder takes no further input. Looping depends on this.
      if (c.video) avcodec_flush_buffers(c.video);
      if (c.audio) avcodec_flush_buffers(c.audio);
      if (c.resampler) swr_init(c.resampler);  // drops the sound held from before the seek
      c.lastVideoPts = target;
      continue;
    }
    int r = av_read_frame(c.format, c.packet);
    if (r < 0) {
      // The end, or a file cut short: show and play what was decoded, then end there.
      if (r != AVERROR_EOF) Warn("Video " + path_ + " ends early: " + AvError(r));
      for (AVCodecContext* ctx : {c.video, c.audio}) {
        if (!ctx) continue;
        // A null packet makes the decoder give out the frames it still holds back for reordering.
        avcodec_send_packet(ctx, nullptr);
        receive(ctx);
      }
      {
        std::lock_guard lock(mutex_);
        // A seek made during the draining has cleared this flag; setting it again would put the
        // worker to sleep right after that seek.
        if (serial == serial_ && !seekPending_) endOfFile_ = true;
      }
      dataCv_.notify_all();
      continue;
    }
    AVCodecContext* ctx = nullptr;
    if (c.packet->stream_index == c.videoIndex) ctx = c.video;
    // Packets of other streams leave ctx null and are just released.
    if (c.packet->stream_index == c.audioIndex) ctx = c.audio;
    // A damaged packet is skipped; the decoder picks up again at the next good one.
    if (ctx && avcodec_send_packet(ctx, c.packet) >= 0) receive(ctx);
    av_packet_unref(c.packet);
  }
}

}  // namespace engine
