#pragma once

#include "platform/scene/engine.h"

namespace meridian::story {

/// The sleep time-out that leaves the matter to the system's own setting.
inline constexpr int kSystemSleepTimeout = -2;

inline void KeepScreenAwake(bool awake) {
  Engine::Get().Display.sleepTimeout = awake ? DisplaySettings::kNeverSleep : kSystemSleepTimeout;
}

}  // namespace meridian::story
