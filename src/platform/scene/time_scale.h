#pragma once

namespace meridian {

/// On its `Service`: multiplies the length of every frame. At 0 the engine's clock stands still.
struct TimeScale {
  float value = 1;
};

}  // namespace meridian
