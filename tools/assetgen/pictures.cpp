/*
 * Builds and recolours 32-bit ARGB pictures in memory and writes them out as PNG or JPEG. Art
 * enters through RenderSvg, Text or a blank Canvas, is recoloured in place by Tint, laid together
 * by Over or BlitCentered, and leaves through SavePng or SaveJpg. Pixel code assumes ARGB8888 with
 * straight alpha, which is why rendered SVG and text are converted before they are returned. A
 * PictureKit brings the SDL libraries up and shuts them down, so it must outlive the surfaces and
 * calls that depend on them.
 */
#include "tools/assetgen/pictures.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace assetgen {

namespace {

struct Hsv {
  float h = 0, s = 0, v = 0;  // h in [0, 360), s and v in [0, 1]
};

// Takes channels in [0, 1]. Greys return early with hue and saturation 0, which also avoids
// dividing by a zero spread.
Hsv ToHsv(float r, float g, float b) {
  float mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
  Hsv o;
  o.v = mx;
  o.s = mx > 0 ? d / mx : 0;
  if (d <= 0) return o;
  if (mx == r)
    o.h = 60.f * std::fmod((g - b) / d, 6.f);
  else if (mx == g)
    o.h = 60.f * ((b - r) / d + 2.f);
  else
    o.h = 60.f * ((r - g) / d + 4.f);
  // Reds that lean to blue come out negative: (1, 0, 0.5) gives -30, stored as 330.
  if (o.h < 0) o.h += 360.f;
  return o;
}

// Inverse of ToHsv. For h 330, s 1, v 1: C is 1, X is 0.5, m is 0 and the sector is 5, so the
// default case yields (1, 0, 0.5).
void FromHsv(Hsv c, float& r, float& g, float& b) {
  float C = c.v * c.s, X = C * (1 - std::fabs(std::fmod(c.h / 60.f, 2.f) - 1)), m = c.v - C;
  float rr = 0, gg = 0, bb = 0;
  int sector = static_cast<int>(c.h / 60.f) % 6;
  switch (sector) {
    case 0:
      rr = C, gg = X;
      break;
    case 1:
      rr = X, gg = C;
      break;
    case 2:
      gg = C, bb = X;
      break;
    case 3:
      gg = X, bb = C;
      break;
    case 4:
      rr = X, bb = C;
      break;
    default:
      rr = C, bb = X;
      break;
  }
  r = rr + m, g = gg + m, b = bb + m;
}

// Goes the short way round the colour wheel: 350 and 10 are 20 apart, not 340. Both hues must lie
// in [0, 360).
float HueDistance(float a, float b) {
  float d = std::fabs(a - b);
  return std::min(d, 360.f - d);
}

Uint32* Pixels(SDL_Surface* s) { return static_cast<Uint32*>(s->pixels); }

}  // namespace

// Accepts "#" plus six digits in either case; out is left untouched on failure.
bool ParseHex(const std::string& hex, Rgb& out) {
  unsigned r = 0, g = 0, b = 0;
  if (hex.size() != 7 || hex[0] != '#' || std::sscanf(hex.c_str() + 1, "%02x%02x%02x", &r, &g, &b) != 3)
    return false;
  out = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
  return true;
}

std::string ToHex(Rgb c) {
  // Seven characters plus the terminating zero.
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.r, c.g, c.b);
  return buf;
}

// Factors up to 1 scale towards black, and those above 1 move towards white, reached at 2. A
// channel of 100 becomes 50 at 0.5 and 177 at 1.5, as the fraction is cut off.
Rgb Shade(Rgb c, float factor) {
  auto f = [&](std::uint8_t v) {
    float x = factor <= 1 ? v * factor : v + (255 - v) * (factor - 1);
    return static_cast<std::uint8_t>(std::clamp(x, 0.f, 255.f));
  };
  return {f(c.r), f(c.g), f(c.b)};
}

PictureKit::PictureKit(std::string fontPath) : fontPath_(std::move(fontPath)) {
  SDL_SetMainReady();
  SDL_Init(0);
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  TTF_Init();
}

