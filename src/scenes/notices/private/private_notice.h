#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/json/json.h"

namespace meridian {

/// A message from the operator to this player alone.
struct PrivateNotice {
  static PrivateNotice FromJson(const JsonObject& post);
  /// Those that have started by `now`, the server's time, newest first.
  static std::vector<PrivateNotice> ListStarted(const std::vector<JsonObject>& posts,
                                                std::int64_t now);

  std::string PublishDateString() const;

  std::string PrivateNewsCd;
  std::string Title;
  /// HTML.
  std::string Body;
  std::int64_t StartedAt = 0;
};

}  // namespace meridian
