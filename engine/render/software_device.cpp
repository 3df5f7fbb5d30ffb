#include "engine/render/software_device.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

inline uint32_t MulPacked(uint32_t p, uint32_t m) {  // every channel * m / 256, m in 0..256
  uint32_t rb = (((p & 0x00FF00FFu) * m) >> 8) & 0x00FF00FFu;
  uint32_t ag = (((p >> 8) & 0x00FF00FFu) * m) & 0xFF00FF00u;
  return rb | ag;
}

// (a * (256 - f) + b * f) / 256 per channel, exact for equal inputs.
inline uint32_t LerpPacked(uint32_t a, uint32_t b, uint32_t f) {
  uint32_t rb = ((((a & 0x00FF00FFu) * (256 - f)) + ((b & 0x00FF00FFu) * f)) >> 8) & 0x00FF00FFu;
  uint32_t ag = ((((a >> 8) & 0x00FF00FFu) * (256 - f)) + (((b >> 8) & 0x00FF00FFu) * f)) & 0xFF00FF00u;
  return rb | ag;
}

inline uint32_t AddSaturate(uint32_t a, uint32_t b) {
  uint32_t out = 0;
  for (int s = 0; s < 32; s += 8) {
    uint32_t v = ((a >> s) & 255u) + ((b >> s) & 255u);
    out |= std::min(v, 255u) << s;
  }
  return out;
}

inline uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return r | (g << 8) | (b << 16) | (a << 24);
}

inline uint32_t ToFixed256(float v) {
  return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 256.0f + 0.5f);
}

uint32_t Premultiply(const uint8_t* p) {
  uint32_t a = p[3];
  if (a == 255) return Pack(p[0], p[1], p[2], 255);
  if (a == 0) return 0;
  return Pack((p[0] * a + 127) / 255, (p[1] * a + 127) / 255, (p[2] * a + 127) / 255, a);
}

void RowExtents(SoftwareDevice::TexLevel& l) {
  l.first.assign(static_cast<size_t>(l.h), 0);
  l.last.assign(static_cast<size_t>(l.h), 0);
  for (int y = 0; y < l.h; ++y) {
    const uint32_t* row = &l.px[static_cast<size_t>(y) * l.w];
    int f = 0, e = l.w;
    while (f < e && (row[f] >> 24) == 0) ++f;
    while (e > f && (row[e - 1] >> 24) == 0) --e;
    l.first[y] = static_cast<uint16_t>(std::min(f, 65535));
    l.last[y] = static_cast<uint16_t>(std::min(e, 65535));
  }
  l.opaqueFirst.assign(static_cast<size_t>(l.h), 0);
  l.opaqueLast.assign(static_cast<size_t>(l.h), 0);
  for (int y = 0; y < l.h; ++y) {
    const uint32_t* row = &l.px[static_cast<size_t>(y) * l.w];
    int best = 0, bestAt = 0;
    for (int x = 0; x < l.w;) {
      if ((row[x] >> 24) != 255) {
        ++x;
        continue;
      }
      int start = x;
      while (x < l.w && (row[x] >> 24) == 255) ++x;
      if (x - start > best) best = x - start, bestAt = start;
    }
    l.opaqueFirst[y] = static_cast<uint16_t>(std::min(bestAt, 65535));
    l.opaqueLast[y] = static_cast<uint16_t>(std::min(bestAt + best, 65535));
  }
}

SoftwareDevice::TexLevel HalfLevel(const SoftwareDevice::TexLevel& src) {
  SoftwareDevice::TexLevel out;
  out.w = std::max(1, src.w / 2);
  out.h = std::max(1, src.h / 2);
  out.px.resize(static_cast<size_t>(out.w) * out.h);
  for (int y = 0; y < out.h; ++y) {
    int sy0 = std::min(src.h - 1, y * 2), sy1 = std::min(src.h - 1, y * 2 + 1);
    for (int x = 0; x < out.w; ++x) {
      int sx0 = std::min(src.w - 1, x * 2), sx1 = std::min(src.w - 1, x * 2 + 1);
      uint32_t q[4] = {src.px[sy0 * src.w + sx0], src.px[sy0 * src.w + sx1], src.px[sy1 * src.w + sx0],
                       src.px[sy1 * src.w + sx1]};
      uint32_t o = 0;
      for (int s = 0; s < 32; s += 8) {
        uint32_t sum = 2;
        for (uint32_t v : q) sum += (v >> s) & 255u;
        o |= (sum >> 2) << s;
      }
      out.px[static_cast<size_t>(y) * out.w + x] = o;
    }
  }
  return out;
}

constexpr int kBandRows = 24;

// A 64-bit running hash of a draw's contents.
inline uint64_t Mix(uint64_t h, uint64_t v) {
  h = (h ^ v) * 0x9E3779B97F4A7C15ull;
  return h ^ (h >> 29);
}
inline uint64_t MixBytes(uint64_t h, const void* data, size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t w;
    std::memcpy(&w, p + i, 8);
    h = Mix(h, w);
  }
  uint64_t tail = 0;
  if (i < size) std::memcpy(&tail, p + i, size - i);
  return Mix(h, tail ^ size);
}

// ceil for values well inside the integer range, without the library call that std::ceil
// becomes on baseline x86-64 (it showed up per span row).
inline int CeilInt(float x) {
  int i = static_cast<int>(x);
  return i + (static_cast<float>(i) < x);
}
inline int64_t CeilInt64(double x) {
  int64_t i = static_cast<int64_t>(x);
  return i + (static_cast<double>(i) < x);
}

enum Sampler { kWhite, kNearest, kBilinear };
enum Tint { kNoTint, kScalar, kRgb, kVarying };

struct SpanSetup {
  const SoftwareDevice::TexLevel* level = nullptr;
  int64_t u = 0, v = 0, du = 0, dv = 0;  // 16.16 texel coordinates at the first pixel and per pixel
  uint32_t scalar = 256;                 // kScalar multiplier
  uint32_t tr = 256, tg = 256, tb = 256, ta = 256;
  float cr = 0, cg = 0, cb = 0, ca = 0, dcr = 0, dcg = 0, dcb = 0, dca = 0;  // kVarying, 0..256 scale
  uint32_t solid = 0;  // an untextured draw's one premultiplied colour
  bool additive = false;
  bool under = false;  // front-to-back: blend beneath what is already there
  MaskMode mask = MaskMode::None;
  uint8_t cutoff = 25;
};

template <int kSampler>
inline uint32_t Sample(const SpanSetup& s, int64_t u, int64_t v) {
  if constexpr (kSampler == kWhite) {
    (void)s, (void)u, (void)v;
    return 0xFFFFFFFFu;
  } else if constexpr (kSampler == kNearest) {
    const auto& l = *s.level;
    int x = std::clamp(static_cast<int>(u >> 16), 0, l.w - 1);
    int y = std::clamp(static_cast<int>(v >> 16), 0, l.h - 1);
    return l.px[static_cast<size_t>(y) * l.w + x];
  } else {
    const auto& l = *s.level;
    int64_t uu = u - 32768, vv = v - 32768;
    int x0 = static_cast<int>(uu >> 16), y0 = static_cast<int>(vv >> 16);
    uint32_t fx = static_cast<uint32_t>((uu >> 8) & 255), fy = static_cast<uint32_t>((vv >> 8) & 255);
    int x1 = std::clamp(x0 + 1, 0, l.w - 1), y1 = std::clamp(y0 + 1, 0, l.h - 1);
    x0 = std::clamp(x0, 0, l.w - 1);
    y0 = std::clamp(y0, 0, l.h - 1);
    const uint32_t* r0 = &l.px[static_cast<size_t>(y0) * l.w];
    const uint32_t* r1 = &l.px[static_cast<size_t>(y1) * l.w];
    // Down the columns first, then across: the order the SIMD samplers blend in.
    return LerpPacked(LerpPacked(r0[x0], r1[x0], fy), LerpPacked(r0[x1], r1[x1], fy), fx);
  }
}

