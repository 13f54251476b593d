/*
 * Runs an API request on a WWWClient component, which sits on a scene object of its own.
 * RequestCore hands over the callbacks and starts the client; the address and body follow later,
 * once the client has a configuration. RequestBase wraps the single action of a subclass in such a
 * request.
 */
#include "net/transport/request_core.h"

#include "net/transport/envelope.h"
#include "net/transport/www_client.h"

namespace meridian {

RequestCore::RequestCore(RequestData requestData)
    : _requestData(std::move(requestData)),
      _client(GameObject::Create("WWWClient")->AddComponent<WWWClient>()) {}

void RequestCore::Request(Callback<const JsonObject&> onDone, Callback<const HttpResponse&> onError,
                          Callback<> onAbandoned) const {
  _client->OnDoneJson = std::move(onDone);
  _client->OnFail = std::move(onError);
  _client->OnAbandoned = std::move(onAbandoned);
  // The closure holds copies of the handle and the data, because the RequestCore may be gone when
  // it runs, as the temporary in RequestBase::Request is.
  _client->OnConfigured = {_client,
                           [client = _client, data = _requestData](const WWWClientConf& conf) {
                             client->Init(data.IsMasterApi ? conf.masterApiUrl : conf.userApiUrl,
                                          WWWClient::RequestType::Json);
                             // Comes after Init, which empties the body.
                             client->SetJsonBody(MakeRequestBody(conf, data.RequestParams));
                           }};
  _client->Request();
}

void RequestCore::Dispose() const {
  constexpr float kLingerSeconds = 1;
  if (!_client) return;
  _client->Dispose();
  _client->Object().Destroy(kLingerSeconds);
}

void RequestBase::Request(Callback<const JsonObject&> onDone,
                          Callback<const HttpResponse&> onError) const {
  const RequestParam action(GetActionName(), GetApiParameters());
  RequestCore({IsMasterApi(), {action}}).Request(std::move(onDone), std::move(onError));
}

}  // namespace meridian
