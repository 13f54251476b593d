/*
 * Wraps one platform web view: it creates and replaces the view, passes loading and navigation on
 * to it, and filters what crosses between page and game by the page's origin. Init has to come
 * first, since it makes the view and stores the handlers that messages and errors are passed to.
 */
#include "scenes/notices/web_view/hb_web_view_object.h"

#include "foundation/log.h"
#include "net/client_conf.h"
#include "net/transport/user_agent.h"
#include "platform/web/web_address.h"
#include "platform/web/web_view.h"

namespace meridian {

MERIDIAN_COMPONENT(HBWebViewObject);

void HBWebViewObject::Describe(Schema<HBWebViewObject>& schema) { schema.Element(); }

void HBWebViewObject::Init(Options options) {
  // The old view is removed first, because the assignment below overwrites the only reference this
  // class holds to it.
  RemoveView();
  _options = std::move(options);

  _webView = Template::Parse(R"(<WebView id="WebView" fill="0"/>)").Instantiate<WebView>(Object());
  _webView->SetVisible(false);
  _webView->SetTransparent(_options.transparent);
  if (_options.useMeridianUserAgent) _webView->SetUserAgent(CustomUserAgent::MakeUserAgentString());
  _webView->OnMessage.AddListener(this, &HBWebViewObject::CallFromJS);
  _webView->OnError.AddListener(this, &HBWebViewObject::CallOnError);
  // Load events go straight to the caller's handler, while messages and errors pass through this
  // class for the origin check and the log.
  _webView->OnLoaded.AddListener(_options.onLoaded);
}

void HBWebViewObject::OnDestroy() { RemoveView(); }

void HBWebViewObject::RemoveView() {
  if (_webView) _webView->Object().Destroy();
}

void HBWebViewObject::LoadURL(const std::string& url) {
  if (!_webView) return;
  if (url.empty()) {
    LogWarning("The web view was opened without a page to show, so it stays empty");
    return;
  }
  _webView->LoadUrl(url);
}

void HBWebViewObject::LoadHTML(std::string html, std::string baseUrl) {
  if (!_webView) return;
  if (html.empty()) {
    LogWarning("The web view was given an empty page, so it stays empty");
    return;
  }
  _webView->LoadHtml(std::move(html), std::move(baseUrl));
}

// The origin is read at the moment of the call, so a view that has moved on to another site gets
// nothing. The script is then dropped without a log entry.
void HBWebViewObject::EvaluateJS(const std::string& script) {
  // Not as a "javascript:" address, in which percent sequences would be open to decoding.
  if (_webView && IsTrusted(_webView->GetOrigin())) _webView->EvaluateScript(script);
}

void HBWebViewObject::SetVisibility(bool isVisible) {
  if (_webView) _webView->SetVisible(isVisible);
}

bool HBWebViewObject::GetVisibility() const { return _webView && _webView->IsVisible(); }

bool HBWebViewObject::CanGoBack() const { return _webView && _webView->CanGoBack(); }

bool HBWebViewObject::CanGoForward() const { return _webView && _webView->CanGoForward(); }

void HBWebViewObject::GoBack() {
  if (_webView) _webView->GoBack();
}

void HBWebViewObject::GoForward() {
  if (_webView) _webView->GoForward();
}

void HBWebViewObject::CallFromJS(const std::string& message, const std::string& origin) {
  if (!IsTrusted(origin)) return LogWarning("A message from a page of {} is ignored", origin);
  _options.onJS(message);
}

void HBWebViewObject::CallOnError(const std::string& reason) {
  LogWarning("A web page could not be loaded: {}", reason);
  _options.onError(reason);
}

// Whatever address the view was opened with: a trusted page may open it on any other.
bool HBWebViewObject::IsTrusted(const std::string& origin) const {
  // An empty origin is refused before the comparison, since it would match if the site's address
  // yielded an empty one too.
  return !origin.empty() && origin == OriginOf(GetWebviewSiteUrl());
}

}  // namespace meridian