inline uint32_t TintRgb(uint32_t p, uint32_t tr, uint32_t tg, uint32_t tb, uint32_t ta) {
  return Pack(((p & 255u) * tr) >> 8, (((p >> 8) & 255u) * tg) >> 8, (((p >> 16) & 255u) * tb) >> 8,
              ((p >> 24) * ta) >> 8);
}

template <int kSampler, int kTint>
void Span(const SpanSetup& s, uint32_t* dst, uint8_t* mask, int count) {
  int64_t u = s.u, v = s.v;
  float cr = s.cr, cg = s.cg, cb = s.cb, ca = s.ca;
  for (int i = 0; i < count; ++i, u += s.du, v += s.dv) {
    uint32_t p = Sample<kSampler>(s, u, v);
    if constexpr (kTint == kScalar) {
      p = MulPacked(p, s.scalar);
    } else if constexpr (kTint == kRgb) {
      p = TintRgb(p, s.tr, s.tg, s.tb, s.ta);
    } else if constexpr (kTint == kVarying) {
      uint32_t ta = static_cast<uint32_t>(std::clamp(ca, 0.0f, 256.0f));
      auto ch = [&](float c) { return static_cast<uint32_t>(std::clamp(c, 0.0f, 256.0f)) * ta >> 8; };
      p = TintRgb(p, ch(cr), ch(cg), ch(cb), ta);
      cr += s.dcr, cg += s.dcg, cb += s.dcb, ca += s.dca;
    }
    uint32_t a = p >> 24;
    if (s.mask != MaskMode::None) {
      if (s.mask == MaskMode::Write) {
        if (a >= s.cutoff) mask[i] = 1;
        continue;
      }
      if ((s.mask == MaskMode::Inside) != (mask[i] != 0)) continue;
    }
    if (a == 0 && !s.additive) continue;
    if (s.under) {
      // Beneath the nearer draws already here: only what they leave uncovered shows.
      uint32_t cover = dst[i] >> 24;
      if (cover == 255) continue;
      dst[i] = AddSaturate(dst[i], MulPacked(s.additive ? (p & 0x00FFFFFFu) : p, 256 - cover));
    } else if (s.additive) {
      dst[i] = AddSaturate(dst[i], p);
    } else if (a == 255) {
      dst[i] = p;
    } else {
      dst[i] = p + MulPacked(dst[i], 256 - a);
    }
  }
}

// The common case kept tight: one texel row (an upright picture), no mask, alpha blending.
// With SSE2 four pixels are blended at once; runs of clear texels are skipped and runs of
// opaque untinted texels are stored directly.
// kRow: the span stays on one texel row (an upright picture); otherwise u and v both step
// (a rotated picture).
// kFetchRowUnit: one texel a pixel along a texel row, all inside it (a picture drawn at the
// size of one of its levels, UI at its reference resolution): texels are read four at once.
enum FastFetch { kFetchRow, kFetchAffine, kFetchBilinear, kFetchBilinearRow, kFetchRowUnit };

#if defined(__SSE2__)
// One bilinear sample (16.16 texel coordinates, texel centres at .5) of a level at least
// 2 x 2 texels, clamped at the edges.
inline uint32_t Bilinear2(const uint32_t* px, int w, int h, int64_t au, int64_t av) {
  int64_t uu = au - 32768, vv = av - 32768;
  int x = static_cast<int>(uu >> 16), y = static_cast<int>(vv >> 16);
  int fx = static_cast<int>((uu >> 8) & 255), fy = static_cast<int>((vv >> 8) & 255);
  if (x < 0) x = 0, fx = 0;
  if (x > w - 2) x = w - 2, fx = 256;
  if (y < 0) y = 0, fy = 0;
  if (y > h - 2) y = h - 2, fy = 256;
  const __m128i zero = _mm_setzero_si128();
  __m128i t0 = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(px + y * w + x)), zero);
  __m128i t1 =
      _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(px + (y + 1) * w + x)), zero);
  __m128i vert =
      _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(t0, _mm_set1_epi16(static_cast<short>(256 - fy))),
                                   _mm_mullo_epi16(t1, _mm_set1_epi16(static_cast<short>(fy)))),
                     8);
  __m128i wx =
      _mm_set_epi16(static_cast<short>(fx), static_cast<short>(fx), static_cast<short>(fx),
                    static_cast<short>(fx), static_cast<short>(256 - fx), static_cast<short>(256 - fx),
                    static_cast<short>(256 - fx), static_cast<short>(256 - fx));
  __m128i hz = _mm_mullo_epi16(vert, wx);
  hz = _mm_srli_epi16(_mm_add_epi16(hz, _mm_srli_si128(hz, 8)), 8);
  return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(hz, hz)));
}
#endif

#if defined(__SSE2__)
// Bilinear samples along one texel row pair (an upright picture drawn larger): the
// vertical blend of a texel column is reused while pixels stay between the same texels.
class BilinearRow {
 public:
  BilinearRow(const uint32_t* px, int w, int h, int64_t v) : w_(w) {
    int64_t vv = v - 32768;
    int y = static_cast<int>(vv >> 16);
    int fy = static_cast<int>((vv >> 8) & 255);
    if (y < 0) y = 0, fy = 0;
    if (y > h - 2) y = h - 2, fy = 256;
    r0_ = px + static_cast<size_t>(y) * w;
    r1_ = r0_ + w;
    wy0_ = _mm_set1_epi16(static_cast<short>(256 - fy));
    wy1_ = _mm_set1_epi16(static_cast<short>(fy));
  }
  uint32_t operator()(int64_t au) {
    int64_t uu = au - 32768;
    int x = static_cast<int>(uu >> 16);
    int fx = static_cast<int>((uu >> 8) & 255);
    if (x < 0) x = 0, fx = 0;
    if (x > w_ - 2) x = w_ - 2, fx = 256;
    if (x != lastX_) {
      const __m128i zero = _mm_setzero_si128();
      __m128i t0 = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0_ + x)), zero);
      __m128i t1 = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r1_ + x)), zero);
      vert_ = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(t0, wy0_), _mm_mullo_epi16(t1, wy1_)), 8);
      lastX_ = x;
    }
    short a = static_cast<short>(256 - fx), b = static_cast<short>(fx);
    __m128i hz = _mm_mullo_epi16(vert_, _mm_set_epi16(b, b, b, b, a, a, a, a));
    hz = _mm_srli_epi16(_mm_add_epi16(hz, _mm_srli_si128(hz, 8)), 8);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(hz, hz)));
  }

 private:
  const uint32_t *r0_, *r1_;
  int w_;
  int lastX_ = -1;
  __m128i wy0_, wy1_, vert_ = _mm_setzero_si128();
};
#endif

