/*
 * Carries a page's address, title, script and back handler into a scene of its own and shows the
 * page there. ChangeScene hands over a SceneParam, which Start reads before anything else, because
 * opening the page and the getters depend on it. The contact and suggestion entries first fetch
 * the player's identity in a routine and then reach the same ChangeScene. While that routine runs,
 * a flag in the shared NoticeFlags service is set.
 */
#include "scenes/notices/web_view/basic_webview_controller.h"

#include "core/actions/action_runner.h"
#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "foundation/encoding.h"
#include "foundation/settings.h"
#include "net/client_conf.h"
#include "net/request.h"
#include "platform/scene/engine.h"
#include "platform/scene/world.h"
#include "platform/web/web_address.h"
#include "scenes/notices/web_view/hb_web_view_object.h"
#include "scenes/notices/web_view/webview_scripts.h"
#include "ui/localize.h"

namespace meridian {
namespace {

// Whole addresses, or paths on the game's site.
constexpr Setting kContactSiteUrl{"contact_site_url", "support/"};
constexpr Setting kSurveyUrl{"survey_url", "survey/index.html"};

/// Holds the new-version notice back for as long as it lives, however its routine ends.
class OpeningContactPage {
 public:
  OpeningContactPage() { _flags.isOpeningContactPage = true; }
  ~OpeningContactPage() { _flags.isOpeningContactPage = false; }

 private:
  NoticeFlags& _flags = Service<NoticeFlags>();
};

/// Opens the page at `address` followed by the player's identity.
Routine OpenForm(std::string titleKey, std::string address, Callback<> back) {
  // This object lives in the routine's frame across the wait below, so the flag is cleared on the
  // early return as well as after the scene change.
  const OpeningContactPage opening;
  const auto reply = co_await RequestUser(World::Get().GetActiveScene(), {"user/status"});
  if (!reply) co_return;
  const std::string identity =
      reply->GetObject("user/status").GetAsString("contactus_identity", "unidentified_user");
  // The address may be whole or a path on the site, and ResolveUrl copes with both. The identity
  // is escaped so that it stays a single query value.
  BasicWebviewController::ChangeScene(
      {.url = ResolveUrl(GetWebviewSiteUrl(), address + EscapeUrl(identity)),
       .title = Localize(titleKey),
       .onPressBackButton = back,
       .useMeridianUserAgent = false},
      false);
}

}  // namespace

MERIDIAN_COMPONENT(BasicWebviewController);

void BasicWebviewController::Describe(Schema<BasicWebviewController>& schema) {
  schema.Field("_hbWebView", &BasicWebviewController::_hbWebView);
}

void BasicWebviewController::ChangeScene(SceneParam param, bool saveHistory) {
  EnterScene("BasicWebviewScene", std::move(param), {.addToHistory = saveHistory});
}

void BasicWebviewController::ChangeSceneToContactUS(Callback<> back) {
  // The path is joined on directly, so a configured value has to end in a slash, as the default
  // "support/" does.
  const std::string address = kContactSiteUrl.Get() + "sp-inq/ZEL007/1?id=";
  meridian::StartRoutine(World::Get().GetActiveScene(),
                         OpenForm("HELP_MENU_TITLE_CONTACTUS", address, std::move(back)));
}

void BasicWebviewController::ChangeSceneToSuggestion(Callback<> back) {
  // The query begins here, so the configured address must not bring one of its own.
  const std::string address = kSurveyUrl.Get() + "?platform=gl&friend_search_code=";
  meridian::StartRoutine(World::Get().GetActiveScene(),
                         OpenForm("HELP_MENU_TITLE_SUGGESTION", address, std::move(back)));
}

bool BasicWebviewController::IsProseccingChangeSceneToContactUS() {
  return Service<NoticeFlags>().isOpeningContactPage;
}

std::string BasicWebviewController::GetWebviewDomain() const {
  // The game's own server may keep all its addresses under a path.
  const WWWClientConf* conf = WWWClientConf::Instance();
  const std::string root = conf ? conf->userdataSiteUrl : GetUserdataSiteUrl();
  // The root counts only with a closing slash, so that the match ends at a whole path segment: a
  // root ending in "/game/" does not match "/game2/". The slash is then cut off, because
  // ReadRedirect appends a path that begins with one.
  if (root.ends_with('/') && _param.url.starts_with(root)) return root.substr(0, root.size() - 1);
  return OriginOf(_param.url);
}

Routine BasicWebviewController::Start() {
  _param = GetSceneParam<SceneParam>().value_or(SceneParam());
  // Loading starts before the waits for the footer and header, so the page can load in the
  // meantime.
  OpenPage();

  IUIManager& ui = UIManager::Instance();
  co_await ui.DeleteFooter();
  co_await ui.CreateHeader();
  co_await ui.Header()->SetUpHeaderUI(true, false, _param.title);
  // Owned by this scene, so that it does not linger when the page leads elsewhere.
  if (_param.onPressBackButton) ui.Header()->SetOnClickBack({this, _param.onPressBackButton});
  _param.preFadeIn();
  Reveal();
}

void BasicWebviewController::OpenPage() {
  _hbWebView->Init({.onJS = ActionRunner::ForMessages(_hbWebView, this),
                    .onLoaded = {this, &BasicWebviewController::OnLoaded},
                    .useMeridianUserAgent = _param.useMeridianUserAgent});
  _hbWebView->LoadURL(_param.url);
  _hbWebView->SetVisibility(true);
}

// EvaluateJS drops both scripts if the page shown is not of the game's site, so a form hosted
// elsewhere receives neither.
void BasicWebviewController::OnLoaded(const std::string&) {
  _hbWebView->EvaluateJS(MakePlatformScript());
  if (!_param.javascript.empty()) _hbWebView->EvaluateJS(_param.javascript);
}

}  // namespace meridian
