#pragma once

namespace meridian {

/// The game's tolerance is the smallest positive float, which makes both tests
/// exact.
constexpr bool IsZero(float value) { return value == 0; }
constexpr bool IsSame(float value, float that) { return value == that; }

}  // namespace meridian