// kTint is kNoTint, kScalar or kRgb; an RGB tint takes this path only when no channel is
// raised above alpha, so the premultiplied texels stay premultiplied.
template <int kTint, int kFetch, bool kUnder>
void FastSpan(const SpanSetup& s, uint32_t* dst, uint8_t* mask, int count) {
  if constexpr (kFetch == kFetchRow) {
    if (s.du == 65536 && s.dv == 0 && (s.u >> 16) >= 0 && (s.u >> 16) + count <= s.level->w)
      return FastSpan<kTint, kFetchRowUnit, kUnder>(s, dst, mask, count);
  }
  (void)mask;
  constexpr bool kRow = kFetch == kFetchRow || kFetch == kFetchRowUnit;
  constexpr bool kTinted = kTint != kNoTint;
  const auto& l = *s.level;
  int ty = std::clamp(static_cast<int>(s.v >> 16), 0, l.h - 1);
  const uint32_t* row = &l.px[static_cast<size_t>(ty) * l.w];
  const uint32_t* px = l.px.data();
  const int maxX = l.w - 1, maxY = l.h - 1, w = l.w;
  int64_t u = s.u, v = s.v;
  const int64_t du = s.du, dv = s.dv;
  const uint32_t m = s.scalar;
#if defined(__SSE2__)
  struct NoRow {
    NoRow(const uint32_t*, int, int, int64_t) {}
  };
  std::conditional_t<kFetch == kFetchBilinearRow, BilinearRow, NoRow> bilinearRow(px, w, maxY + 1, v);
#endif
  auto fetch = [&](int64_t au, int64_t av) {
    if constexpr (kFetch == kFetchBilinearRow) {
#if defined(__SSE2__)
      (void)av;
      return bilinearRow(au);
#endif
    }
    int x = static_cast<int>(au >> 16);
    x = x < 0 ? 0 : (x > maxX ? maxX : x);
    if constexpr (kFetch == kFetchBilinear) {
#if defined(__SSE2__)
      (void)x;
      return Bilinear2(px, w, maxY + 1, au, av);
#endif
    }
    if constexpr (kRow) {
      (void)av;
      return row[x];
    } else {
      int y = static_cast<int>(av >> 16);
      y = y < 0 ? 0 : (y > maxY ? maxY : y);
      return px[y * w + x];
    }
  };
  int i = 0;
#if defined(__SSE2__)
  auto fetch4 = [&](int64_t au, int64_t av) {
    if constexpr (kFetch == kFetchRowUnit) {
      (void)av;
      return _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + (au >> 16)));
    } else {
      return _mm_set_epi32(static_cast<int>(fetch(au + du * 3, av + dv * 3)),
                           static_cast<int>(fetch(au + du * 2, av + dv * 2)),
                           static_cast<int>(fetch(au + du, av + dv)), static_cast<int>(fetch(au, av)));
    }
  };
  const __m128i zero = _mm_setzero_si128();
  const __m128i k256 = _mm_set1_epi16(256);
  const __m128i tint = kTint == kRgb ? _mm_set_epi16(static_cast<short>(s.ta), static_cast<short>(s.tb),
                                                     static_cast<short>(s.tg), static_cast<short>(s.tr),
                                                     static_cast<short>(s.ta), static_cast<short>(s.tb),
                                                     static_cast<short>(s.tg), static_cast<short>(s.tr))
                                     : _mm_set1_epi16(static_cast<short>(m));
  for (; i + 4 <= count; i += 4, u += du * 4, v += dv * 4) {
    if constexpr (kUnder) {
      // Pixels already covered by nearer draws are skipped before any texel is read.
      __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(d, 24), _mm_set1_epi32(255))) == 0xFFFF) continue;
      __m128i src = fetch4(u, v);
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(src, 24), zero)) == 0xFFFF) continue;
      const bool fresh = _mm_movemask_epi8(_mm_cmpeq_epi32(d, zero)) == 0xFFFF;  // nothing here yet
      if (!kTinted && fresh) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), src);
        continue;
      }
      __m128i slo = _mm_unpacklo_epi8(src, zero), shi = _mm_unpackhi_epi8(src, zero);
      if constexpr (kTinted) {
        slo = _mm_srli_epi16(_mm_mullo_epi16(slo, tint), 8);
        shi = _mm_srli_epi16(_mm_mullo_epi16(shi, tint), 8);
        if (fresh) {
          _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(slo, shi));
          continue;
        }
      }
      __m128i dlo = _mm_unpacklo_epi8(d, zero), dhi = _mm_unpackhi_epi8(d, zero);
      __m128i clo = _mm_sub_epi16(k256, _mm_shufflehi_epi16(_mm_shufflelo_epi16(dlo, 0xFF), 0xFF));
      __m128i chi = _mm_sub_epi16(k256, _mm_shufflehi_epi16(_mm_shufflelo_epi16(dhi, 0xFF), 0xFF));
      slo = _mm_srli_epi16(_mm_mullo_epi16(slo, clo), 8);
      shi = _mm_srli_epi16(_mm_mullo_epi16(shi, chi), 8);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_adds_epu8(d, _mm_packus_epi16(slo, shi)));
      continue;
    }
    __m128i src = fetch4(u, v);
    __m128i alpha = _mm_srli_epi32(src, 24);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;
    __m128i slo = _mm_unpacklo_epi8(src, zero), shi = _mm_unpackhi_epi8(src, zero);
    if constexpr (kTinted) {
      slo = _mm_srli_epi16(_mm_mullo_epi16(slo, tint), 8);
      shi = _mm_srli_epi16(_mm_mullo_epi16(shi, tint), 8);
      src = _mm_packus_epi16(slo, shi);
    } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255))) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), src);
      continue;
    }
    __m128i alo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(slo, 0xFF), 0xFF);
    __m128i ahi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(shi, 0xFF), 0xFF);
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i dlo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(k256, alo)), 8);
    __m128i dhi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(k256, ahi)), 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_add_epi8(src, _mm_packus_epi16(dlo, dhi)));
  }
#endif
  for (; i < count; ++i, u += du, v += dv) {
    uint32_t cover = dst[i] >> 24;
    if (kUnder && cover == 255) continue;
    uint32_t p = fetch(u, v);
    if constexpr (kTint == kScalar) p = MulPacked(p, m);
    if constexpr (kTint == kRgb) p = TintRgb(p, s.tr, s.tg, s.tb, s.ta);
    uint32_t a = p >> 24;
    if (a == 0) continue;
    if constexpr (kUnder)
      dst[i] = AddSaturate(dst[i], MulPacked(p, 256 - cover));
    else
      dst[i] = a == 255 ? p : p + MulPacked(dst[i], 256 - a);
  }
}

using SpanFn = void (*)(const SpanSetup&, uint32_t*, uint8_t*, int);

// An untextured draw of one colour (panels, dimmers, plain cards): the same blend as Span
// with the colour worked out once, four pixels at a time.
template <bool kUnder>
void SolidSpan(const SpanSetup& s, uint32_t* dst, uint8_t*, int count) {
  const uint32_t p = s.solid;
  const uint32_t a = p >> 24;
  if (a == 0) return;
  if (!kUnder && a == 255) {
    std::fill_n(dst, count, p);
    return;
  }
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), k256 = _mm_set1_epi16(256);
  const __m128i src = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(p)), zero);
  const __m128i packed = _mm_set1_epi32(static_cast<int>(p));
  const __m128i keep = _mm_set1_epi16(static_cast<short>(256 - a));
  for (; i + 4 <= count; i += 4) {
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i dlo = _mm_unpacklo_epi8(d, zero), dhi = _mm_unpackhi_epi8(d, zero);
    if constexpr (kUnder) {
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(d, 24), _mm_set1_epi32(255))) == 0xFFFF) continue;
      __m128i clo = _mm_sub_epi16(k256, _mm_shufflehi_epi16(_mm_shufflelo_epi16(dlo, 0xFF), 0xFF));
      __m128i chi = _mm_sub_epi16(k256, _mm_shufflehi_epi16(_mm_shufflelo_epi16(dhi, 0xFF), 0xFF));
      __m128i slo = _mm_srli_epi16(_mm_mullo_epi16(src, clo), 8);
      __m128i shi = _mm_srli_epi16(_mm_mullo_epi16(src, chi), 8);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_adds_epu8(d, _mm_packus_epi16(slo, shi)));
    } else {
      dlo = _mm_srli_epi16(_mm_mullo_epi16(dlo, keep), 8);
      dhi = _mm_srli_epi16(_mm_mullo_epi16(dhi, keep), 8);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_add_epi8(packed, _mm_packus_epi16(dlo, dhi)));
    }
  }
