/*
 * Turns encoded images and text into RGBA textures through SDL_image and SDL_ttf. Image bytes
 * become an SDL surface, which FromSurface converts to tightly packed pixels and frees. Text goes
 * through three caches: open fonts by size and style, advances by text, and finished runs by text,
 * the last of these trimmed by latest use. Failures are cached as well, so a missing font costs
 * one attempt for each size and style, and layout gets estimated numbers instead.
 */
#include "engine/backend/sdl/video/sdl_services.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/core/log.h"

namespace engine {

namespace {

// A piece of text at one size and style, as the caches know it.
std::string RunKey(std::string_view utf8, int pixelSize, FontStyle style) {
  // Bold "Hi" at 40 pixels becomes "40b:Hi". The size ends at the letter, so text that begins with
  // digits cannot be taken for another size.
  return std::to_string(pixelSize) + (style == FontStyle::Bold ? "b:" : "n:") + std::string(utf8);
}

// Takes over the surface and frees it on every path. A null surface gives a null texture without a
// message, which lets callers pass a failed load straight in.
std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, const std::string& name, bool quiet = false) {
  if (!surface) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (!rgba) {
    if (!quiet) log::Error("Could not convert image " + name + ": " + SDL_GetError());
    return nullptr;
  }
  std::vector<uint8_t> px(static_cast<size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  // Copied row by row because a surface's pitch may be larger than its width times 4.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&px[static_cast<size_t>(y) * rgba->w * 4],
                static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  auto tex = Texture::Create(rgba->w, rgba->h, std::move(px), name);
  SDL_FreeSurface(rgba);
  return tex;
}

// Text becomes white with its coverage in alpha; only the coverage needs copying.
std::shared_ptr<Texture> WhiteTextFromSurface(SDL_Surface* surface, const std::string& name) {
  const Uint32 format = surface->format->format;
  // Any other format takes the general conversion, which also frees the surface.
  if (format != SDL_PIXELFORMAT_INDEX8 && format != SDL_PIXELFORMAT_ARGB8888)
    return FromSurface(surface, name);
  // Starting at 255 makes every pixel opaque white, so the loops only write the alpha byte.
  std::vector<uint8_t> px(static_cast<size_t>(surface->w) * surface->h * 4, 255);
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    uint8_t* out = &px[static_cast<size_t>(y) * surface->w * 4];
    // An indexed pixel is one byte and already the coverage. An ARGB pixel has its alpha in the
    // top byte: 0x80FFFFFF >> 24 gives 128.
    if (format == SDL_PIXELFORMAT_INDEX8)
      for (int x = 0; x < surface->w; ++x) out[x * 4 + 3] = row[x];
    else
      for (int x = 0; x < surface->w; ++x)
        out[x * 4 + 3] = static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
  }
  SDL_UnlockSurface(surface);
  auto tex = Texture::Create(surface->w, surface->h, std::move(px), name);
  SDL_FreeSurface(surface);
  return tex;
}

bool TtfReady() {
  // A static initialiser runs once, even with several threads, so a failure is logged once and not
  // tried again.
  static bool ok = [] {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    log::Error(std::string("Could not start the font library: ") + TTF_GetError());
    return false;
  }();
  return ok;
}

}  // namespace

