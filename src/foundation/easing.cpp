/*
 * Advances progress timers and builds the curves that weight a fade or a move. An owner steps a
 * `DurationFunction` each frame and hands its `Value` to `Map`.
 */
#include "foundation/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace meridian {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float Rad90 = kPi / 2;

}  // namespace

void DurationFunction::Update(float deltaTime) {
  // The length is tested first, so 0 never divides. With `Length` 2 and `Value` 0.9, a step of 0.5
  // gives 1.15, clamped to 1.
  Value = Length <= 0 ? 1 : std::clamp(Value + deltaTime / Length, 0.f, 1.f);
}

namespace Easing {

IEasingMap Linear() {
  return IEasingMap([](float r) { return r; });
}

IEasingMap Fixed(float fixedValue) {
  return IEasingMap([fixedValue](float) { return fixedValue; });
}

IEasingMap Cyclic() {
  return IEasingMap([](float r) { return std::sin(2 * kPi * std::fmod(r, 1.f)); });
}

IEasingMap EaseInSine() {
  return IEasingMap([](float r) { return std::sin((1 - r) * Rad90); });
}

IEasingMap EaseOutSine() {
  return IEasingMap([](float r) { return std::sin(r * Rad90); });
}

IEasingMap EaseSemiCircle() {
  return IEasingMap([](float r) { return std::sin(kPi * r); });
}

IEasingMap EaseUpCos() {
  return IEasingMap([](float r) { return (1 - std::cos(kPi * r)) / 2; });
}

IEasingMap EaseDownCos() {
  return IEasingMap([](float r) { return (std::cos(kPi * r) + 1) / 2; });
}

IEasingMap EaseTriangle(float apex) {
  // With an apex of 0.25, a ratio of 0.25 gives 1 and 0.625 gives 0.375 / 0.75 = 0.5.
  return IEasingMap([apex](float r) { return r <= apex ? r / apex : (1 - r) / (1 - apex); });
}

}  // namespace Easing

}  // namespace meridian