#endif
  for (; i < count; ++i) {
    if constexpr (kUnder) {
      uint32_t cover = dst[i] >> 24;
      if (cover != 255) dst[i] = AddSaturate(dst[i], MulPacked(p, 256 - cover));
    } else {
      dst[i] = p + MulPacked(dst[i], 256 - a);
    }
  }
}

template <int kFetch, bool kUnder>
SpanFn PickFastTint(int tint) {
  switch (tint) {
    case kNoTint:
      return &FastSpan<kNoTint, kFetch, kUnder>;
    case kScalar:
      return &FastSpan<kScalar, kFetch, kUnder>;
    default:
      return &FastSpan<kRgb, kFetch, kUnder>;
  }
}

template <int kFetch>
SpanFn PickFastFetch(int tint, bool under) {
  return under ? PickFastTint<kFetch, true>(tint) : PickFastTint<kFetch, false>(tint);
}

SpanFn PickFast(int tint, int fetch, bool under) {
  switch (fetch) {
    case kFetchRow:
      return PickFastFetch<kFetchRow>(tint, under);
    case kFetchAffine:
      return PickFastFetch<kFetchAffine>(tint, under);
    case kFetchBilinear:
      return PickFastFetch<kFetchBilinear>(tint, under);
    default:
      return PickFastFetch<kFetchBilinearRow>(tint, under);
  }
}

template <int kSampler>
SpanFn PickTint(int tint) {
  switch (tint) {
    case kNoTint:
      return &Span<kSampler, kNoTint>;
    case kScalar:
      return &Span<kSampler, kScalar>;
    case kRgb:
      return &Span<kSampler, kRgb>;
    default:
      return &Span<kSampler, kVarying>;
  }
}

SpanFn PickSpan(int sampler, int tint) {
  switch (sampler) {
    case kWhite:
      return PickTint<kWhite>(tint);
    case kNearest:
      return PickTint<kNearest>(tint);
    default:
      return PickTint<kBilinear>(tint);
  }
}

}  // namespace

SoftwareDevice::SoftwareDevice(int width, int height, int threads)
    : width_(std::max(1, width)), height_(std::max(1, height)) {
  frame_.assign(static_cast<size_t>(width_) * height_, 0xFF000000u);
  if (threads <= 0) threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  for (int i = 1; i < threads; ++i)
    workers_.emplace_back([this] {
      uint64_t seen = 0;
      std::unique_lock lock(mu_);
      for (;;) {
        wake_.wait(lock, [&] { return stop_ || jobGen_ != seen; });
        if (stop_) return;
        seen = jobGen_;
        while (nextJob_ < jobCount_) {
          int j = nextJob_++;
          const auto* fn = job_;
          lock.unlock();
          (*fn)(j);
          lock.lock();
          if (--pending_ == 0) done_.notify_all();
        }
      }
    });
}

SoftwareDevice::~SoftwareDevice() {
  {
    std::lock_guard lock(mu_);
    stop_ = true;
  }
  wake_.notify_all();
  for (auto& t : workers_) t.join();
}

void SoftwareDevice::RunParallel(int count, const std::function<void(int)>& fn) {
  if (workers_.empty() || count <= 1) {
    for (int i = 0; i < count; ++i) fn(i);
    return;
  }
  std::unique_lock lock(mu_);
  job_ = &fn;
  jobCount_ = count;
  nextJob_ = 0;
  pending_ = count;
  ++jobGen_;
  wake_.notify_all();
  while (nextJob_ < jobCount_) {
    int j = nextJob_++;
    lock.unlock();
    fn(j);
    lock.lock();
    --pending_;
  }
  done_.wait(lock, [&] { return pending_ == 0; });
  job_ = nullptr;
}

// Puts an opaque colour beneath a row drawn front to back.
void SoftwareDevice::CompositeOver(uint32_t* row, int count, uint32_t opaque) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), k256 = _mm_set1_epi16(256);
  const __m128i bg = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(opaque)), zero);
  for (; i + 4 <= count; i += 4) {
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(d, 24), _mm_set1_epi32(255))) == 0xFFFF) continue;
    __m128i dlo = _mm_unpacklo_epi8(d, zero), dhi = _mm_unpackhi_epi8(d, zero);
    __m128i clo = _mm_sub_epi16(k256, _mm_shufflehi_epi16(_mm_shufflelo_epi16(dlo, 0xFF), 0xFF));
    __m128i chi = _mm_sub_epi16(k256, _mm_shufflehi_epi16(_mm_shufflelo_epi16(dhi, 0xFF), 0xFF));
    __m128i blo = _mm_srli_epi16(_mm_mullo_epi16(bg, clo), 8),
            bhi = _mm_srli_epi16(_mm_mullo_epi16(bg, chi), 8);
    __m128i out = _mm_adds_epu8(d, _mm_packus_epi16(blo, bhi));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i),
                     _mm_or_si128(out, _mm_set1_epi32(static_cast<int>(0xFF000000u))));
  }
#endif
  for (; i < count; ++i) row[i] = AddSaturate(row[i], MulPacked(opaque, 256 - (row[i] >> 24))) | 0xFF000000u;
}

void SoftwareDevice::BeginFrame(int width, int height, Color clear) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    frame_.assign(static_cast<size_t>(width_) * height_, 0xFF000000u);
    mask_.clear();
    mask_.shrink_to_fit();
    hasFrame_ = false;
    invalidated_ = true;
  }
  clear_ = clear;
  // A frame begun again before it ended leaves pictures unconverted: they are made anew
  // when next drawn (their textures may be gone).
  for (const Unconverted& u : unconverted_)
    std::erase_if(cache_, [&](const auto& kv) { return kv.second == u.entry; });
  unconverted_.clear();
  cmds_.clear();
  verts_.clear();
  idx_.clear();
  clipStack_.clear();
  mask_mode_ = MaskMode::None;
  inFrame_ = true;
  ++frameNo_;
  // Forget textures that have not been drawn for a while (about five seconds at 60 Hz).
  for (auto it = cache_.begin(); it != cache_.end();)
    it = it->second->lastFrame + 300 < frameNo_ ? cache_.erase(it) : std::next(it);
}

void SoftwareDevice::Convert(TexEntry& e, const Texture& t) {
  TexLevel l0;
  l0.w = std::max(1, t.width());
  l0.h = std::max(1, t.height());
  l0.px.assign(static_cast<size_t>(l0.w) * l0.h, 0);
  const auto& src = t.pixels();
  for (size_t i = 0; i < l0.px.size() && i * 4 + 3 < src.size(); ++i) l0.px[i] = Premultiply(&src[i * 4]);
  e.levels.push_back(std::move(l0));
  // Smaller levels keep pictures drawn small from sparkling; a texture that keeps
  // changing (video) skips them, it is drawn near its own size.
  if (t.version() <= 3)
    while (e.levels.back().w > 8 && e.levels.back().h > 8) e.levels.push_back(HalfLevel(e.levels.back()));
  for (auto& l : e.levels) RowExtents(l);
}

void SoftwareDevice::PrepareAhead(Texture& texture) {
  if (texture.width() <= 0 || texture.height() <= 0) return;
  auto e = std::make_shared<TexEntry>();
  e->version = texture.version();
  Convert(*e, texture);
  texture.SetDrawingCopy(std::move(e));
}

