#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "foundation/log.h"
#include "platform/scene/event.h"

namespace meridian::debug {

/// `Service<LogFeed>()` repeats the log's lines on the game's thread, whichever thread wrote them.
class LogFeed : public Tracked {
 public:
  LogFeed();
  ~LogFeed() override;

  Event<LogLevel, const std::string&> OnLine;

 private:
  void Deliver();

  LogListener _outerListener;
  std::mutex _mutex;
  std::vector<std::pair<LogLevel, std::string>> _lines;
};

}  // namespace meridian::debug
