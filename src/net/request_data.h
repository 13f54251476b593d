#pragma once

#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "net/recoverable_error.h"

namespace meridian {

/// One API action: `"letter/list"` or `{"letter/read", {{"letter_cd", code}}}`.
struct RequestParam {
  RequestParam(const char* actionName) : ActionName(actionName) {}
  RequestParam(std::string actionName, JsonObject param = {})
      : ActionName(std::move(actionName)), ApiParameters(std::move(param)) {}

  /// Sends "data": null instead of an empty object.
  static RequestParam WithNullData(std::string actionName) {
    RequestParam param(std::move(actionName));
    param.ApiParameters = nullptr;
    return param;
  }

  std::string ActionName;
  /// An object, or null.
  Json ApiParameters = JsonObject();
  /// The refusals that this action expects in whatever batch it is sent, as its kind of action
  /// answers them; a handler that the batch names for the same status comes first.
  meridian::Refusals Refusals = {};
};

using RequestParams = std::vector<RequestParam>;

/// One HTTP request.
struct RequestData {
  static RequestData User(meridian::RequestParams actions) { return {false, std::move(actions)}; }
  static RequestData Master(meridian::RequestParams actions) { return {true, std::move(actions)}; }

  void AddRequestParam(RequestParam param) { RequestParams.push_back(std::move(param)); }

  bool IsMasterApi = false;
  meridian::RequestParams RequestParams = {};
};

/// Requests that are sent together.
struct RequestDataCluster {
  void AddRequestData(RequestData data) { RequestDatas.push_back(std::move(data)); }

  std::vector<RequestData> RequestDatas;
};

}  // namespace meridian