std::shared_ptr<Texture> SdlImageDecoder::Decode(std::span<const uint8_t> bytes, const std::string& name) {
  if (bytes.empty()) {
    log::Error("Could not decode image " + name + ": no data");
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL_image close the stream, also when loading fails.
  SDL_Surface* s = IMG_Load_RW(rw, 1);
  if (!s) {
    log::Error("Could not decode image " + name + ": " + IMG_GetError());
    return nullptr;
  }
  return FromSurface(s, name);
}

// The same decoding with no log message at any step, for bytes that may well not be an image.
std::shared_ptr<Texture> SdlImageDecoder::DecodeQuietly(std::span<const uint8_t> bytes, const std::string& name) {
  if (bytes.empty()) return nullptr;
  SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  return FromSurface(s, name, true);
}

// SDL keeps a failure's text per thread, and frees it by itself only for its own threads.
void SdlImageDecoder::WorkerDone() { SDL_TLSCleanup(); }

std::shared_ptr<Texture> SdlImageDecoder::DecodeSvg(std::span<const uint8_t> bytes, int width, int height,
                                                    const std::string& name) {
  if (bytes.empty()) {
    log::Error("Could not decode image " + name + ": no data");
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // A side of 0 is worked out from the drawing's proportions; with neither side given the drawing
  // keeps its own size.
  SDL_Surface* s = (width > 0 || height > 0)
                       ? IMG_LoadSizedSVG_RW(rw, std::max(0, width), std::max(0, height))
                       : IMG_LoadTyped_RW(rw, 0, "SVG");
  // Neither loader above closes the stream, so it is closed here for both outcomes.
  SDL_RWclose(rw);
  if (!s) {
    log::Error("Could not decode image " + name + ": " + IMG_GetError());
    return nullptr;
  }
  return FromSurface(s, name);
}

SdlFontRasterizer::SdlFontRasterizer(std::string regularPath, std::string boldPath)
    : regular_(std::move(regularPath)), bold_(std::move(boldPath)) {}

SdlFontRasterizer::~SdlFontRasterizer() {
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

TTF_Font* SdlFontRasterizer::Font(int pixelSize, FontStyle style) {
  pixelSize = std::clamp(pixelSize, 1, 1000);
  // Made after the clamp, so sizes 0 and 1 share one font.
  auto key = std::make_pair(pixelSize, static_cast<int>(style));
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = nullptr;
  if (TtfReady()) {
    // Without a bold file the regular font is opened and SDL_ttf thickens it.
    bool haveBold = style == FontStyle::Bold && std::filesystem::exists(bold_);
    f = TTF_OpenFont(haveBold ? bold_.c_str() : regular_.c_str(), pixelSize);
    if (f && style == FontStyle::Bold && !haveBold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    // Said once for each rasterizer, or every new size would repeat it.
    if (!f && !warned_) {
      warned_ = true;
      log::Error("Could not open the font " + regular_ + ": " + TTF_GetError());
    }
  }
  fonts_[key] = f;
  return f;
}

FontMetrics SdlFontRasterizer::Metrics(int pixelSize, FontStyle style) {
  TTF_Font* f = Font(pixelSize, style);
  // Estimates when there is no font: size 40 gives an ascent of 32, a descent of 8 and a line
  // height of 48.
  if (!f) return {pixelSize * 0.8f, pixelSize * 0.2f, pixelSize * 1.2f};
  // SDL_ttf gives the descent as a negative number below the baseline; here it is a positive
  // distance.
  return {static_cast<float>(TTF_FontAscent(f)), static_cast<float>(-TTF_FontDescent(f)),
          static_cast<float>(TTF_FontLineSkip(f))};
}

float SdlFontRasterizer::MeasureAdvance(std::string_view utf8, int pixelSize, FontStyle style) {
  if (utf8.empty()) return 0;
  // Layout measures the same words again and again (each size a best fit tries, each
  // change of a label), and shaping a word loads every glyph of it.
  std::string key = RunKey(utf8, pixelSize, style);
  if (auto it = advances_.find(key); it != advances_.end()) return it->second;
  TTF_Font* f = Font(pixelSize, style);
  // The view need not end in a zero byte, which SDL_ttf's C strings require.
  std::string s(utf8);
  int w = 0, h = 0;
  float advance = 0;
  if (!f || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) {
    size_t chars = 0;
    // Skips UTF-8 continuation bytes, so "né" counts as 2 characters in 3 bytes and is estimated
    // at 40 pixels wide at size 40.
    for (unsigned char c : s) chars += (c & 0xC0) != 0x80;
    advance = chars * pixelSize * 0.5f;
  } else {
    advance = static_cast<float>(w);
  }
  // Cleared as a whole, since an advance is cheap to measure again.
  if (advances_.size() >= 16384) advances_.clear();
  advances_.emplace(std::move(key), advance);
  return advance;
}

TextRun SdlFontRasterizer::Rasterize(std::string_view utf8, int pixelSize, FontStyle style) {
  std::string key = RunKey(utf8, pixelSize, style);
  // Grows on every request, so no two cached runs carry the same tick and a smaller one was used
  // longer ago.
  ++tick_;
  if (auto it = cache_.find(key); it != cache_.end()) {
    it->second.used = tick_;
    return it->second.run;
  }
  TextRun run;
  run.metrics = Metrics(pixelSize, style);
  run.advance = MeasureAdvance(utf8, pixelSize, style);
  TTF_Font* f = Font(pixelSize, style);
  if (f && !utf8.empty()) {
    std::string s(utf8);
    // Shaded white on black: the palette index of each pixel is its coverage (0..255), the
    // same antialiasing as blended output at about half the cost.
    SDL_Surface* surf =
        TTF_RenderUTF8_Shaded(f, s.c_str(), SDL_Color{255, 255, 255, 255}, SDL_Color{0, 0, 0, 0});
    if (surf)
      run.texture = WhiteTextFromSurface(surf, s);
    else
      log::Error("Could not draw text \"" + s + "\": " + TTF_GetError());
  }
  // A bounded cache: when it grows large the least recently used half goes.
  if (cache_.size() >= 4096) {
    std::vector<uint64_t> ticks;
    for (auto& [k, c] : cache_) ticks.push_back(c.used);
    // Finds the median tick without a full sort. Of 4096 entries the 2048 below it go; runs
    // already handed out keep their texture through its shared pointer.
    std::nth_element(ticks.begin(), ticks.begin() + ticks.size() / 2, ticks.end());
    uint64_t cut = ticks[ticks.size() / 2];
    std::erase_if(cache_, [cut](const auto& kv) { return kv.second.used < cut; });
  }
  // Runs without a texture are kept too, so text that failed to draw is not tried again while its
  // entry lasts.
  cache_[key] = {run, tick_};
  return run;
}

}  // namespace engine
