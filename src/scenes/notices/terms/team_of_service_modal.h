#pragma once

#include <string>

#include "ui/modal.h"

namespace meridian {

class HBWebViewObject;

/// The terms page, which can be agreed to only once it has loaded: "Prefabs/TeamOfServiceModal".
class TeamOfServiceModal : public Modal {
 public:
  static void Describe(Schema<TeamOfServiceModal>& schema);

  void Initialize(std::string url, Callback<> ok, Callback<> ng, Callback<> saveKeyword);
  void ShowWebView();
  Ref<HBWebViewObject> GetWebViewComponent() const { return _webView; }

  void Agree();
  void Cancel();
  void Retry();

 private:
  void OnLoaded(const std::string& url);
  void OnError(const std::string& reason);
  void Answer(Callback<> answer);

  Ref<HBWebViewObject> _webView;
  Ref<Button> _agreeButton;
  Ref<GameObject> _errorTextAndButton;
  std::string _url;
  Callback<> _ok;
  Callback<> _ng;
  Callback<> _saveKeyword;
};

}  // namespace meridian
