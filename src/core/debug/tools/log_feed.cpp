/*
 * Queues log lines under a lock and passes them to listeners on update, while still consulting the
 * log listener it replaced.
 */
#include "core/debug/tools/log_feed.h"

#include "platform/scene/engine.h"

namespace meridian::debug {

LogFeed::LogFeed() : _outerListener(SetLogListener({})) {
  SetLogListener([this](LogLevel level, std::string_view message) {
    const std::scoped_lock lock(_mutex);
    _lines.emplace_back(level, message);
    return !_outerListener || _outerListener(level, message);
  });
  Engine::Get().On(Phase::Update).AddListener(this, &LogFeed::Deliver);
}

LogFeed::~LogFeed() { SetLogListener(_outerListener); }

void LogFeed::Deliver() {
  std::unique_lock lock(_mutex);
  const auto lines = std::exchange(_lines, {});
  // Unlocked before the listeners run: one that logs would otherwise lock the same mutex again.
  // Its line waits for the next delivery.
  lock.unlock();
  for (const auto& [level, message] : lines) OnLine.Invoke(level, message);
}

}  // namespace meridian::debug
