#pragma once

#include "net/request_data.h"
#include "platform/scene/callback.h"

namespace meridian {

struct HttpResponse;
class WWWClient;

/// A handle to the exchange of one `RequestData`, which runs on an object of the active scene.
class RequestCore {
 public:
  explicit RequestCore(RequestData requestData);

  void Request(Callback<const JsonObject&> onDone, Callback<const HttpResponse&> onError,
               Callback<> onAbandoned = {}) const;
  /// Ends the exchange, and its object a second later.
  void Dispose() const;

 private:
  RequestData _requestData;
  Ref<WWWClient> _client;
};

/// A request of one action that a subclass describes.
class RequestBase {
 public:
  virtual ~RequestBase() = default;

  void Request(Callback<const JsonObject&> onDone, Callback<const HttpResponse&> onError) const;

 protected:
  virtual std::string GetActionName() const = 0;
  virtual bool IsMasterApi() const = 0;
  virtual JsonObject GetApiParameters() const = 0;
};

}  // namespace meridian
