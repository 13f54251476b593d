/*
 * Puts a script interpreter to work on one page. A script's `host` call arrives at `Serve`, whose
 * handlers read or change the tree, the storage or the window's state, and the answer goes back as
 * a text or null. Navigation, going back and messages are queued instead of carried out, so the
 * view can take them up once the script has returned.
 */
#include "platform/web/page_scripts.h"

#include <fmt/ranges.h>

#include "foundation/log.h"
#include "platform/scene/engine.h"
#include "platform/web/web_address.h"

namespace meridian {
namespace {

constexpr std::size_t kMaxPendingRequests = 64;

}  // namespace

PageScripts::PageScripts(PageDom& dom, std::string url, std::string userAgent)
    : _dom(dom),
      _url(std::move(url)),
      _userAgent(std::move(userAgent)),
      _storage(OriginOf(_url)),
      _runtime([this](const Arguments& call) { return Serve(call); }) {
  // The page object must exist before a page script or a `__page` call runs. `_runtime` is
  // declared last, so the members that `Serve` touches are built before the first `host` call and
  // destroyed after the interpreter.
  Run(Engine::Get().ReadAsset("Web/page.js").value());
}

void PageScripts::Run(const std::string& script) {
  if (const auto error = _runtime.Run(script)) LogWarning("Page script: {}", *error);
}

void PageScripts::Click(int node) {
  // A `preventDefault` left from an earlier click must not hold back this one.
  _defaultPrevented = false;
  Run(fmt::format("__page.click({})", node));
  // The handlers may have changed the tree, so the node is checked again before its link is
  // sought. For a click on a `b` inside an `a` with an `href`, the first step finds nothing and
  // the second queues the link. An `a` without `href` is passed over.
  for (; _dom.IsNode(node) && !_defaultPrevented; node = _dom.Get(node).parent) {
    const std::string* link =
        _dom.Get(node).tag == "a" ? _dom.FindAttribute(node, "href") : nullptr;
    if (link) return Request(PageRequest::Kind::Navigate, *link);
  }
}

// A call is a subject, an operation and its arguments. One that is malformed throws, which the
// script sees as an error.
PageScripts::Answer PageScripts::Serve(const Arguments& call) {
  // `host("12", "attribute", "href")` becomes subject "12", operation "attribute" and rest
  // {"href"}. `at` throws for fewer than two texts, before `begin() + 2` could pass the end.
  const std::string& subject = call.at(0);
  const std::string& operation = call.at(1);
  const Arguments rest(call.begin() + 2, call.end());
  if (subject == "window") return ServeWindow(operation, rest);
  if (subject == "storage") return ServeStorage(operation, rest);
  return ServeElement(operation, std::stoi(subject), rest);
}

PageScripts::Answer PageScripts::ServeElement(const std::string& operation, int node,
                                              const Arguments& call) {
  if (operation == "select")
    return fmt::format("[{}]", fmt::join(_dom.Select(call.at(0), node), ","));
  if (operation == "parent") return std::to_string(_dom.Get(node).parent);
  if (operation == "tag") return _dom.Get(node).tag;
  if (operation == "text") return _dom.GetText(node);
  if (operation == "html") return _dom.GetInnerHtml(node);
  // A missing attribute falls through to null, which a script can tell from an attribute that is
  // present but empty.
  if (operation == "attribute") {
    if (const std::string* value = _dom.FindAttribute(node, call.at(0))) return *value;
  }
  if (operation == "setHtml") _dom.SetInnerHtml(node, call.at(0));
  if (operation == "setAttribute") _dom.SetAttribute(node, call.at(0), call.at(1));
  return std::nullopt;
}

PageScripts::Answer PageScripts::ServeStorage(const std::string& operation, const Arguments& call) {
  if (operation == "get") return _storage.GetItem(call.at(0));
  if (operation == "set") _storage.SetItem(call.at(0), call.at(1));
  if (operation == "remove") _storage.RemoveItem(call.at(0));
  if (operation == "clear") _storage.Clear();
  return std::nullopt;
}

PageScripts::Answer PageScripts::ServeWindow(const std::string& operation, const Arguments& call) {
  if (operation == "url") return _url;
  if (operation == "userAgent") return _userAgent;
  if (operation == "message") Request(PageRequest::Kind::Message, call.at(0));
  if (operation == "navigate") Request(PageRequest::Kind::Navigate, call.at(0));
  if (operation == "preventDefault") _defaultPrevented = true;
  if (operation == "back") Request(PageRequest::Kind::Back, {});
  return std::nullopt;
}

void PageScripts::Request(PageRequest::Kind kind, std::string text) {
  // Once the queue is full, further requests are dropped until `TakeRequests` empties it, so a
  // script in a loop cannot grow it without bound.
  if (_requests.size() < kMaxPendingRequests) _requests.push_back({kind, std::move(text)});
}

}  // namespace meridian