std::shared_ptr<const SoftwareDevice::TexEntry> SoftwareDevice::Entry(const Texture& t) {
  auto& slot = cache_[t.id()];
  if (!slot || slot->version != t.version()) {
    auto e = std::static_pointer_cast<TexEntry>(t.TakeDrawingCopy());
    if (!e) {
      e = std::make_shared<TexEntry>();
      e->version = t.version();
      // Converting the pictures of a screen just opened is most of its first frame: large
      // pictures that do not change wait for EndFrame, where they are converted side by
      // side. A changing one (video) is converted now, from the pixels of this draw.
      constexpr long kDeferredTexels = 128 * 128;
      if (!workers_.empty() && t.version() <= 3 && static_cast<long>(t.width()) * t.height() >= kDeferredTexels)
        unconverted_.push_back({e, &t});
      else
        Convert(*e, t);
    }
    e->bilinear = t.filterMode == FilterMode::Bilinear;
    slot = std::move(e);
  }
  slot->lastFrame = frameNo_;
  return slot;
}

void SoftwareDevice::ConvertWaiting() {
  if (unconverted_.empty()) return;
  // The largest first, so that one big picture does not finish alone at the end.
  std::sort(unconverted_.begin(), unconverted_.end(), [](const Unconverted& a, const Unconverted& b) {
    return static_cast<long>(a.texture->width()) * a.texture->height() >
           static_cast<long>(b.texture->width()) * b.texture->height();
  });
  std::function<void(int)> job = [&](int i) {
    const Unconverted& u = unconverted_[static_cast<size_t>(i)];
    Convert(*u.entry, *u.texture);
  };
  RunParallel(static_cast<int>(unconverted_.size()), job);
  unconverted_.clear();
}

void SoftwareDevice::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                   std::span<const uint32_t> indices, BlendMode blend) {
  if (!inFrame_ || indices.size() < 3 || vertices.empty()) return;
  // A broken transform (zero camera size, NaN scale) must not reach the integer maths.
  for (const Vertex& v : vertices)
    if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y) || !std::isfinite(v.uv.x) ||
        !std::isfinite(v.uv.y) || std::fabs(v.position.x) > 1e7f || std::fabs(v.position.y) > 1e7f ||
        !std::isfinite(v.color.r + v.color.g + v.color.b + v.color.a))
      return;
  Cmd c;
  if (texture) {
    if (texture->width() <= 0 || texture->height() <= 0) return;
    c.tex = Entry(*texture);
  }
  c.blend = blend;
  c.mask = mask_mode_;
  c.cutoff = cutoff_;
  c.clip = clipStack_.empty() ? IRect{0, 0, width_, height_} : clipStack_.back();
  if (c.clip.x0 >= c.clip.x1 || c.clip.y0 >= c.clip.y1) return;
  uint32_t base = static_cast<uint32_t>(verts_.size());
  c.ymin = c.ymax = vertices[0].position.y;
  float xmin = vertices[0].position.x, xmax = xmin;
  for (const Vertex& v : vertices) {
    c.ymin = std::min(c.ymin, v.position.y);
    c.ymax = std::max(c.ymax, v.position.y);
    xmin = std::min(xmin, v.position.x);
    xmax = std::max(xmax, v.position.x);
  }
  // A pixel is drawn when its centre is covered: a pixel more on each side is ample.
  c.box = {std::max(c.clip.x0, static_cast<int>(std::floor(xmin)) - 1),
           std::max(c.clip.y0, static_cast<int>(std::floor(c.ymin)) - 1),
           std::min(c.clip.x1, static_cast<int>(std::ceil(xmax)) + 1),
           std::min(c.clip.y1, static_cast<int>(std::ceil(c.ymax)) + 1)};
  uint64_t key = Mix(0x51ED27ull, texture ? texture->id() : 0);
  key = Mix(key, texture ? texture->version() * 2 + (texture->filterMode == FilterMode::Bilinear) : 0);
  key = Mix(key, static_cast<uint64_t>(blend) | static_cast<uint64_t>(c.mask) << 8 |
                     static_cast<uint64_t>(c.cutoff) << 16);
  key = MixBytes(key, &c.clip, sizeof c.clip);
  key = MixBytes(key, vertices.data(), vertices.size_bytes());
  c.key = MixBytes(key, indices.data(), indices.size_bytes());
  c.firstVertex = base;
  c.vertexCount = static_cast<uint32_t>(vertices.size());
  verts_.insert(verts_.end(), vertices.begin(), vertices.end());
  c.firstIndex = static_cast<uint32_t>(idx_.size());
  size_t n = indices.size() / 3 * 3;
  for (size_t i = 0; i < n; ++i) {
    uint32_t k = indices[i];
    idx_.push_back(k < vertices.size() ? base + k : base);
  }
  c.indexCount = static_cast<uint32_t>(n);
  c.rects = n % 6 == 0;
  for (size_t i = 0; c.rects && i < n; i += 6) c.rects = IsUprightRect(&idx_[c.firstIndex + i]);
  cmds_.push_back(std::move(c));
}

// Two triangles (a, b, c), (a, c, d) that make an upright rectangle with one colour and
// an affine texture mapping, which rasterises as one span per row.
bool SoftwareDevice::IsUprightRect(const uint32_t* k) const {
  if (k[3] != k[0] || k[4] != k[2]) return false;
  const Vertex &a = verts_[k[0]], &b = verts_[k[1]], &c = verts_[k[2]], &d = verts_[k[5]];
  auto same = [](float x, float y) { return std::fabs(x - y) < 1e-3f; };
  bool rows = same(a.position.y, b.position.y) && same(b.position.x, c.position.x) &&
              same(c.position.y, d.position.y) && same(d.position.x, a.position.x);
  bool cols = same(a.position.x, b.position.x) && same(b.position.y, c.position.y) &&
              same(c.position.x, d.position.x) && same(d.position.y, a.position.y);
  if (!rows && !cols) return false;
  if (!(a.color == b.color && b.color == c.color && c.color == d.color)) return false;
  return std::fabs(a.uv.x + c.uv.x - b.uv.x - d.uv.x) < 1e-5f &&
         std::fabs(a.uv.y + c.uv.y - b.uv.y - d.uv.y) < 1e-5f;
}

void SoftwareDevice::PushClipRect(Rect r) {
  IRect cur = clipStack_.empty() ? IRect{0, 0, width_, height_} : clipStack_.back();
  IRect n{static_cast<int>(std::floor(r.x + 0.5f)), static_cast<int>(std::floor(r.y + 0.5f)),
          static_cast<int>(std::floor(r.x + r.width + 0.5f)),
          static_cast<int>(std::floor(r.y + r.height + 0.5f))};
  clipStack_.push_back(
      {std::max(cur.x0, n.x0), std::max(cur.y0, n.y0), std::min(cur.x1, n.x1), std::min(cur.y1, n.y1)});
}

void SoftwareDevice::PopClipRect() {
  if (!clipStack_.empty()) clipStack_.pop_back();
}

void SoftwareDevice::SetMaskMode(MaskMode mode, float alphaCutoff) {
  mask_mode_ = mode;
  cutoff_ = static_cast<uint8_t>(std::clamp(alphaCutoff, 0.0f, 1.0f) * 255.0f + 0.5f);
  if (cutoff_ == 0) cutoff_ = 1;
}

void SoftwareDevice::ClearMask() {
  if (!inFrame_) return;
  Cmd c;
  c.kind = Cmd::ClearMask;
  c.box = {0, 0, width_, height_};
  c.key = 0xC1EA7ull;
  cmds_.push_back(std::move(c));
}