PictureKit::~PictureKit() {
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

Surface PictureKit::Canvas(int w, int h) const {
  Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  // Zero in all four channels makes the canvas fully transparent.
  if (s) SDL_FillRect(s.get(), nullptr, 0);
  return s;
}

// A negative h passes w as the height too. The stream reads svgText's own memory without copying
// it, and the loader does not close the stream, hence the explicit close.
Surface PictureKit::RenderSvg(const std::string& svgText, int w, int h) const {
  SDL_RWops* rw = SDL_RWFromConstMem(svgText.data(), static_cast<int>(svgText.size()));
  Surface raw(IMG_LoadSizedSVG_RW(rw, w, h < 0 ? w : h));
  SDL_RWclose(rw);
  if (!raw) {
    LogError(std::string("SVG art does not load: ") + IMG_GetError());
    return nullptr;
  }
  Surface argb(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  return argb;
}

// Recolours the dominant hue family, or the light greyish parts when the art is pale or forcePale
// is set. Alpha and unchosen pixels stay as they are. The buffer is walked as one run of w * h
// pixels, so rows must have no padding.
void PictureKit::Tint(SDL_Surface* s, Rgb target, bool forcePale) {
  Hsv t = ToHsv(target.r / 255.f, target.g / 255.f, target.b / 255.f);
  const int n = s->w * s->h;
  Uint32* px = Pixels(s);
  // Hue histogram of the coloured, visible pixels, weighted by how coloured they are.
  std::array<float, 36> bins{};
  float opaque = 0;
  for (int i = 0; i < n; ++i) {
    Uint32 p = px[i];
    float a = ((p >> 24) & 255) / 255.f;
    if (a < 0.5f) continue;
    opaque += 1;
    Hsv c = ToHsv(((p >> 16) & 255) / 255.f, ((p >> 8) & 255) / 255.f, (p & 255) / 255.f);
    if (c.s > 0.25f && c.v > 0.2f) bins[static_cast<int>(c.h / 10.f) % 36] += c.s * c.v;
  }
  int best = static_cast<int>(std::max_element(bins.begin(), bins.end()) - bins.begin());
  // Centre of the winning 10-degree bin: bin 3 gives 35, so the family spans hues 355 to 75 across
  // the wrap.
  float bestHue = best * 10.f + 5.f;
  float familyWeight = 0, meanS = 0, meanV = 0;
  std::vector<std::uint8_t> chosen(n, 0);
  for (int i = 0; i < n; ++i) {
    Uint32 p = px[i];
    // A much lower alpha limit than in the histogram, so that soft edges are recoloured with the
    // rest.
    if (((p >> 24) & 255) < 8) continue;
    Hsv c = ToHsv(((p >> 16) & 255) / 255.f, ((p >> 8) & 255) / 255.f, (p & 255) / 255.f);
    if (c.s > 0.2f && c.v > 0.15f && HueDistance(c.h, bestHue) <= 40.f) {
      chosen[i] = 1;
      familyWeight += 1, meanS += c.s, meanV += c.v;
    }
  }
  // With 1000 pixels counted as opaque, fewer than 120 in the family makes the art pale.
  bool pale = forcePale || opaque == 0 || familyWeight < 0.12f * opaque;
  if (pale) {
    // Mostly white or grey art: colour its light parts instead.
    familyWeight = meanS = meanV = 0;
    for (int i = 0; i < n; ++i) {
      Uint32 p = px[i];
      chosen[i] = 0;
      if (((p >> 24) & 255) < 8) continue;
      Hsv c = ToHsv(((p >> 16) & 255) / 255.f, ((p >> 8) & 255) / 255.f, (p & 255) / 255.f);
      if (c.s < 0.25f && c.v > 0.35f) {
        chosen[i] = 1;
        familyWeight += 1, meanS += c.s, meanV += c.v;
      }
    }
  }
  // Nothing qualified: leave the picture unchanged and avoid dividing by zero below.
  if (familyWeight == 0) return;
  meanS /= familyWeight, meanV /= familyWeight;
  for (int i = 0; i < n; ++i) {
    if (!chosen[i]) continue;
    Uint32 p = px[i];
    Hsv c = ToHsv(((p >> 16) & 255) / 255.f, ((p >> 8) & 255) / 255.f, (p & 255) / 255.f);
    Hsv o;
    o.h = t.h;
    // Pale art has hardly any saturation to scale, so it takes the target's outright.
    o.s = pale ? t.s : std::clamp(t.s * (meanS > 0 ? c.s / meanS : 1.f), 0.f, 1.f);
    // Keeps shading relative to the mean: with target value 0.8 and mean 0.5, a pixel at 0.25
    // becomes 0.4, while one at 0.75 would reach 1.2 and is clamped to 1.
    o.v = std::clamp(t.v * (meanV > 0 ? c.v / meanV : 1.f), 0.f, 1.f);
    float r, g, b;
    FromHsv(o, r, g, b);
    px[i] = (p & 0xFF000000u) | (static_cast<Uint32>(r * 255.f + 0.5f) << 16) |
            (static_cast<Uint32>(g * 255.f + 0.5f) << 8) | static_cast<Uint32>(b * 255.f + 0.5f);
  }
}

// Source-over blending with straight alpha. Parts falling outside either surface are skipped, so
// negative positions are fine.
void PictureKit::Over(SDL_Surface* src, const SDL_Rect* from, SDL_Surface* dst, int x, int y) {
  // SDL's own blend treats the canvas's colour as if it were opaque, so art laid on a
  // transparent canvas would come out with its soft edges and see-through parts darkened.
  SDL_Rect r = from ? *from : SDL_Rect{0, 0, src->w, src->h};
  for (int row = 0; row < r.h; ++row) {
    int dy = y + row, sy = r.y + row;
    if (dy < 0 || dy >= dst->h || sy < 0 || sy >= src->h) continue;
    const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + sy * src->pitch);
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + dy * dst->pitch);
    for (int col = 0; col < r.w; ++col) {
      int dx = x + col, sx = r.x + col;
      if (dx < 0 || dx >= dst->w || sx < 0 || sx >= src->w) continue;
      Uint32 s = in[sx], d = out[dx];
      float sa = (s >> 24) / 255.f, da = (d >> 24) / 255.f;
      // Besides saving work, this keeps oa above zero for the division below.
      if (sa <= 0) continue;
      float oa = sa + da * (1 - sa);
      auto channel = [&](int shift) {
        float sc = ((s >> shift) & 255) / 255.f, dc = ((d >> shift) & 255) / 255.f;
        // Dividing by oa undoes the alpha weighting: a half-transparent red on an empty canvas
        // stays full red at half alpha.
        float c = (sc * sa + dc * da * (1 - sa)) / oa;
        return static_cast<Uint32>(std::clamp(c, 0.f, 1.f) * 255.f + 0.5f) << shift;
      };
      out[dx] = (static_cast<Uint32>(oa * 255.f + 0.5f) << 24) | channel(16) | channel(8) | channel(0);
    }
  }
}

