#pragma once

#include <optional>

#include "tools/drive/journey.h"

namespace meridian::drive {

/// Runs a whole journey, once for each size that its first line lists, or at `size` alone. Each
/// stretch between two `restart` or `kill` lines runs in a process of its own, so call this before
/// any thread exists. Without a data folder in `options` it uses a fresh one. Answers whether the
/// journey passed; what failed has been printed.
bool RunJourney(Script script, JourneyOptions options, std::optional<PixelSize> size);

}  // namespace meridian::drive
