#pragma once

#include <string_view>

#include "platform/scene/ref.h"

namespace meridian {

struct HttpResponse;

/// `Service<ServerList>()`: fetches the list of API servers and installs this build's entry as
/// `WWWClientConf::Instance`.
class ServerList {
 public:
  /// Does nothing while a fetch is under way.
  void Fetch();
  void Cancel();
  bool IsFetching() const { return _isFetching; }
  /// The QA switch as it stood when the list was last read.
  bool IsDebugModeChangeToQA() const { return _isDebugModeChangeToQA; }

 private:
  void OnAnswer(const HttpResponse& answer);
  void Install(std::string_view body);

  Lifetime _fetch;
  bool _isFetching = false;
  bool _isDebugModeChangeToQA = false;
};

}  // namespace meridian
