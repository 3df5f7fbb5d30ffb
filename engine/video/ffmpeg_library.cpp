// The decoding functions the player calls, each handed on to the library opened on first
// use (see SharedLibrary). Where the libraries cannot be opened, each fails as the library
// itself reports a failure: an error code, or no object.
#include "engine/video/ffmpeg_library.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavcodec/version.h>
#include <libavformat/avformat.h>
#include <libavformat/version.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/version.h>
#include <libswresample/swresample.h>
#include <libswresample/version.h>
#include <libswscale/swscale.h>
#include <libswscale/version.h>
}

#include <cerrno>

#include "engine/core/shared_library.h"

namespace engine::video {
namespace {

// The two-step stringifying of AV_STRINGIFY expands the version macro to its number first, so
// avcodec with a major of 61 would give "libavcodec.so.61". The major comes from the headers this
// code is compiled with, because struct layouts such as AVFrame's may change between majors.
#define ZENTALY_SONAME(lib, major) "lib" #lib ".so." AV_STRINGIFY(major)

// Opened in dependency order: each one's own dependencies are then loaded already.
SharedLibrary& Library(int i) {
  // A function-local static is built on the first call, and the language makes that first call
  // thread-safe, so several decoding threads may arrive here at once.
  static SharedLibrary libs[] = {
      SharedLibrary({ZENTALY_SONAME(avutil, LIBAVUTIL_VERSION_MAJOR)}),
      SharedLibrary({ZENTALY_SONAME(swresample, LIBSWRESAMPLE_VERSION_MAJOR)}),
      SharedLibrary({ZENTALY_SONAME(swscale, LIBSWSCALE_VERSION_MAJOR)}),
      SharedLibrary({ZENTALY_SONAME(avcodec, LIBAVCODEC_VERSION_MAJOR)}),
      SharedLibrary({ZENTALY_SONAME(avformat, LIBAVFORMAT_VERSION_MAJOR)}),
  };
  // No range check: i must be from 0 to kLibraries - 1.
  return libs[i];
}
// Must equal the number of entries in libs; a larger value would index past the array, a smaller
// one would leave the last libraries unopened.
constexpr int kLibraries = 5;

// Finds a function by name for the forwarding macros, opening the libraries first if need be. Null
// means that they could not be opened or that none of them has the name.
void* Symbol(const char* name) {
  // The reason is dropped here, as a forwarder can return no text. VideoDecoder::Open calls
  // OpenDecodingLibraries itself before its first FFmpeg call, and so gets it.
  std::string why;
  // All five must open, even for a function that needs just one of them, so decoding does not
  // start with half a set.
  if (!OpenDecodingLibraries(why)) return nullptr;
  // The macros pass a name without its library, so each library is asked in turn and the first
  // match wins.
  for (int i = 0; i < kLibraries; ++i)
    if (void* s = Library(i).Symbol(name)) return s;
  return nullptr;
}

}  // namespace

// Stops at the first library that fails, so `why` names that one. On success `why` is left as it
// was.
bool OpenDecodingLibraries(std::string& why) {
  for (int i = 0; i < kLibraries; ++i)
    if (!Library(i).Open()) {
      why = "the video libraries could not be opened: " + Library(i).error();
      return false;
    }
  return true;
}

}  // namespace engine::video

