#include "foundation/log.h"

// The log's library is compiled here, from its headers, rather than loaded at every start.
#undef SPDLOG_COMPILED_LIB
#undef SPDLOG_SHARED_LIB
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace meridian {
namespace {

struct Log {
  Log() { output.set_pattern("%H:%M:%S.%e %^%l%$ %v"); }

  std::recursive_mutex mutex;
  spdlog::logger output{"meridian", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  LogLevel filter = LogLevel::Info;
  LogListener listener;
};

Log& TheLog() {
  static Log log;
  return log;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  Log& log = TheLog();
  const std::lock_guard lock(log.mutex);
  const bool wanted = !log.listener || log.listener(level, message);
  if (wanted && level >= log.filter) log.output.log(kLevels[static_cast<int>(level)], message);
}

void LogUnfiltered(std::string_view message) {
  const std::lock_guard lock(TheLog().mutex);
  const LogLevel filter = std::exchange(TheLog().filter, LogLevel::Info);
  WriteLog(LogLevel::Warning, message);
  TheLog().filter = filter;
}

void SetLogFilter(LogLevel level) {
  const std::lock_guard lock(TheLog().mutex);
  TheLog().filter = level;
}

LogListener SetLogListener(LogListener listener) {
  const std::lock_guard lock(TheLog().mutex);
  return std::exchange(TheLog().listener, std::move(listener));
}

void detail::FormatLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
  WriteLog(level, fmt::vformat(format, args));
}

}  // namespace meridian
