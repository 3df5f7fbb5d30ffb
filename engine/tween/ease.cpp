/*
 * Maps a time fraction t from 0 to 1 to an eased fraction, and converts eases to and from their
 * names. Evaluate picks a formula per ease; the bounce and elastic families each rest on one Out
 * curve, mirrored for In and joined at half height for InOut. No state is kept, and the back and
 * elastic curves may leave the range 0 to 1.
 */
#include <cctype>
#include <cmath>
#include <utility>

#include "engine/tween/tween.h"

namespace engine::tween {

namespace {

// Four parabolas, each reaching 1 where the next begins: n is d squared, so the first gives 1 at t
// = 1/d. The last gives 0.984375 + 0.015625 = 1 at t = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Elastic curves with amplitude a (at least 1) and period p, as fractions of the duration.
float OutElastic(float t, float a, float p) {
  // The decay is still 2^-10 at t = 1, so both ends are returned outright.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // Phase shift that starts the wave at 0: at t = 0 the sine is -1/a, and a * (-1/a) + 1 = 0. With
  // a below 1, asin would give NaN.
  float s = p / (2 * kPi) * std::asin(1 / a);
  return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
}
float InElastic(float t, float a, float p) { return 1 - OutElastic(1 - t, a, p); }

constexpr std::pair<Ease, std::string_view> kNames[] = {
    {Ease::Unset, "Unset"},
    {Ease::Linear, "Linear"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
    {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
    {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"},
};

}  // namespace

std::optional<Ease> EaseFromName(std::string_view name) {
  for (auto& [e, n] : kNames) {
    if (n.size() != name.size()) continue;
    bool same = true;
    // Case is ignored, so "outquad" finds OutQuad; the casts matter because tolower is undefined
    // for negative char values.
    for (size_t i = 0; i < n.size() && same; ++i)
      same =
          std::tolower(static_cast<unsigned char>(n[i])) == std::tolower(static_cast<unsigned char>(name[i]));
    if (same) return e;
  }
  return std::nullopt;
}

std::string_view EaseName(Ease ease) {
  for (auto& [e, n] : kNames)
    if (e == ease) return n;
  return "Unset";
}

float Evaluate(Ease ease, float t, float overshoot, float period) {
  switch (ease) {
    // The tween manager swaps Unset for its default ease before calling, so Unset is linear only
    // for direct callers.
    case Ease::Unset:
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      float u = 2 * t - 2;
      return 0.5f * u * u * u + 1;
    }
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InBack:
      return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((overshoot + 1) * u + overshoot) + 1;
    }
    case Ease::InOutBack: {
      float s = overshoot * 1.525f;
      float u = t * 2;
      // The halves meet at 0.5 for any s, as s cancels out at u = 1.
      if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
      u -= 2;
      return 0.5f * (u * u * ((s + 1) * u + s) + 2);
    }
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) * 0.5f : OutBounce(2 * t - 1) * 0.5f + 0.5f;
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic: {
      // For elastic eases overshoot serves as the amplitude.
      float a = std::max(1.0f, overshoot);
      float p = period > 0 ? period : (ease == Ease::InOutElastic ? 0.45f : 0.3f);
      if (ease == Ease::InElastic) return InElastic(t, a, p);
      if (ease == Ease::OutElastic) return OutElastic(t, a, p);
      return t < 0.5f ? InElastic(2 * t, a, p) * 0.5f : OutElastic(2 * t - 1, a, p) * 0.5f + 0.5f;
    }
  }
  return t;
}

}  // namespace engine::tween