void PictureKit::BlitCentered(SDL_Surface* src, SDL_Surface* dst, int cx, int cy) {
  Over(src, nullptr, dst, cx - src->w / 2, cy - src->h / 2);
}

Surface PictureKit::Text(const std::string& text, int points, Rgb color, int outline, Rgb outlineColor,
                         int wrapWidth) const {
  // Held from opening the font to closing it, so calls on the same kit render text one at a time.
  std::lock_guard lock(fontMutex_);
  TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), points);
  if (!font) {
    LogError("font does not open: " + fontPath_);
    return nullptr;
  }
  auto render = [&](Rgb c) {
    SDL_Color col{c.r, c.g, c.b, 255};
    SDL_Surface* s = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), col, wrapWidth)
                                   : TTF_RenderUTF8_Blended(font, text.c_str(), col);
    Surface rendered(s);
    return Surface(rendered ? SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                            : nullptr);
  };
  Surface fill = render(color);
  if (fill && outline > 0) {
    TTF_SetFontOutline(font, outline);
    Surface border = render(outlineColor);
    TTF_SetFontOutline(font, 0);
    if (border) {
      // The outlined rendering is larger by the outline width on each side, so this offset centres
      // the fill on its border. If the border fails to render, the plain fill is returned.
      Over(fill.get(), nullptr, border.get(), outline, outline);
      fill = std::move(border);
    }
  }
  TTF_CloseFont(font);
  return fill;
}

bool PictureKit::SavePng(SDL_Surface* s, const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  // Writing beside the target and then renaming keeps a half-written picture from appearing under
  // the final name.
  fs::path tmp = path;
  tmp += ".tmp";
  if (IMG_SavePNG(s, tmp.c_str()) != 0) {
    LogError("cannot write " + path.string() + ": " + IMG_GetError());
    return false;
  }
  fs::rename(tmp, path, ec);
  // The rename resets ec, so an earlier directory error does not decide the result; a missing
  // directory shows up as a failed write instead.
  return !ec;
}

bool PictureKit::SaveJpg(SDL_Surface* s, const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  // JPEG has no alpha: flatten on white first.
  Surface flat(SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(flat.get(), nullptr, 0xFFFFFFFFu);
  // Blending lets the white show through see-through parts instead of copying their raw colour.
  // The mode stays set on s after the call.
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(s, nullptr, flat.get(), nullptr);
  fs::path tmp = path;
  tmp += ".tmp";
  if (IMG_SaveJPG(flat.get(), tmp.c_str(), 90) != 0) {
    LogError("cannot write " + path.string() + ": " + IMG_GetError());
    return false;
  }
  fs::rename(tmp, path, ec);
  return !ec;
}

}  // namespace assetgen
