#pragma once

#include "foundation/json/json.h"
#include "net/recoverable_error.h"
#include "net/request_data.h"

namespace meridian {

/// Base of the services that send one user action and are then polled. The request goes on if the
/// service is dropped.
class SingleRequest {
 public:
  bool IsConnecting() const { return _isConnecting; }
  bool IsSucceeded() const { return static_cast<bool>(_result); }
  const Option<JsonObject>& GetResult() const { return _result; }

 protected:
  void Send(const RequestParam& action, ErrorHandlers handlers);

 private:
  Lifetime _lifetime;
  bool _isConnecting = false;
  Option<JsonObject> _result;
};

}  // namespace meridian
