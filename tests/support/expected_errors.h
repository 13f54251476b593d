#pragma once

#include <string>

namespace meridian {

/// Announces that the running test logs at least one error containing `text`. The test fails if
/// none comes, and on any logged error that was not announced.
void ExpectError(std::string text);

/// How many lines of any level, logged so far in the running test, contain `text`.
int CountLogLines(const std::string& text);

}  // namespace meridian
