/*
 * Carries one request from the connecting overlay to a final callback or notice. Request starts
 * the coroutine Attempt, which awaits Exchange and passes the answer to Decide; from there it goes
 * to Succeed, OnFail, OfferRetry or Abandon. The address, body and failure count outlive an
 * attempt, so a retry is just another call of Request. Callbacks must be set before Request, and
 * OnAbandoned is emptied on each final path so that OnDestroy cannot call it afterwards.
 */
#include "net/transport/www_client.h"

#include "foundation/encoding.h"
#include "foundation/log.h"
#include "net/client_conf.h"
#include "net/net_host.h"
#include "net/transport/server_list.h"
#include "platform/io/http.h"
#include "platform/scene/engine.h"
#include "platform/scene/preferences.h"

namespace meridian {

// Call this before SetJsonBody, AddPostData or SetTimeout, since it resets what they set.
void WWWClient::Init(std::string url, RequestType contentType) {
  _url = std::move(url);
  _contentType = contentType;
  _body.clear();
  _timeout = TimeoutSec;
}

void WWWClient::AddPostData(const std::string& fieldName, const std::string& value) {
  // Two fields give "a=1&b=2". Names and values are escaped, so an "&" inside a value does not
  // split it.
  if (!_body.empty()) _body += '&';
  _body += EscapeUrl(fieldName) + "=" + EscapeUrl(value);
}

void WWWClient::Request() {
  _attempt.Stop();
  _attempt = StartRoutine(Attempt());
}

void WWWClient::Dispose() {
  // A stopped attempt never reaches its own ShowConnecting(false), so the overlay is closed here.
  _attempt.Stop();
  ShowConnecting(false);
}

void WWWClient::OnDestroy() {
  ShowConnecting(false);
  std::exchange(OnAbandoned, {})();
}

Routine WWWClient::Attempt() {
  ShowConnecting(true);
  const Option<HttpResponse> answer = co_await Exchange();
  // The overlay goes before Decide, which may open a notice or run a callback.
  ShowConnecting(false);
  if (answer) {
    Decide(*answer);
  } else {
    Abandon("WWWClient Timeout Error!");
  }
}

Task<Option<HttpResponse>> WWWClient::Exchange() {
  double start = Time::Now();
  const auto hasTimedOut = [&] { return _timeout > 0 && Time::HasReached(start + _timeout); };

  if (OnConfigured && !WWWClientConf::Instance()) {
    ServerList& list = Service<ServerList>();
    list.Fetch();
    co_await While([&] { return list.IsFetching() && !hasTimedOut(); });
    // Still fetching means that the wait ran out of time. The empty result leads to Abandon, not
    // to the retry notice.
    if (list.IsFetching()) {
      list.Cancel();
      co_return std::nullopt;
    }
    // A missing list counts as a network error, so that the retry notice fetches it again.
    if (!WWWClientConf::Instance()) co_return HttpResponse{.error = "no server list"};
  }
  // An account made under a device id that is not on disk would be lost with this process.
  if (Service<Preferences>().HasSaveFailed()) {
    ShowConnecting(false);
    co_await While([] { return Service<Preferences>().HasSaveFailed(); });
    ShowConnecting(true);
    // The wait for the save does not count: with a limit of 60 seconds, a wait of 70 would
    // otherwise time the request out as soon as it was sent.
    start = Time::Now();
  }
  // Taken out on first use, so a retry sends the same address and body. An attempt that ends
  // before this line leaves it set for the next one.
  if (OnConfigured) std::exchange(OnConfigured, {})(*WWWClientConf::Instance());

  // The callback writes to a local of this coroutine, so the transfer is bound to a lifetime that
  // ends with the same frame.
  Lifetime transfer;
  Option<HttpResponse> answer;
  Service<HttpClient>().Send(MakeHttpRequest(),
                             {transfer, [&](const HttpResponse& done) { answer = done; }});
  co_await Until([&] { return answer || hasTimedOut(); });
  co_return answer;
}

HttpRequest WWWClient::MakeHttpRequest() const {
  if (_contentType == RequestType::Get) return {_url};
  const char* type =
      _contentType == RequestType::Json ? "application/json" : "application/x-www-form-urlencoded";
  return {_url, _body, {{"Content-Type", type}}};
}

void WWWClient::ShowConnecting(bool isConnecting) {
  // Acting on changes only keeps the host's show and close calls paired, and lets Dispose and
  // OnDestroy ask for a close at any time.
  if (std::exchange(_isConnecting, isConnecting) == isConnecting) return;
  if (isConnecting) {
    GetNetHost().ShowConnectingDisplay();
  } else {
    GetNetHost().CloseConnectingDisplay();
  }
}

void WWWClient::Decide(const HttpResponse& answer) {
  if (answer.IsOk()) return Succeed(answer);
  if (answer.status == ResponseCode::ParameterError) {
    const std::string reason = "WWWClient: API Call Error: " + answer.Describe();
    // Without an OnFail handler, a 400 ends like other server errors, with a notice and
    // OnAbandoned.
    if (!OnFail) return Abandon(reason);
    LogError("{}", reason);
    OnAbandoned = {};
    return OnFail(answer);
  }
  if (answer.IsNetworkError()) return OfferRetry();
  Abandon(fmt::format("WWWClient: Server Status Error: {}", answer.status));
}

void WWWClient::Succeed(const HttpResponse& answer) {
  _failedCount = 0;
  RunGuarded([&] { GetNetHost().OnHttpHeaderRecieve(answer.headers); });
  OnDone(answer);
  if (!OnDoneJson) {
    OnAbandoned = {};
    return;
  }

  // A body that does not parse becomes an empty object, which then fails the header check.
  const JsonObject envelope = Json::TryParseObject(answer.body).GetOrElse(JsonObject());
  const Json& header = envelope["header"];
  if (!header.IsObject()) return Abandon("WWWClient: The answer is no envelope");
  if (const Json* hash = header.Members().Find("resource_hash")) {
    RunGuarded([&] { GetNetHost().OnResourceHashDataRecieve(hash->AsString()); });
  }
  OnAbandoned = {};
  OnDoneJson(envelope);
}

void WWWClient::OfferRetry() {
  // With MaxRetryCount at 2, the first and second failures in a row offer a retry; the third
  // resets the count and gives up. OnAbandoned stays set while a retry is on offer.
  if (_failedCount < MaxRetryCount) {
    ++_failedCount;
    LogError("WWWClient: showNetworkRetryNotice");
    return GetNetHost().ShowNetworkRetryNotice(this);
  }
  _failedCount = 0;
  LogError("WWWClient: showNetworkRetryLimitNotice");
  GetNetHost().ShowNetworkRetryLimitNotice();
  std::exchange(OnAbandoned, {})();
}

void WWWClient::Abandon(const std::string& reason) {
  LogError("{}", reason);
  GetNetHost().ShowUncachedNetworkErrorNotice();
  std::exchange(OnAbandoned, {})();
}

}  // namespace meridian