void SoftwareDevice::EndFrame() {
  if (!inFrame_) return;
  inFrame_ = false;
  ConvertWaiting();
  // Without masks, draws are applied nearest first, each beneath what is already there, so
  // pixels that nearer opaque pictures cover are never shaded again (pictures overlap a
  // lot in busy scenes). Masks need the order they were given in.
  const bool wasFrontToBack = frontToBack_;
  frontToBack_ = true;
  usesMask_ = false;
  for (const Cmd& c : cmds_) {
    if (c.kind == Cmd::ClearMask || c.mask != MaskMode::None) frontToBack_ = false;
    usesMask_ |= c.kind == Cmd::ClearMask || c.mask != MaskMode::None;
  }
  // The two orders round differently, so a frame drawn the other way is drawn whole.
  if (frontToBack_ != wasFrontToBack) invalidated_ = true;
  // The mask buffer is made the first time a frame uses one (many screens never do).
  if (usesMask_ && mask_.size() != frame_.size()) mask_.assign(frame_.size(), 0);
  ComputeDamage();
  // Bands of a few dozen rows keep their part of the frame in the core's cache while every
  // draw crossing them is applied. Damaged rectangles never overlap, so bands of different
  // rectangles may run at once.
  std::vector<IRect> jobs;
  const bool whole = damage_.size() == 1 && damage_[0].width() == width_ && damage_[0].height() == height_;
  const int threads = static_cast<int>(workers_.size()) + 1;
  for (const DamageRect& d : damage_) {
    // A small rectangle is cut only into enough bands to keep the threads busy: each band
    // sets up every draw crossing it again.
    int rows = d.y1 - d.y0, bands = std::max(1, rows / kBandRows);
    if (!whole) bands = std::min(bands, threads * 2);
    for (int i = 0; i < bands; ++i)
      jobs.push_back({d.x0, d.y0 + rows * i / bands, d.x1, d.y0 + rows * (i + 1) / bands});
  }
  std::function<void(int)> job = [&](int i) {
    const IRect& r = jobs[static_cast<size_t>(i)];
    RunBand(r.y0, r.y1, r.x0, r.x1);
  };
  RunParallel(static_cast<int>(jobs.size()), job);
  hasFrame_ = true;
  cmds_.clear();
  std::swap(verts_, lastVerts_);  // kept to measure the next frame's motion against
}

void SoftwareDevice::ComputeDamage() {
  auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  const uint32_t clear = Pack(byte(clear_.r), byte(clear_.g), byte(clear_.b), 255);
  std::vector<Signature> now;
  now.reserve(cmds_.size());
  for (const Cmd& c : cmds_)
    now.push_back({c.key, c.box, c.kind == Cmd::ClearMask, c.firstVertex, c.vertexCount});
  damage_.clear();
  bool full = !damageTracking_ || invalidated_ || !hasFrame_ || clear != lastClear_;
  constexpr float kUnknown = std::numeric_limits<float>::infinity();
  motion_ = full ? kUnknown : 0.0f;
  // How far the corners of a changed draw moved since the last frame.
  auto moved = [&](const Signature& a, const Signature& b) {
    if (a.vertexCount != b.vertexCount || a.clearsMask || b.clearsMask) return kUnknown;
    float most = 0;
    for (uint32_t i = 0; i < a.vertexCount; ++i) {
      Vec2 p = verts_[a.firstVertex + i].position, q = lastVerts_[b.firstVertex + i].position;
      most = std::max({most, std::fabs(p.x - q.x), std::fabs(p.y - q.y)});
    }
    return most;
  };
  if (!full) {
    // A pixel keeps its value when every draw covering it is the same and in the same
    // order as last frame. Draws are matched from both ends; in between, lists of equal
    // length are compared draw by draw (one picture moved), others count as changed
    // throughout (draws were added or removed there).
    const std::vector<Signature>& last = lastSignatures_;
    auto same = [](const Signature& a, const Signature& b) {
      return a.key == b.key && a.clearsMask == b.clearsMask && a.box.x0 == b.box.x0 && a.box.y0 == b.box.y0 &&
             a.box.x1 == b.box.x1 && a.box.y1 == b.box.y1;
    };
    const size_t n = now.size(), m = last.size();
    size_t pre = 0, suf = 0;
    while (pre < n && pre < m && same(now[pre], last[pre])) ++pre;
    while (suf < n - pre && suf < m - pre && same(now[n - 1 - suf], last[m - 1 - suf])) ++suf;
    auto changed = [&](const Signature& s) {
      if (s.clearsMask) full = true;  // the mask everywhere depends on it
      AddDamage(s.box);
    };
    if (n == m) {
      for (size_t i = pre; i < n - suf; ++i)
        if (!same(now[i], last[i])) {
          changed(now[i]), changed(last[i]);
          motion_ = std::max(motion_, moved(now[i], last[i]));
        }
    } else {
      for (size_t i = pre; i < n - suf; ++i) changed(now[i]);
      for (size_t i = pre; i < m - suf; ++i) changed(last[i]);
      motion_ = kUnknown;
    }
  }
  if (!full && !damage_.empty()) {
    // Overlapping or near rectangles become one, so no pixel is drawn twice (bands of
    // different rectangles run in parallel); many small ones become their bounding box.
    constexpr int kNear = 16;
    constexpr size_t kMaxRects = 16;
    auto unite = [](const DamageRect& a, const DamageRect& b) {
      return DamageRect{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1),
                        std::max(a.y1, b.y1)};
    };
    if (damage_.size() > 4 * kMaxRects) {
      DamageRect all = damage_[0];
      for (const DamageRect& d : damage_) all = unite(all, d);
      damage_ = {all};
    }
    for (bool merged = true; merged;) {
      merged = false;
      for (size_t i = 0; i < damage_.size() && !merged; ++i)
        for (size_t j = i + 1; j < damage_.size() && !merged; ++j) {
          const DamageRect &a = damage_[i], &b = damage_[j];
          if (a.x0 - kNear < b.x1 && b.x0 - kNear < a.x1 && a.y0 - kNear < b.y1 && b.y0 - kNear < a.y1) {
            damage_[i] = unite(a, b);
            damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(j));
            merged = true;
          }
        }
      if (!merged && damage_.size() > kMaxRects) {
        damage_[0] = unite(damage_[0], damage_.back());
        damage_.pop_back();
        merged = true;
      }
    }
    int64_t area = 0;
    for (const DamageRect& d : damage_) area += static_cast<int64_t>(d.width()) * d.height();
    full = area * 10 > static_cast<int64_t>(width_) * height_ * 7;  // the whole frame costs little more
  }
  if (full) {
    damage_ = {{0, 0, width_, height_}};
    motion_ = kUnknown;
  }
  lastSignatures_ = std::move(now);
  lastClear_ = clear;
  invalidated_ = false;
}

void SoftwareDevice::AddDamage(IRect r) {
  r = {std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, width_), std::min(r.y1, height_)};
  if (r.x0 < r.x1 && r.y0 < r.y1) damage_.push_back({r.x0, r.y0, r.x1, r.y1});
}

