#pragma once

#include <string>

#include "foundation/json/json.h"

namespace meridian::server {

struct RecordedRequest {
  /// An action, such as "user/status", or the path of a file, which starts with a slash.
  std::string action;
  /// The action's parameters as they were sent.
  Json data;
  /// Actions that came in one HTTP request share this number.
  int batch = 0;
};

}  // namespace meridian::server
