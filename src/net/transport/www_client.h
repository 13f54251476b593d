#pragma once

#include <string>

#include "foundation/json/json.h"
#include "platform/io/http_message.h"
#include "platform/scene/component.h"

namespace meridian {

struct WWWClientConf;

/// One exchange with the game server, with its overlay, time-out, retries and notices. At most one
/// of `OnDoneJson`, `OnFail` and `OnAbandoned` is called.
class WWWClient : public Component {
 public:
  static constexpr int MaxRetryCount = 2;
  static constexpr float TimeoutSec = 60;

  enum class RequestType { Json, WwwForm, Get };
  struct ResponseCode {
    static constexpr int Success = 200;
    static constexpr int ParameterError = 400;
  };

  void Init(std::string url, RequestType contentType);
  void SetJsonBody(std::string body) { _body = std::move(body); }
  void AddPostData(const std::string& fieldName, const std::string& value);
  /// Seconds for one attempt; 0 means no limit.
  float GetTimeout() const { return _timeout; }
  void SetTimeout(float seconds) { _timeout = seconds; }

  /// Starts an attempt. The retry notice calls it again.
  void Request();
  /// Ends the attempt in flight without a word.
  void Dispose();

  /// When set, the exchange waits for the server list and then calls this once, to be given its
  /// address and body.
  Callback<const WWWClientConf&> OnConfigured;
  /// HTTP 200, before the body is parsed.
  Callback<const HttpResponse&> OnDone;
  /// HTTP 200, with the envelope.
  Callback<const JsonObject&> OnDoneJson;
  /// HTTP 400.
  Callback<const HttpResponse&> OnFail;
  /// No answer will come: a notice leads to the title, or the scene has ended.
  Callback<> OnAbandoned;

 private:
  void OnDestroy() override;

  Routine Attempt();
  /// Empty after a time-out.
  Task<Option<HttpResponse>> Exchange();
  HttpRequest MakeHttpRequest() const;
  void ShowConnecting(bool isConnecting);

  void Decide(const HttpResponse& answer);
  void Succeed(const HttpResponse& answer);
  void OfferRetry();
  void Abandon(const std::string& reason);

  std::string _url;
  RequestType _contentType = RequestType::Json;
  std::string _body;
  float _timeout = TimeoutSec;
  int _failedCount = 0;
  bool _isConnecting = false;
  RoutineHandle _attempt;
};

}  // namespace meridian
