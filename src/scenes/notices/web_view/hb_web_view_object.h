#pragma once

#include <optional>
#include <string>

#include "core/ui_manager/force_notice_modal_controller.h"

namespace meridian {

class WebView;

/// The game's side of a web view, which covers this component's object. Only pages of the game's
/// site can send messages or receive scripts, whatever address the view was opened with. Calls
/// before `Init` do nothing.
class HBWebViewObject : public WebOverlay {
 public:
  using Handler = Callback<const std::string&>;

  struct Options {
    Handler onJS = {};
    /// With the reason, which is logged in any case.
    Handler onError = {};
    /// With the address.
    Handler onLoaded = {};
    bool transparent = false;
    bool useMeridianUserAgent = true;
  };

  static void Describe(Schema<HBWebViewObject>& schema);

  /// Makes a blank, hidden view in place of any earlier one.
  void Init(Options options);

  void LoadURL(const std::string& url);
  void LoadHTML(std::string html, std::string baseUrl);
  void EvaluateJS(const std::string& script);

  void SetVisibility(bool isVisible) override;
  bool GetVisibility() const;

  bool CanGoBack() const;
  bool CanGoForward() const;
  void GoBack();
  void GoForward();

 private:
  void OnDestroy() override;
  void RemoveView();
  void CallFromJS(const std::string& message, const std::string& origin);
  void CallOnError(const std::string& reason);
  bool IsTrusted(const std::string& origin) const;

  Options _options;
  Ref<WebView> _webView;
};

}  // namespace meridian
