#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tools/assetgen/util.h"

namespace assetgen {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
};
bool ParseHex(const std::string& hex, Rgb& out);
std::string ToHex(Rgb c);
// Darker (factor < 1) or lighter (factor > 1, towards white) shade of a colour.
Rgb Shade(Rgb c, float factor);

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Pixel work on 32-bit ARGB surfaces: rasterising SVG art, recolouring, text, compositing.
class PictureKit {
 public:
  explicit PictureKit(std::string fontPath);
  ~PictureKit();

  Surface Canvas(int w, int h) const;
  // The SVG rasterised to `w` x `h` (a square when `h` is left out); null, with a logged
  // error, on bad art.
  Surface RenderSvg(const std::string& svgText, int w, int h = -1) const;
  // Moves the art's dominant colour family (or, for pale art, its light parts) to `target`,
  // keeping the shading, so one drawing serves every colour a picture name asks for.
  // `pale` recolours the light parts even when the art has a stronger colour elsewhere.
  static void Tint(SDL_Surface* s, Rgb target, bool pale = false);
  // Lays `from` of src (all of it when null) over dst at (x, y), both ARGB8888 with straight
  // alpha, as "over" composites them: a transparent canvas keeps the art's own colours.
  static void Over(SDL_Surface* src, const SDL_Rect* from, SDL_Surface* dst, int x, int y);
  static void BlitCentered(SDL_Surface* src, SDL_Surface* dst, int cx, int cy);
  // Text drawn with the app font; `outline` > 0 adds a border in `outlineColor`. Fonts are
  // not thread-safe, so every call holds one lock.
  Surface Text(const std::string& text, int points, Rgb color, int outline = 0, Rgb outlineColor = {},
               int wrapWidth = 0) const;

  static bool SavePng(SDL_Surface* s, const fs::path& path);
  static bool SaveJpg(SDL_Surface* s, const fs::path& path);

 private:
  std::string fontPath_;
  mutable std::mutex fontMutex_;
};

}  // namespace assetgen
