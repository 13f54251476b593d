#pragma once

#include <optional>
#include <string>

#include "foundation/json.h"
#include "net/recoverable_error.h"

namespace meridian {

/// Tells the server that a page was shown. The request goes on if the service is dropped.
class RequestWebviewShowService {
 public:
  void Request(const std::string& pageKey, std::optional<ErrorHandlers> handlers = {});

  bool IsConnecting() const { return _isConnecting; }
  bool IsSucceeded() const { return static_cast<bool>(_result); }
  const Option<JsonObject>& GetResult() const { return _result; }

 private:
  Lifetime _lifetime;
  bool _isConnecting = false;
  Option<JsonObject> _result;
};

}  // namespace meridian
