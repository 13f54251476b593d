#include "scenes/notices/terms/team_of_service_modal.h"

#include "core/actions/action_runner.h"
#include "platform/controls/button.h"
#include "scenes/notices/web_view/hb_web_view_object.h"
#include "scenes/notices/web_view/webview_scripts.h"

namespace meridian {

MERIDIAN_COMPONENT(TeamOfServiceModal);

void TeamOfServiceModal::Describe(Schema<TeamOfServiceModal>& schema) {
  schema.Inherit<Modal>();
  schema.Field("_webView", &TeamOfServiceModal::_webView);
  schema.Field("_agreeButton", &TeamOfServiceModal::_agreeButton);
  schema.Field("_errorTextAndButton", &TeamOfServiceModal::_errorTextAndButton);
  schema.Handler("Agree", &TeamOfServiceModal::Agree);
  schema.Handler("Cancel", &TeamOfServiceModal::Cancel);
  schema.Handler("Retry", &TeamOfServiceModal::Retry);
}

void TeamOfServiceModal::Initialize(std::string url, Callback<> ok, Callback<> ng,
                                    Callback<> saveKeyword) {
  _url = std::move(url);
  _ok = std::move(ok);
  _ng = std::move(ng);
  _saveKeyword = std::move(saveKeyword);
  _agreeButton->SetInteractable(false);
  _webView->Init({.onJS = ActionRunner::ForMessages(_webView, this),
                  .onError = {this, &TeamOfServiceModal::OnError},
                  .onLoaded = {this, &TeamOfServiceModal::OnLoaded}});
  _webView->LoadURL(_url);
}

void TeamOfServiceModal::ShowWebView() { _webView->SetVisibility(true); }

void TeamOfServiceModal::OnLoaded(const std::string&) {
  _webView->EvaluateJS(MakePlatformScript());
  _agreeButton->SetInteractable(!_errorTextAndButton->IsActive());
}

void TeamOfServiceModal::OnError(const std::string&) {
  _webView->SetVisibility(false);
  _agreeButton->SetInteractable(false);
  _errorTextAndButton->SetActive(true);
}

void TeamOfServiceModal::Retry() {
  _errorTextAndButton->SetActive(false);
  ShowWebView();
  _webView->LoadURL(_url);
}

void TeamOfServiceModal::Agree() {
  _saveKeyword();
  Answer(_ok);
}

void TeamOfServiceModal::Cancel() { Answer(_ng); }

void TeamOfServiceModal::Answer(Callback<> answer) {
  // The buttons can still be tapped while the dialog fades.
  _ok = _ng = _saveKeyword = {};
  _webView->SetVisibility(false);
  Close();
  answer();
}

}  // namespace meridian
