#pragma once

#include "core/ui_manager/ui_manager.h"
#include "net/single_request.h"

namespace meridian {

/// Tells the server that a page was shown.
class RequestWebviewShowService : public SingleRequest {
 public:
  void Request(const std::string& pageKey, ErrorHandlers handlers = {{"3101", ShowError}}) {
    Send({"webview/show", {{"page_key", pageKey}}}, std::move(handlers));
  }

 private:
  static void ShowError(const WWWRecoverbleError&) {
    UIManager::Instance().showUncachedNetworkErrorNotice();
  }
};

}  // namespace meridian
