#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace meridian::server {

constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

/// The server's time: the system's, unless a test has moved it.
struct Clock {
  /// Unix seconds.
  int64_t Now() const;
  /// The time that the system gives, before a test moved it.
  int64_t GetSystemTime() const;
  /// The midnight from which the content counts its dates.
  int64_t GetContentDay() const;
  /// The midnight of the day on which the data folder was made, moved with the content's dates.
  int64_t GetFirstDay() const;

  /// Moves the time together with the content's dates.
  int64_t shift = 0;
  /// Moves the time alone, so that events and sales can be seen to end.
  int64_t advance = 0;
  /// When the data folder was made, in the system's Unix seconds.
  int64_t madeAt = 0;
  /// The system's time in Unix seconds, when it is not the real one: a game on a stepped clock
  /// gives its own, so that both ends of a request agree on the time. Called on any thread.
  std::function<int64_t()> systemTime;
};

/// The local midnight at or before `time`.
int64_t StartOfDay(int64_t time);

/// Seconds of "3d12h", "+90m" or "-1d30s". Throws std::runtime_error for any other form.
int64_t ParseDuration(std::string_view text);

}  // namespace meridian::server
