/*
 * Sends one user action through RequestWWW and keeps its outcome in _isConnecting and _result for
 * polling.
 */
#include "net/single_request.h"

#include "net/request_www.h"

namespace meridian {

void SingleRequest::Send(const RequestParam& action, ErrorHandlers handlers) {
  _isConnecting = true;
  _result = {};
  const auto onError = [this](const HttpResponse&) { _isConnecting = false; };
  const auto onFinish = [this, name = action.ActionName](const RequestWWW::Responses& responses) {
    _isConnecting = false;
    // A refused run finishes as well, but without answers, so _result stays empty and IsSucceeded
    // remains false.
    if (!responses.empty()) _result = responses.front().GetData(name).AsObject();
  };
  RequestWWW(RequestData::User({action}), {.mOnRecoverbleErrors = std::move(handlers),
                                           .mOnError = {_lifetime, onError},
                                           .mOnFinishAllRequest = {_lifetime, onFinish}})
      .Request();
}

}  // namespace meridian