void SoftwareDevice::RunBand(int y0, int y1, int x0, int x1) {
  // Rows y0..y1 in screen coordinates (y up) are rows H-1-y of the buffer.
  auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  const uint32_t clear = Pack(byte(clear_.r), byte(clear_.g), byte(clear_.b), 255);
  const int cols = x1 - x0;
  auto at = [&](int y) { return static_cast<size_t>(height_ - 1 - y) * width_ + x0; };
  for (int y = y0; y < y1; ++y) {
    std::fill_n(&frame_[at(y)], cols, frontToBack_ ? 0u : clear);
    // The mask starts clear wherever this frame reads or writes it.
    if (usesMask_) std::memset(&mask_[at(y)], 0, cols);
  }
  // Drawing nearest first, rows already opaque across a draw's span are skipped.
  thread_local std::vector<int> coverL, coverR;
  Coverage coverage{nullptr, nullptr, y0};
  if (frontToBack_ && fastSpans_) {
    coverL.assign(static_cast<size_t>(y1 - y0), x0);
    coverR.assign(static_cast<size_t>(y1 - y0), x0);
    coverage.l = coverL.data();
    coverage.r = coverR.data();
  }
  Coverage* cover = coverage.l ? &coverage : nullptr;
  auto drawCmd = [&](const Cmd& c) {
    if (c.kind == Cmd::ClearMask) {
      for (int y = y0; y < y1; ++y) std::memset(&mask_[at(y)], 0, cols);
      return;
    }
    if (c.ymax < y0 - 1 || c.ymin > y1 + 1 || c.box.x1 <= x0 || c.box.x0 >= x1) return;
    IRect clip{c.clip.x0, std::max(c.clip.y0, y0), c.clip.x1, std::min(c.clip.y1, y1)};
    if (clip.y0 >= clip.y1) return;
    const uint32_t step = c.rects ? 6 : 3;  // a rectangle's two triangles are drawn as one
    const uint32_t n = c.indexCount / step;
    for (uint32_t j = 0; j < n; ++j) {
      const uint32_t* k = &idx_[c.firstIndex + (frontToBack_ ? n - 1 - j : j) * step];
      RasterTriangle(c, verts_[k[0]], verts_[k[1]], verts_[k[2]], clip, c.rects, x0, x1, cover);
    }
  };
  if (frontToBack_) {
    for (size_t i = cmds_.size(); i-- > 0;) drawCmd(cmds_[i]);
    // Finally the background beneath everything.
    for (int y = y0; y < y1; ++y) CompositeOver(&frame_[at(y)], cols, clear);
  } else {
    for (const Cmd& c : cmds_) drawCmd(c);
  }
}

