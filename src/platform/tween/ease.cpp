/*
 * Turns linear progress into eased progress. Evaluate derives a curve from a table of "in"
 * functions by arithmetic on the enumerator's value, while NamesOf pairs names with enumerators by
 * position. Both tables therefore have to keep the order of Ease in the header.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace meridian {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas that meet at height 1, so the result touches 0 at each join. For t = 0.5, x is
// 1.375 and the result is 1 - 0.765625 = 0.234375.
float InBounce(float t) {
  constexpr float kSpan = 2.75f;
  const float x = (1 - t) * kSpan;
  const auto arc = [x](float centre, float floor) { return (x - centre) * (x - centre) + floor; };
  if (x < 1) return 1 - arc(0, 0);
  if (x < 2) return 1 - arc(1.5f, 0.75f);
  if (x < 2.5f) return 1 - arc(2.25f, 0.9375f);
  return 1 - arc(2.625f, 0.984375f);
}

/// The "in" curve of each family, in the enumeration's order. The other two are its mirrors.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    InBounce,
};

constexpr std::string_view kNames[] = {
    "Linear",     "InSine",       "OutSine",    "InOutSine", "InQuad",
    "OutQuad",    "InOutQuad",    "InCubic",    "OutCubic",  "InOutCubic",
    "InQuart",    "OutQuart",     "InOutQuart", "InExpo",    "OutExpo",
    "InOutExpo",  "InBack",       "OutBack",    "InOutBack", "InElastic",
    "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce"};

}  // namespace

EnumNames<Ease> NamesOf(Ease) {
  EnumNames<Ease> names;
  for (const std::string_view name : kNames) {
    names.emplace_back(name, static_cast<Ease>(names.size()));
  }
  return names;
}

float Evaluate(Ease ease, float progress) {
  const float t = Clamp01(progress);
  // The ends are returned exactly, since InExpo would give 2^-10 at 0.
  if (ease == Ease::Linear || t == 0 || t == 1) return t;
  // OutQuad is 5, so index 4 picks family 1 and its mirror: t = 0.5 gives 1 - 0.25 = 0.75.
  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace meridian
