/*
 * Sends a page key to the server and tracks the exchange in _isConnecting and _result, which are
 * set afresh at the start of each request.
 */
#include "scenes/notices/web_view/request_webview_show_service.h"

#include "core/ui_manager/ui_manager.h"
#include "net/request_www.h"

namespace meridian {
namespace {

constexpr char kAction[] = "webview/show";

ErrorHandlers MakeDefaultHandlers() {
  return {{"3101", [](const WWWRecoverbleError&) {
             UIManager::Instance().showUncachedNetworkErrorNotice();
           }}};
}

}  // namespace

void RequestWebviewShowService::Request(const std::string& pageKey,
                                        std::optional<ErrorHandlers> handlers) {
  _isConnecting = true;
  _result = {};
  const auto onError = [this](const HttpResponse&) { _isConnecting = false; };
  const auto onFinish = [this](const RequestWWW::Responses& responses) {
    _isConnecting = false;
    // With no responses, _result stays the empty value set above, and front() is not called on an
    // empty list.
    if (!responses.empty()) _result = responses.front().GetData(kAction).AsObject();
  };
  // Handlers passed in replace the defaults instead of adding to them, so an empty table leaves
  // error 3101 without one.
  RequestWWW(RequestData::User({{kAction, {{"page_key", pageKey}}}}),
             {.mOnRecoverbleErrors = handlers.value_or(MakeDefaultHandlers()),
              .mOnError = {_lifetime, onError},
              .mOnFinishAllRequest = {_lifetime, onFinish}})
      .Request();
}

}  // namespace meridian
