#pragma once

#include <string>
#include <vector>

#include "platform/web/page_dom.h"
#include "platform/web/script_runtime.h"
#include "platform/web/web_storage.h"

namespace meridian {

/// What a page asks of its view.
struct PageRequest {
  enum class Kind { Message, Navigate, Back };

  Kind kind = Kind::Message;
  std::string text;
};

/// Runs a page's scripts against the page object of "Web/page.js". The tree must outlive it.
class PageScripts {
 public:
  PageScripts(PageDom& dom, std::string url, std::string userAgent);

  /// A script's error is the page's own affair, and is logged as a warning.
  void Run(const std::string& script);
  void RaiseReady() { Run("__page.ready()"); }
  void RaiseLoad() { Run("__page.load()"); }
  /// Runs the handlers from the element upward, and then follows an enclosing link.
  void Click(int node);

  /// What the scripts have asked for since the last call.
  std::vector<PageRequest> TakeRequests() { return std::exchange(_requests, {}); }
  bool HasRequests() const { return !_requests.empty(); }

 private:
  using Arguments = std::vector<std::string>;
  using Answer = std::optional<std::string>;

  Answer Serve(const Arguments& call);
  Answer ServeElement(const std::string& operation, int node, const Arguments& call);
  Answer ServeStorage(const std::string& operation, const Arguments& call);
  Answer ServeWindow(const std::string& operation, const Arguments& call);
  void Request(PageRequest::Kind kind, std::string text);

  PageDom& _dom;
  std::string _url;
  std::string _userAgent;
  WebStorage _storage;
  std::vector<PageRequest> _requests;
  bool _defaultPrevented = false;
  ScriptRuntime _runtime;
};

}  // namespace meridian
