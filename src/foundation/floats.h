#pragma once

namespace meridian {

/// The game's tolerance is the smallest positive float, which makes both tests
/// exact.
constexpr bool IsZero(float value) { return value == 0; }
constexpr bool IsSame(float value, float that) { return value == that; }

/// `from` moved by `step`, but not past `target`.
constexpr float MoveTowards(float from, float target, float step) {
  if (from + step < target) return from + step;
  return from - step > target ? from - step : target;
}

}  // namespace meridian