void SoftwareDevice::RasterTriangle(const Cmd& cmd, const Vertex& a, const Vertex& b, const Vertex& c,
                                    IRect clip, bool rect, int winX0, int winX1, Coverage* cover) {
  const Vec2 pa = a.position, pb = b.position, pc = c.position;
  float area = (pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y);
  if (!(std::fabs(area) > 1e-6f)) return;  // degenerate or edge-on (also NaN)
  float ymin = std::min({pa.y, pb.y, pc.y}), ymax = std::max({pa.y, pb.y, pc.y});
  float xmin = std::min({pa.x, pb.x, pc.x}), xmax = std::max({pa.x, pb.x, pc.x});
  int r0 = std::max(clip.y0, static_cast<int>(std::ceil(std::max(ymin, -1e6f) - 0.5f)));
  int r1 = std::min(clip.y1, static_cast<int>(std::ceil(std::min(ymax, 1e6f) - 0.5f)));
  int c0 = std::max(clip.x0, static_cast<int>(std::ceil(std::max(xmin, -1e6f) - 0.5f)));
  int c1 = std::min(clip.x1, static_cast<int>(std::ceil(std::min(xmax, 1e6f) - 0.5f)));
  if (r0 >= r1 || c0 >= c1 || c1 <= winX0 || c0 >= winX1) return;

  // Edges with their endpoints in a canonical order, so a pixel on an edge shared by two
  // triangles is drawn by exactly one of them.
  struct Edge {
    float x0, y0, x1, y1, k;
  };
  Edge edges[3];
  int ne = 0;
  auto addEdge = [&](Vec2 p, Vec2 q) {
    if (p.y == q.y) return;
    if (q.y < p.y || (q.y == p.y && q.x < p.x)) std::swap(p, q);
    edges[ne++] = {p.x, p.y, q.x, q.y, (q.x - p.x) / (q.y - p.y)};
  };
  if (!rect) {
    addEdge(pa, pb);
    addEdge(pb, pc);
    addEdge(pc, pa);
  }

  const float inv = 1.0f / area;
  auto plane = [&](float fa, float fb, float fc, float& dx, float& dy) {
    dx = ((fb - fa) * (pc.y - pa.y) - (fc - fa) * (pb.y - pa.y)) * inv;
    dy = ((fc - fa) * (pb.x - pa.x) - (fb - fa) * (pc.x - pa.x)) * inv;
  };

  SpanSetup s;
  s.additive = cmd.blend == BlendMode::Additive;
  s.under = frontToBack_;
  s.mask = cmd.mask;
  s.cutoff = cmd.cutoff;
  int sampler = kWhite;
  float uA = 0, vA = 0, dudx = 0, dudy = 0, dvdx = 0, dvdy = 0;
  if (cmd.tex) {
    const auto& levels = cmd.tex->levels;
    float W = static_cast<float>(levels[0].w), H = static_cast<float>(levels[0].h);
    plane(a.uv.x * W, b.uv.x * W, c.uv.x * W, dudx, dudy);
    plane(a.uv.y * H, b.uv.y * H, c.uv.y * H, dvdx, dvdy);
    float ratio = std::sqrt(std::max(dudx * dudx + dvdx * dvdx, dudy * dudy + dvdy * dvdy));
    size_t level = 0;
    // The level nearest in size to what is drawn (nearest-mip-nearest).
    while (ratio >= 1.4142f && level + 1 < levels.size()) {
      ratio *= 0.5f;
      ++level;
    }
    s.level = &levels[level];
    float sx = static_cast<float>(s.level->w) / W, sy = static_cast<float>(s.level->h) / H;
    uA = a.uv.x * s.level->w;
    vA = a.uv.y * s.level->h;
    dudx *= sx, dudy *= sx, dvdx *= sy, dvdy *= sy;
    sampler = (cmd.tex->bilinear && ratio < 0.75f) ? kBilinear : kNearest;
  }
  int tint = kNoTint;
  bool sameColor = a.color == b.color && b.color == c.color;
  float dcx[4] = {}, dcy[4] = {};
  if (sameColor) {
    Color k = a.color;
    if (k.r >= 1 && k.g >= 1 && k.b >= 1 && k.a >= 1) {
      tint = kNoTint;
    } else if (k.r >= 1 && k.g >= 1 && k.b >= 1) {
      tint = kScalar;
      s.scalar = ToFixed256(k.a);
    } else {
      tint = kRgb;
      s.ta = ToFixed256(k.a);
      s.tr = ToFixed256(k.r * k.a);
      s.tg = ToFixed256(k.g * k.a);
      s.tb = ToFixed256(k.b * k.a);
    }
  } else {
    tint = kVarying;
    plane(a.color.r * 256, b.color.r * 256, c.color.r * 256, dcx[0], dcy[0]);
    plane(a.color.g * 256, b.color.g * 256, c.color.g * 256, dcx[1], dcy[1]);
    plane(a.color.b * 256, b.color.b * 256, c.color.b * 256, dcx[2], dcy[2]);
    plane(a.color.a * 256, b.color.a * 256, c.color.a * 256, dcx[3], dcy[3]);
    s.dcr = dcx[0], s.dcg = dcx[1], s.dcb = dcx[2], s.dca = dcx[3];
  }
  SpanFn span = PickSpan(sampler, tint);
  const bool rowMapped = cmd.tex && sampler == kNearest && dvdx == 0.0f && dudx != 0.0f;
  // A tint that darkens or fades (no channel above alpha) keeps the fast spans exact.
  const bool fastTint =
      tint == kNoTint || tint == kScalar || (tint == kRgb && s.tr <= s.ta && s.tg <= s.ta && s.tb <= s.ta);
  if (fastSpans_ && cmd.tex && sampler == kNearest && s.mask == MaskMode::None && !s.additive && fastTint) {
    span = PickFast(tint, rowMapped ? kFetchRow : kFetchAffine, s.under);
  }
  if (fastSpans_ && !cmd.tex && tint != kVarying && s.mask == MaskMode::None && !s.additive && fastTint) {
    s.solid = tint == kNoTint   ? 0xFFFFFFFFu
              : tint == kScalar ? MulPacked(0xFFFFFFFFu, s.scalar)
                                : TintRgb(0xFFFFFFFFu, s.tr, s.tg, s.tb, s.ta);
    span = s.under ? &SolidSpan<true> : &SolidSpan<false>;
  }
#if defined(__SSE2__)
  if (fastSpans_ && cmd.tex && sampler == kBilinear && s.level->w >= 2 && s.level->h >= 2 &&
      s.mask == MaskMode::None && !s.additive && fastTint)
    span = PickFast(tint, dvdx == 0.0f ? kFetchBilinearRow : kFetchBilinear, s.under);
#endif
  const float clampUv = 1.0e7f;
  s.du = static_cast<int64_t>(dudx * 65536.0f);
  s.dv = static_cast<int64_t>(dvdx * 65536.0f);
  const double invDu = s.du != 0 ? 1.0 / static_cast<double>(s.du) : 0.0;
  // Along a row-mapped span from s.u: the pixels [i0, i1) of `count` whose texel u + i*du
  // lies in [lo, hi), estimated in floating point (a division per row costs more than the
  // span's first pixels), then made exact.
  auto PixelsOfTexels = [&](int64_t lo, int64_t hi, int count, int64_t& i0, int64_t& i1) {
    double a = (static_cast<double>(lo) - static_cast<double>(s.u)) * invDu;
    double b = (static_cast<double>(hi) - static_cast<double>(s.u)) * invDu;
    if (a > b) std::swap(a, b);
    i0 = std::clamp<int64_t>(CeilInt64(std::clamp(a, -1.0, count + 1.0)), 0, count);
    i1 = std::clamp<int64_t>(CeilInt64(std::clamp(b, -1.0, count + 1.0)), 0, count);
    auto inside = [&](int64_t i) {
      int64_t t = s.u + i * s.du;
      return t >= lo && t < hi;
    };
    while (i0 > 0 && inside(i0 - 1)) --i0;
    while (i0 < i1 && !inside(i0)) ++i0;
    while (i1 < count && inside(i1)) ++i1;
    while (i1 > i0 && !inside(i1 - 1)) --i1;
  };
  // An opaque texel drawn beneath anything leaves its pixel opaque; with a tint that keeps
  // alpha whole, the opaque texels of a row-mapped span are known without looking.
  const bool marksCover = cover && fastSpans_ && rowMapped && s.du != 0 && !s.additive &&
                          s.mask == MaskMode::None && (tint == kNoTint || (tint == kRgb && s.ta == 256));

  for (int y = r0; y < r1; ++y) {
    float yc = y + 0.5f;
    float xl = 1e30f, xr = -1e30f;
    if (rect) xl = xmin, xr = xmax;
    for (int i = 0; i < ne; ++i) {
      const Edge& e = edges[i];
      if (yc < e.y0 || yc >= e.y1) continue;
      float x = e.x0 + (yc - e.y0) * e.k;
      xl = std::min(xl, x);
      xr = std::max(xr, x);
    }
    if (xl > xr) continue;
    int x0 = std::max(c0, CeilInt(xl - 0.5f));
    int x1 = std::min(c1, CeilInt(xr - 0.5f));
    if (x0 >= x1) continue;
    float xc = x0 + 0.5f;
    float ox = xc - pa.x, oy = yc - pa.y;
    if (cmd.tex) {
      float u = std::clamp(uA + dudx * ox + dudy * oy, -clampUv, clampUv);
      float v = std::clamp(vA + dvdx * ox + dvdy * oy, -clampUv, clampUv);
      s.u = static_cast<int64_t>(u * 65536.0f);
      s.v = static_cast<int64_t>(v * 65536.0f);
    }
    if (tint == kVarying) {
      s.cr = a.color.r * 256 + dcx[0] * ox + dcy[0] * oy;
      s.cg = a.color.g * 256 + dcx[1] * ox + dcy[1] * oy;
      s.cb = a.color.b * 256 + dcx[2] * ox + dcy[2] * oy;
      s.ca = a.color.a * 256 + dcx[3] * ox + dcy[3] * oy;
    }
    if (fastSpans_ && rowMapped && s.du != 0 && s.mask != MaskMode::Write) {
      // Narrow the span to the texels of this row that are not fully transparent.
      const auto& l = *s.level;
      int ty = std::clamp(static_cast<int>(s.v >> 16), 0, l.h - 1);
      int64_t lo = static_cast<int64_t>(l.first[ty]) << 16, hi = static_cast<int64_t>(l.last[ty]) << 16;
      if (lo >= hi) continue;
      int64_t i0, i1;
      PixelsOfTexels(lo, hi, x1 - x0, i0, i1);
      if (i0 >= i1) continue;
      s.u += i0 * s.du;
      x0 += static_cast<int>(i0);
      x1 = x0 + static_cast<int>(i1 - i0);
    }
    if (x0 < winX0) {
      // Start inside the window with the values the span would have reached there: the
      // same integer steps, and the colour's float steps added one at a time as Span does.
      const int skip = winX0 - x0;
      s.u += skip * s.du;
      s.v += skip * s.dv;
      if (tint == kVarying)
        for (int k = 0; k < skip; ++k) s.cr += s.dcr, s.cg += s.dcg, s.cb += s.dcb, s.ca += s.dca;
      x0 = winX0;
    }
    x1 = std::min(x1, winX1);
    if (x0 >= x1) continue;
    int* coverL = cover ? &cover->l[y - cover->y0] : nullptr;
    int* coverR = cover ? &cover->r[y - cover->y0] : nullptr;
    // Beneath pixels that are all opaque already, nothing of this row would show.
    if (cover && *coverL <= x0 && x1 <= *coverR) continue;
    size_t row = static_cast<size_t>(height_ - 1 - y) * width_;
    span(s, &frame_[row + x0], usesMask_ ? &mask_[row + x0] : nullptr, x1 - x0);
    if (marksCover) {
      const auto& l = *s.level;
      int ty = std::clamp(static_cast<int>(s.v >> 16), 0, l.h - 1);
      int64_t lo = static_cast<int64_t>(l.opaqueFirst[ty]) << 16, hi = static_cast<int64_t>(l.opaqueLast[ty])
                                                                       << 16;
      if (lo >= hi) continue;
      int64_t i0, i1;
      PixelsOfTexels(lo, hi, x1 - x0, i0, i1);
      if (i0 >= i1) continue;
      int p0 = x0 + static_cast<int>(i0), p1 = x0 + static_cast<int>(i1);
      // One run per row: joined with the known one where they meet, else the longer kept.
      if (p0 <= *coverR && *coverL <= p1) {
        *coverL = std::min(*coverL, p0);
        *coverR = std::max(*coverR, p1);
      } else if (p1 - p0 > *coverR - *coverL) {
        *coverL = p0;
        *coverR = p1;
      }
    }
  }
}

bool SoftwareDevice::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const {
  if (!hasFrame_) return false;
  width = width_;
  height = height_;
  rgba.resize(frame_.size() * 4);
  std::memcpy(rgba.data(), frame_.data(), rgba.size());
  return true;
}

const uint8_t* SoftwareDevice::framePixels() const {
  return hasFrame_ ? reinterpret_cast<const uint8_t*>(frame_.data()) : nullptr;
}

}  // namespace engine
