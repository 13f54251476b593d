#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/routine.h"

namespace meridian {

/// Runs `read` on another thread and answers in the next frame; always that one, so that a stepped
/// run is repeatable. An empty file counts as none.
Task<std::optional<std::string>> ReadInBackground(std::function<std::optional<std::string>()> read);

}  // namespace meridian