// Defines a function with the very name and signature the FFmpeg header declares, so the decoder's
// ordinary calls land here and the program need not link to the libraries. The lookup runs once
// per function, on its first call, and a null result is kept as well. `params` and `args` carry
// their own parentheses, which keeps their commas from splitting the macro's arguments.
#define ZENTALY_FORWARD(ret, name, params, args, failed)                                  \
  extern "C" ret name params {                                                            \
    static const auto fn = reinterpret_cast<decltype(&::name)>(engine::video::Symbol(#name)); \
    if (!fn) return failed;                                                               \
    return fn args;                                                                       \
  }
// With no library the call does nothing. The freeing functions go this way, so the destructor of
// Codecs can run after a failed opening, when there is nothing to free.
#define ZENTALY_FORWARD_VOID(name, params, args)                                          \
  extern "C" void name params {                                                           \
    static const auto fn = reinterpret_cast<decltype(&::name)>(engine::video::Symbol(#name)); \
    if (fn) fn args;                                                                      \
  }

namespace {
// AVERROR makes the code negative, so callers that test for a result below 0 take their usual
// error path.
constexpr int kUnavailable = AVERROR(ENOSYS);
}

// The last argument is what callers get without the library, and it has to suit their checks: null
// for objects, 0/1 for the frame rate, which VideoDecoder::Open ignores because its numerator is
// not positive, and "unknown" for the codec name, since a std::string is built from it.
// AVRational{0, 1} stands in parentheses because the preprocessor would split it at the comma.
// Parameter lists must match the headers, as C linkage allows no overloads.
ZENTALY_FORWARD(int, av_channel_layout_copy, (AVChannelLayout * dst, const AVChannelLayout* src), (dst, src),
                kUnavailable)
ZENTALY_FORWARD_VOID(av_channel_layout_default, (AVChannelLayout * layout, int channels), (layout, channels))
ZENTALY_FORWARD_VOID(av_channel_layout_uninit, (AVChannelLayout * layout), (layout))
ZENTALY_FORWARD(int, av_find_best_stream,
                (AVFormatContext * ic, enum AVMediaType type, int wanted, int related, const AVCodec** decoder,
                 int flags),
                (ic, type, wanted, related, decoder, flags), kUnavailable)
ZENTALY_FORWARD(AVFrame*, av_frame_alloc, (void), (), nullptr)
ZENTALY_FORWARD_VOID(av_frame_free, (AVFrame * *frame), (frame))
ZENTALY_FORWARD_VOID(av_frame_unref, (AVFrame * frame), (frame))
ZENTALY_FORWARD(AVRational, av_guess_frame_rate, (AVFormatContext * ctx, AVStream* stream, AVFrame* frame),
                (ctx, stream, frame), (AVRational{0, 1}))
ZENTALY_FORWARD_VOID(av_log_set_level, (int level), (level))
ZENTALY_FORWARD(AVPacket*, av_packet_alloc, (void), (), nullptr)
ZENTALY_FORWARD_VOID(av_packet_free, (AVPacket * *packet), (packet))
ZENTALY_FORWARD_VOID(av_packet_unref, (AVPacket * packet), (packet))
ZENTALY_FORWARD(int, av_read_frame, (AVFormatContext * s, AVPacket* packet), (s, packet), kUnavailable)
ZENTALY_FORWARD(int, av_seek_frame, (AVFormatContext * s, int stream, int64_t timestamp, int flags),
                (s, stream, timestamp, flags), kUnavailable)
ZENTALY_FORWARD(int, av_strerror, (int code, char* buf, size_t size), (code, buf, size), kUnavailable)
ZENTALY_FORWARD(AVCodecContext*, avcodec_alloc_context3, (const AVCodec* codec), (codec), nullptr)
ZENTALY_FORWARD(const AVCodec*, avcodec_find_decoder, (enum AVCodecID id), (id), nullptr)
ZENTALY_FORWARD_VOID(avcodec_flush_buffers, (AVCodecContext * ctx), (ctx))
ZENTALY_FORWARD_VOID(avcodec_free_context, (AVCodecContext * *ctx), (ctx))
ZENTALY_FORWARD(const char*, avcodec_get_name, (enum AVCodecID id), (id), "unknown")
ZENTALY_FORWARD(int, avcodec_open2, (AVCodecContext * ctx, const AVCodec* codec, AVDictionary** options),
                (ctx, codec, options), kUnavailable)
ZENTALY_FORWARD(int, avcodec_parameters_to_context, (AVCodecContext * ctx, const AVCodecParameters* par),
                (ctx, par), kUnavailable)
ZENTALY_FORWARD(int, avcodec_receive_frame, (AVCodecContext * ctx, AVFrame* frame), (ctx, frame), kUnavailable)
ZENTALY_FORWARD(int, avcodec_send_packet, (AVCodecContext * ctx, const AVPacket* packet), (ctx, packet),
                kUnavailable)
ZENTALY_FORWARD_VOID(avformat_close_input, (AVFormatContext * *s), (s))
ZENTALY_FORWARD(int, avformat_find_stream_info, (AVFormatContext * ic, AVDictionary** options), (ic, options),
                kUnavailable)
ZENTALY_FORWARD(int, avformat_open_input,
                (AVFormatContext * *ps, const char* url, const AVInputFormat* fmt, AVDictionary** options),
                (ps, url, fmt, options), kUnavailable)
ZENTALY_FORWARD(int, swr_alloc_set_opts2,
                (struct SwrContext * *ps, AVChannelLayout* outLayout, enum AVSampleFormat outFormat, int outRate,
                 AVChannelLayout* inLayout, enum AVSampleFormat inFormat, int inRate, int logOffset, void* logCtx),
                (ps, outLayout, outFormat, outRate, inLayout, inFormat, inRate, logOffset, logCtx), kUnavailable)
ZENTALY_FORWARD(int, swr_convert, (struct SwrContext * s, uint8_t** out, int outCount, const uint8_t** in, int inCount),
                (s, out, outCount, in, inCount), kUnavailable)
ZENTALY_FORWARD_VOID(swr_free, (struct SwrContext * *s), (s))
ZENTALY_FORWARD(int, swr_get_out_samples, (struct SwrContext * s, int inSamples), (s, inSamples), kUnavailable)
ZENTALY_FORWARD(int, swr_init, (struct SwrContext * s), (s), kUnavailable)
ZENTALY_FORWARD_VOID(sws_freeContext, (struct SwsContext * c), (c))
ZENTALY_FORWARD(struct SwsContext*, sws_getCachedContext,
                (struct SwsContext * c, int srcW, int srcH, enum AVPixelFormat srcFormat, int dstW, int dstH,
                 enum AVPixelFormat dstFormat, int flags, SwsFilter* srcFilter, SwsFilter* dstFilter,
                 const double* param),
                (c, srcW, srcH, srcFormat, dstW, dstH, dstFormat, flags, srcFilter, dstFilter, param), nullptr)
ZENTALY_FORWARD(int, sws_scale,
                (struct SwsContext * c, const uint8_t* const srcSlice[], const int srcStride[], int srcSliceY,
                 int srcSliceH, uint8_t* const dst[], const int dstStride[]),
                (c, srcSlice, srcStride, srcSliceY, srcSliceH, dst, dstStride), kUnavailable)
