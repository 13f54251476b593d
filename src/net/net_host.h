#pragma once

#include <memory>
#include <string>

#include "foundation/option.h"
#include "platform/scene/ref.h"

namespace meridian {

class HttpHeaders;
class Response;
class WWWClient;

/// All that the server client needs of the application above it.
class INetHost {
 public:
  virtual ~INetHost() = default;

  /// Not counted: the first exchange to end closes it for all.
  virtual void ShowConnectingDisplay() = 0;
  virtual void CloseConnectingDisplay() = 0;
  /// Its button leads to the title, as does that of the retry-limit notice.
  virtual void ShowUncachedNetworkErrorNotice() = 0;
  /// Its button calls `Request` on every client that was queued and still exists.
  virtual void ShowNetworkRetryNotice(Ref<WWWClient> client) = 0;
  virtual void ShowNetworkRetryLimitNotice() = 0;

  /// These two hear of every HTTP 200 answer before its caller does.
  virtual void OnHttpHeaderRecieve(const HttpHeaders& headers) = 0;
  virtual void OnResourceHashDataRecieve(const Option<std::string>& hash) = 0;
  /// These two hear of it afterwards.
  virtual void HookResponse(const Response& response) = 0;
  virtual void RequestReview() = 0;

  virtual std::string GetUUID() = 0;
  virtual std::string GetAppVersion() = 0;
  /// Empty when none is stored.
  virtual std::string GetMasterAPIHash() = 0;
  virtual void SetMasterAPIHash(const std::string& hash) = 0;
};

/// The application calls this once, before the first request. It holds for the run.
void SetNetHost(std::shared_ptr<INetHost> host);
INetHost& GetNetHost();

}  // namespace meridian
