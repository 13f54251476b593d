#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace meridian {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to the log. Safe on any thread.
void WriteLog(LogLevel level, std::string_view message);

/// A warning that passes every filter: the game is sound, but the player was refused something.
void LogUnfiltered(std::string_view message);

/// Lines below `level` are no longer printed. The listener still hears them.
void SetLogFilter(LogLevel level);

/// The one listener hears every line, on the thread that wrote it, and answers whether the line
/// should still be printed. Tests and the journey driver use it; an empty function removes it.
using LogListener = std::function<bool(LogLevel, std::string_view)>;
LogListener SetLogListener(LogListener listener);

namespace detail {
void FormatLog(LogLevel level, fmt::string_view format, fmt::format_args args);
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  detail::FormatLog(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  detail::FormatLog(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  detail::FormatLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

}  // namespace meridian
