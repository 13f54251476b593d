#pragma once

#include <gtest/gtest.h>

namespace meridian {

/// Whether the running test may open a window on an X display in this process: there is one, and
/// the process runs no other test, which could have set the video up for drawing offscreen.
bool CanUseDisplayHere();

/// Runs the running test again in a process of its own, with only its own filter, on the display
/// that there is, or else on a virtual one that it starts and ends. Fails with the reason, and with
/// what the other process printed, when that cannot be done or the test does not pass there.
testing::AssertionResult RunOnDisplayElsewhere();

}  // namespace meridian
